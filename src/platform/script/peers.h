// Identity and lifetime of the host's objects in game code. Each object that game code has seen has
// one C# instance for each domain, and a peer that ties the two together until that instance is
// collected.
#pragma once

#include <memory>
#include <optional>
#include <type_traits>

#include "platform/base/function_ref.h"
#include "platform/script/bound_class.h"

namespace engine {
class ScriptObject;
}

namespace engine::script {

// An object of the host, and what makes it safe to reach later.
struct HostReference {
  void* address = nullptr;
  const TypeKey* key = nullptr;
  std::shared_ptr<void> keeper;  // keeps it alive, if it is shared
  Object* guard = nullptr;       // it is gone once this is destroyed
};

// An asset is kept alive; what the scene owns is only watched.
HostReference ReferTo(const Object* object);
inline HostReference ReferTo(const Object& object) { return ReferTo(&object); }

template <class T>
HostReference ReferTo(const std::shared_ptr<T>& shared) {
  using Plain = std::remove_const_t<T>;
  auto* address = const_cast<Plain*>(shared.get());
  if constexpr (std::is_base_of_v<Object, T>) {
    Object* object = address;
    return {object, &typeKey<Object>, std::const_pointer_cast<Plain>(shared), object};
  } else {
    return {address, &typeKey<Plain>, std::const_pointer_cast<Plain>(shared)};
  }
}

// The instance for an object, of the most derived class that is bound; null for none.
Slot Wrap(HostReference reference);
// The same for a part of the object in `owner`, or for a static variable when that slot is empty.
Slot WrapPart(void* address, const TypeKey& key, const Slot& owner);
// An array of the instances for many shared objects, at a fraction of the cost of wrapping each:
// `referTo` is called only for those that game code does not hold yet.
Slot WrapAll(const TypeKey& key, std::span<void* const> addresses,
             FunctionRef<HostReference(std::size_t index)> referTo);
// An array of the instances that game code holds of many objects, with null for those it does not.
Slot FindAll(const TypeKey& key, std::span<void* const> addresses);
// What FindAll gave for objects at these addresses.
struct FoundInstances {
  std::span<void* const> addresses;
  const ScriptObject& instances;
};
// The same as WrapAll, except that the instance of item i is taken from `found` at `placeOf(i)`
// when the object there is the item and has an instance in this domain. The object there is told
// by its address, so each instance in `found` must keep its object alive, as FindAll's do.
// `placeOf` must not call game code.
Slot WrapAllFrom(const FoundInstances& found,
                 FunctionRef<std::optional<std::size_t>(std::size_t index)> placeOf,
                 const TypeKey& key, std::span<void* const> addresses,
                 FunctionRef<HostReference(std::size_t index)> referTo);
// Makes an instance that game code has created stand for the object.
Slot Attach(const Slot& instance, HostReference reference);

// The object as the class of `key`. Throws for null, for a destroyed object and for another class.
void* Unwrap(const Slot& slot, const TypeKey& key);
// The same with shared ownership; throws for an object that is not shared.
std::shared_ptr<void> UnwrapShared(const Slot& slot, const TypeKey& key);
// Whether Unwrap would find its object still there.
bool IsAlive(const Slot& slot);

// The collector's thread reports an instance that is gone; the main thread lets go of its object.
void QueueRelease(Peer* peer);
void ReleaseQueued();

}  // namespace engine::script
