/*
 * Adds many components of mixed sizes to one object, then checks that each is aligned and that no
 * two overlap. The components are created first, then filled with marks, and read back last. Size
 * and address are noted on creation, so one loop can check different types.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/base/describe.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

// Components of three sizes that the slabs hold, of one beyond them, and of one that asks for more
// alignment than new gives.
#define TESSARY_SIZED(Name, kBytes)             \
  class Name : public SceneComponent {          \
    ENGINE_CLASS(Name, SceneComponent)          \
                                                \
   public:                                      \
    static constexpr std::size_t size = kBytes; \
    unsigned char bytes[kBytes] = {};           \
  };                                            \
  ENGINE_DESCRIBE(Name) {}
TESSARY_SIZED(Tiny, 1)
TESSARY_SIZED(Middling, 200)
TESSARY_SIZED(Odd, 333)
TESSARY_SIZED(Huge, 5000)
#undef TESSARY_SIZED

class alignas(64) Wide : public SceneComponent {
  ENGINE_CLASS(Wide, SceneComponent)

 public:
  static constexpr std::size_t size = 64;
  unsigned char bytes[64] = {};
};
ENGINE_DESCRIBE(Wide) {}

// Describes a component without its type. The pointer leads into the component itself and is valid
// only while that exists.
struct Placed {
  unsigned char* bytes;
  std::size_t size;
  std::uintptr_t address;
  std::size_t alignment;
};

template <class T>
void Add(SceneObject& object, std::vector<Placed>& placed) {
  T& component = object.AddComponent<T>();
  // Takes the address of the whole component, since alignof(T) is a promise about the object and
  // not about its bytes member.
  placed.push_back(
      {component.bytes, T::size, reinterpret_cast<std::uintptr_t>(&component), alignof(T)});
}

TEST(ComponentMemory, ComponentsOfEverySizeAreAlignedAndKeepTheirOwnBytes) {
  SceneObject& object = SceneObject::Create("holder");
  std::vector<Placed> placed;
  // Mixing the sizes puts small, large and widely aligned requests between one another. It comes
  // to 1200 + 20 + 100 = 1320 components.
  for (int round = 0; round < 400; ++round) {
    Add<Tiny>(object, placed);
    Add<Middling>(object, placed);
    Add<Odd>(object, placed);
    if (round % 20 == 0) Add<Huge>(object, placed);
    if (round % 4 == 0) Add<Wide>(object, placed);
  }
  for (std::size_t i = 0; i < placed.size(); ++i) {
    // The mark is cut to 8 bits: 1, 38, 75 and so on, with component 7 getting 260 - 256 = 4. As
    // 37 is odd, a mark comes back only after 256 components.
    std::fill_n(placed[i].bytes, placed[i].size, static_cast<unsigned char>(i * 37 + 1));
  }
  // Needs a loop of its own: a component could be overwritten by one that is filled later.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Placed& each = placed[i];
    EXPECT_EQ(each.address % each.alignment, 0U) << "component " << i;
    const auto mark = static_cast<unsigned char>(i * 37 + 1);
    EXPECT_TRUE(std::all_of(each.bytes, each.bytes + each.size,
                            [&](unsigned char byte) { return byte == mark; }))
        << "component " << i << " was written over";
  }
}

}  // namespace
}  // namespace engine
