// How each C++ type crosses the border, and what it is in C#:
//
//   bool, integers, float, double, bound enums    the same
//   std::string, string_view                      string; null arrives as the empty text
//   Bytes, ByteView                               byte[]
//   Vec2, Vec3, Vec4, Quat, Color, Rect           the structs of the same names
//   optional<T>                                   T, or null
//   vector<T>, span<const T>, map<K, V>           List<T>, Dictionary<K, V>; copied
//   T&, T*, Handle<T>, shared_ptr<T>, weak_ptr    the bound class; a plain T by value is copied
//   std::function                                 Action or Func
//   ScriptObject, Json                            object
//   Out<T>, ScriptType, Watched<T>                see below
//   FrameTask                                     IEnumerator (routine.h)
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/function_ref.h"
#include "platform/base/math.h"
#include "platform/script/bound_class.h"
#include "platform/script/peers.h"
#include "platform/script/script_object.h"

namespace engine {
class Json;
}

namespace engine::script {

template <class T>
using CrossingOf = Crossing<std::remove_cvref_t<T>>;

template <class... T>
inline constexpr const TypeRef* kTypes[] = {&CrossingOf<T>::kType...};

[[noreturn]] void ThrowMismatch(const Slot& slot, std::string_view wanted);

// Whatever has no rule of its own is a bound class.
template <class T>
struct Crossing {
  static_assert(std::is_class_v<T>, "this type cannot cross to game code");
  static constexpr bool kPlain = !requires(T & value) { value.shared_from_this(); };
  static constexpr TypeRef kType{TypeRef::Form::Class, nullptr, &typeKey<T>};

  static T& Take(const Slot& slot) { return *static_cast<T*>(Unwrap(slot, typeKey<T>)); }
  static Slot Put(const T& value) {
    if constexpr (kPlain) {
      return Wrap(ReferTo(std::make_shared<T>(value)));
    } else if constexpr (std::is_base_of_v<Object, T>) {
      return Wrap(ReferTo(value));
    } else {
      return Wrap(ReferTo(std::static_pointer_cast<const T>(value.shared_from_this())));
    }
  }
};

// A bound class whose objects do not know their owner, as an Object or a self-shared one does.
template <class T>
concept PlainClass = std::is_class_v<T> && CrossingOf<T>::kPlain;

template <class T>
struct Crossing<T*> {
  static constexpr TypeRef kType = CrossingOf<T>::kType;

  static T* Take(const Slot& slot) {
    return slot.kind == SlotKind::Null ? nullptr : &CrossingOf<T>::Take(slot);
  }
  static Slot Put(const T* object) { return object ? CrossingOf<T>::Put(*object) : Slot(); }
};

template <class T>
struct Crossing<Handle<T>> : Crossing<T*> {
  static Handle<T> Take(const Slot& slot) { return Crossing<T*>::Take(slot); }
  static Slot Put(const Handle<T>& handle) { return Wrap(ReferTo(handle.get())); }
};

template <class T>
struct Crossing<std::shared_ptr<T>> : Crossing<T*> {
  static std::shared_ptr<T> Take(const Slot& slot) {
    return std::static_pointer_cast<T>(UnwrapShared(slot, typeKey<std::remove_const_t<T>>));
  }
  static Slot Put(const std::shared_ptr<T>& shared) { return Wrap(ReferTo(shared)); }
};

template <class T>
struct Crossing<std::weak_ptr<T>> : Crossing<std::shared_ptr<T>> {
  static Slot Put(const std::weak_ptr<T>& weak) { return Wrap(ReferTo(weak.lock())); }
};

template <>
struct Crossing<void> {
  static constexpr TypeRef kType{TypeRef::Form::Void, "void"};
};

template <>
struct Crossing<bool> {
  static constexpr TypeRef kType{TypeRef::Form::Bool, "bool"};

