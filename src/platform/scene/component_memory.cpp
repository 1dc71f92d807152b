#include "platform/scene/component_memory.h"

#include <array>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define TESSARY_PLAIN_COMPONENT_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TESSARY_PLAIN_COMPONENT_MEMORY 1
#endif
#endif

namespace engine::component_memory {

#if defined(TESSARY_PLAIN_COMPONENT_MEMORY)

void* Allocate(std::size_t size) { return ::operator new(size); }
void Free(void* memory, std::size_t size) noexcept { ::operator delete(memory, size); }

#else

namespace {

// Places are multiples of the default alignment of new, so each one is aligned as new's would be.
constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
// Larger components are rare, and come from the general heap.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreePlace {
  FreePlace* next;
};

struct SizeClass {
  FreePlace* free = nullptr;
  // The part of the newest slab that no component has had yet.
  std::byte* unused = nullptr;
  std::byte* end = nullptr;
};

struct Pools {
  std::mutex mutex;
  std::array<SizeClass, kLargest / kGranule> classes;
  std::vector<std::unique_ptr<std::byte[]>> slabs;
};

// Never destroyed: components may still be freed while the process ends.
Pools& ThePools() {
  static Pools& pools = *new Pools;
  return pools;
}

std::size_t PlaceSize(std::size_t size) { return (size + kGranule - 1) / kGranule * kGranule; }

}  // namespace

void* Allocate(std::size_t size) {
  const std::size_t place = PlaceSize(size == 0 ? 1 : size);
  if (place > kLargest) return ::operator new(size);
  Pools& pools = ThePools();
  const std::scoped_lock lock(pools.mutex);
  SizeClass& sizeClass = pools.classes[place / kGranule - 1];
  if (FreePlace* reused = sizeClass.free) {
    sizeClass.free = reused->next;
    return reused;
  }
  if (sizeClass.unused == nullptr ||
      sizeClass.end - sizeClass.unused < static_cast<std::ptrdiff_t>(place)) {
    std::byte* slab = pools.slabs.emplace_back(new std::byte[kSlabBytes]).get();
    sizeClass.unused = slab;
    sizeClass.end = slab + kSlabBytes;
  }
  return std::exchange(sizeClass.unused, sizeClass.unused + place);
}

void Free(void* memory, std::size_t size) noexcept {
  if (memory == nullptr) return;
  const std::size_t place = PlaceSize(size == 0 ? 1 : size);
  if (place > kLargest) return ::operator delete(memory, size);
  Pools& pools = ThePools();
  const std::scoped_lock lock(pools.mutex);
  SizeClass& sizeClass = pools.classes[place / kGranule - 1];
  sizeClass.free = new (memory) FreePlace{sizeClass.free};
}

#endif

}  // namespace engine::component_memory