  static bool Take(const Slot& slot) {
    if (slot.kind != SlotKind::Bool) ThrowMismatch(slot, "bool");
    return slot.integer != 0;
  }
  static Slot Put(bool value) { return {nullptr, SlotKind::Bool, {value}}; }
};

template <std::integral T>
struct Crossing<T> {
  // Sizes and counts are unsigned in C++, and plain integers in C#.
  static constexpr const char* kName = std::is_same_v<T, std::size_t>     ? "int"
                                       : sizeof(T) == 8                   ? "long"
                                       : std::is_same_v<T, std::uint32_t> ? "uint"
                                       : std::is_same_v<T, std::uint8_t>  ? "byte"
                                                                          : "int";
  static constexpr TypeRef kType{TypeRef::Form::Integer, kName};

  static T Take(const Slot& slot) {
    if (slot.kind != SlotKind::Integer || !std::in_range<T>(slot.integer)) {
      ThrowMismatch(slot, kName);
    }
    return static_cast<T>(slot.integer);
  }
  static Slot Put(T value) {
    return {nullptr, SlotKind::Integer, {static_cast<std::int64_t>(value)}};
  }
};

template <class T>
requires std::is_enum_v<T>
struct Crossing<T> {
  using Number = Crossing<std::underlying_type_t<T>>;
  static constexpr TypeRef kType{TypeRef::Form::Enum, nullptr, &typeKey<T>};

  static T Take(const Slot& slot) { return static_cast<T>(Number::Take(slot)); }
  static Slot Put(T value) { return Number::Put(static_cast<std::underlying_type_t<T>>(value)); }
};

template <std::floating_point T>
struct Crossing<T> {
  static constexpr bool kSingle = std::is_same_v<T, float>;
  static constexpr TypeRef kType{TypeRef::Form::Number, kSingle ? "float" : "double"};

  static T Take(const Slot& slot) {
    if (slot.kind == SlotKind::Integer) return static_cast<T>(slot.integer);
    if (slot.kind != SlotKind::Float && slot.kind != SlotKind::Double) {
      ThrowMismatch(slot, kType.name);
    }
    return static_cast<T>(slot.number);
  }
  static Slot Put(T value) {
    Slot slot{nullptr, kSingle ? SlotKind::Float : SlotKind::Double};
    slot.number = value;
    return slot;
  }
};

template <class T, SlotKind kKind>
struct VectorCrossing {
  static T Take(const Slot& slot) {
    if (slot.kind != kKind) ThrowMismatch(slot, Crossing<T>::kType.name);
    T value;
    std::memcpy(static_cast<void*>(&value), slot.channels, sizeof value);
    return value;
  }
  static Slot Put(const T& value) {
    Slot slot{nullptr, kKind};
    std::memcpy(slot.channels, &value, sizeof value);
    return slot;
  }
};

#define ENGINE_VECTOR_CROSSING(Name)                              \
  template <>                                                     \
  struct Crossing<Name> : VectorCrossing<Name, SlotKind::Name> {  \
    static constexpr TypeRef kType{TypeRef::Form::Vector, #Name}; \
  }
ENGINE_VECTOR_CROSSING(Vec2);
ENGINE_VECTOR_CROSSING(Vec3);
ENGINE_VECTOR_CROSSING(Vec4);
ENGINE_VECTOR_CROSSING(Quat);
ENGINE_VECTOR_CROSSING(Color);
ENGINE_VECTOR_CROSSING(Rect);
#undef ENGINE_VECTOR_CROSSING

template <>
struct Crossing<std::string> {
  static constexpr TypeRef kType{TypeRef::Form::Reference, "string"};

  static std::string Take(const Slot& slot);
  static Slot Put(std::string_view text);
};
template <>
struct Crossing<std::string_view> : Crossing<std::string> {};
template <>
struct Crossing<const char*> : Crossing<std::string> {};
template <std::size_t kSize>
struct Crossing<char[kSize]> : Crossing<std::string> {};

// The view is of the game's own array, and good for the length of the call.
template <>
struct Crossing<ByteView> {
  static constexpr TypeRef kType{TypeRef::Form::Reference, "byte[]"};

  static ByteView Take(const Slot& slot);
  static Slot Put(ByteView bytes);
};
template <>
struct Crossing<Bytes> : Crossing<ByteView> {
  static Bytes Take(const Slot& slot);
};

template <class T>
struct Crossing<std::optional<T>> {
  static constexpr TypeRef kType{TypeRef::Form::Optional, nullptr, nullptr, kTypes<T>};

  static std::optional<T> Take(const Slot& slot) {
    if (slot.kind == SlotKind::Null) return std::nullopt;
    return Crossing<T>::Take(slot);
  }
  static Slot Put(const std::optional<T>& value) {
    return value ? Crossing<T>::Put(*value) : Slot();
  }
};

// Visits the items of a list, or the keys and values of a dictionary or record. Null has none.
void ReadList(const Slot& slot, FunctionRef<void(const Slot& item)> read);
void ReadMap(const Slot& slot, FunctionRef<void(const Slot& key, const Slot& value)> read);

// A list or map under construction. Like a slot, it must stay on the stack.
class Row {
 public:
  Row(SlotKind kind, std::size_t slotCount);

  void Add(const Slot& item);
  const Slot& slot() const { return slot_; }

 private:
  Slot slot_;
  Slot* next_;
};

template <class T>
struct Crossing<std::vector<T>> {
  static constexpr TypeRef kType{TypeRef::Form::List, nullptr, nullptr, kTypes<T>};

  static std::vector<T> Take(const Slot& slot) {
    std::vector<T> items;
    ReadList(slot, [&](const Slot& item) { items.push_back(Crossing<T>::Take(item)); });
    return items;
  }
  template <class Items>
  static Slot Put(const Items& items) {
    Row row(SlotKind::List, items.size());
    for (const auto& item : items) row.Add(Crossing<T>::Put(item));
    return row.slot();
  }
};
template <class T>
struct Crossing<std::span<const T>> : Crossing<std::vector<T>> {};

template <class Map>
requires requires { typename Map::mapped_type; }
struct Crossing<Map> {
  using Key = typename Map::key_type;
  using Value = typename Map::mapped_type;
  static constexpr TypeRef kType{TypeRef::Form::Map, nullptr, nullptr, kTypes<Key, Value>};

  static Map Take(const Slot& slot) {
    Map map;
    ReadMap(slot, [&](const Slot& key, const Slot& value) {
      map.emplace(Crossing<Key>::Take(key), Crossing<Value>::Take(value));
    });
    return map;
  }
  static Slot Put(const Map& map) {
    Row row(SlotKind::Map, 2 * map.size());
    for (const auto& [key, value] : map) {
      row.Add(Crossing<Key>::Put(key));
      row.Add(Crossing<Value>::Put(value));
    }
    return row.slot();
  }
};

// An object of an earlier domain cannot enter a later one, which sees null in its place.
template <>
struct Crossing<ScriptObject> {
  static constexpr TypeRef kType{TypeRef::Form::Any, "object"};

  static ScriptObject Take(const Slot& slot) { return ScriptObject(slot); }
  static Slot Put(const ScriptObject& object);
};

// For a binding that looks at the value itself, or whose result has more than one type.
template <>
struct Crossing<Slot> : Crossing<ScriptObject> {
  static Slot Take(const Slot& slot) { return slot; }
  static Slot Put(const Slot& slot) { return slot; }
};

// Records cross by their public fields and properties.
enum class VectorForm { Record, List };
Json ToJson(const Slot& slot, VectorForm vectors);

template <>
struct Crossing<Json> : Crossing<ScriptObject> {
  static Json Take(const Slot& slot);
  static Slot Put(const Json& json);
};

// A callback of game code, as it sits inside a std::function.
struct Callback {
  explicit Callback(const Slot& slot);

  ScriptObject delegate;
  ScriptMethod invoke;
};

template <class Result, class... Args>
struct Crossing<std::function<Result(Args...)>> {
  struct Typed : Callback {
    Result operator()(Args... args) const { return invoke.Invoke<Result>(delegate, args...); }
  };
  static constexpr TypeRef kType{TypeRef::Form::Callback, nullptr, nullptr,
                                 kTypes<Result, Args...>};

  static std::function<Result(Args...)> Take(const Slot& slot) {
    if (slot.kind == SlotKind::Null) return nullptr;
    return Typed{Callback(slot)};
  }
  static Slot Put(const std::function<Result(Args...)>& function) {
    if (!function) return {};
    const Typed* callback = function.template target<Typed>();
    if (!callback) throw Error("game code cannot take a callback that is the host's own");
    return Crossing<ScriptObject>::Put(callback->delegate);
  }
};

template <class T>
Slot PutOut(const T& value) {
  return Crossing<T>::Put(value);
}

template <class T>
std::vector<void*> AddressesOf(std::span<const T* const> objects) {
  std::vector<void*> addresses;
  addresses.reserve(objects.size());
  for (const T* object : objects) addresses.push_back(const_cast<T*>(object));
  return addresses;
}
template <class T>
std::vector<void*> AddressesOf(const std::vector<std::shared_ptr<T>>& items) {
  std::vector<void*> addresses;
  addresses.reserve(items.size());
  for (const std::shared_ptr<T>& item : items) addresses.push_back(item.get());
  return addresses;
}

// The short way for a long list of shared objects, such as a path.
template <PlainClass T>
Slot PutOut(const std::vector<std::shared_ptr<T>>& items) {
  return WrapAll(typeKey<T>, AddressesOf(items),
                 [&](std::size_t index) { return ReferTo(items[index]); });
}

// Game code's instances of many shared objects, held together in one array. A list made of some of
// them crosses back without looking each up among all the objects that game code holds.
//
// An object is known here by its address alone. That is sound only because each instance in the
// row keeps its object alive (FindAll takes no other kind), so that no other object can come to
// stand at one of the row's addresses while the row lives. A row must never hold an instance that
// does not keep its object alive: its object could go, and the instance would then be handed back,
// in silence, for whatever came to stand at its address.
template <PlainClass T>
class InstanceRow {
 public:
  InstanceRow() = default;
  // Holds the instance of each object that game code holds.
  explicit InstanceRow(std::span<const T* const> objects)
      : addresses_(AddressesOf(objects)), instances_(FindAll(typeKey<T>, addresses_)) {}

  // What PutOut(items) gives. `placeOf(i)` says where items[i] stands in the row; a wrong place
  // only costs the look-up.
  Slot Put(const std::vector<std::shared_ptr<T>>& items,
           FunctionRef<std::optional<std::size_t>(std::size_t index)> placeOf) const {
    return WrapAllFrom({addresses_, instances_}, placeOf, typeKey<T>, AddressesOf(items),
                       [&](std::size_t index) { return ReferTo(items[index]); });
  }

 private:
  std::vector<void*> addresses_;
  ScriptObject instances_;
};

// An `out` parameter.
template <class T>
class Out {
 public:
  explicit Out(Slot& slot) : slot_(slot) {}

  void Set(const T& value) const { slot_ = PutOut(value); }
  // For a value that is in its slot already, such as one that an InstanceRow has put.
  void SetSlot(const Slot& slot) const { slot_ = slot; }

 private:
  Slot& slot_;
};

template <class T>
struct Crossing<Out<T>> {
  static constexpr TypeRef kType{TypeRef::Form::Out, nullptr, nullptr, kTypes<T>};

  static Out<T> Take(Slot& slot) { return Out<T>(slot); }
};

// As a parameter, a `const ScriptType&` makes a method generic in C#: it receives the method's T,
// and the result arrives as a T or a List<T>.
template <>
struct Crossing<ScriptType> {
  static constexpr TypeRef kType{TypeRef::Form::TypeArgument, "T"};

  static const ScriptType& Take(const Slot& slot);
};

// Tells a change by the counter that the class library's lists and dictionaries keep for their
// enumerators. A collection without one always counts as changed.
class WatchedCollection {
 public:
  explicit WatchedCollection(const Slot& slot);

  // Whether game code has added, removed or replaced an item since the last call; true at first.
  bool TakeChange();

 protected:
  ScriptObject collection_;

 private:
  std::optional<std::size_t> counter_;  // its offset in the collection
  std::optional<std::int32_t> seen_;
};

// A list or dictionary that stays the game's own. The host keeps it by reference and reads it again
// only when it has changed.
template <class Collection>
class Watched : public WatchedCollection {
 public:
  using WatchedCollection::WatchedCollection;

  Collection Read() const { return collection_.As<Collection>(); }
};

template <class Collection>
struct Crossing<Watched<Collection>> {
  static constexpr TypeRef kType = Crossing<Collection>::kType;

  static Watched<Collection> Take(const Slot& slot) { return Watched<Collection>(slot); }
};

}  // namespace engine::script
