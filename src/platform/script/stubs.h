// The native side of a bound member: take the arguments from their slots, call, put the result.
// A stub is made once for each signature and reads its target from the member, which keeps a long
// list of bindings cheap to compile.
#pragma once

#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/signal.h"
#include "platform/script/bound_class.h"
#include "platform/script/crossing.h"

namespace engine::script {

// What a binding copies into a member. `signature` has the result first and then the arguments,
// without the instance; `targetSize` is the number of bytes that the stored target takes.
struct StubInfo {
  BoundMember::Stub stub;
  std::span<const TypeRef* const> signature;
  bool isStatic;
  std::size_t targetSize;
};

// What BoundMember::target holds.
template <class Target>
struct Stored {
  Target target;
};

// Copies the bytes out instead of casting the buffer, so its alignment does not matter. A target
// that is too large for the member fails to compile.
template <class Target>
Target TargetOf(const BoundMember& member) {
  Stored<Target> stored{};
  static_assert(sizeof stored <= sizeof member.target);
  std::memcpy(&stored, member.target, sizeof stored);
  return stored.target;
}

// A lambda becomes a pointer to a function.
template <class Function>
auto Plain(Function function) {
  if constexpr (std::is_class_v<Function>) {
    // The unary plus works only for a lambda without captures; one with captures does not compile,
    // as it could not be stored as a plain pointer.
    return +function;
  } else {
    return function;
  }
}

// A changeable part of an object is reached in place and lives as long as that object does.
template <class Result>
Slot PutResult(Result&& result, const Slot& owner) {
  using Value = std::remove_cvref_t<Result>;
  // A reference that allows changes is wrapped, and so is a const one whose class cannot be
  // copied. Other const references fall through to the last branch and cross by value. `owner` is
  // the slot of the object that the part belongs to.
  if constexpr (std::is_lvalue_reference_v<Result> && PlainClass<Value> &&
                (std::is_same_v<Result, Value&> || !std::is_copy_constructible_v<Value>)) {
    return WrapPart(const_cast<Value*>(&result), typeKey<Value>, owner);
  } else if constexpr (std::is_pointer_v<Value> && PlainClass<std::remove_pointer_t<Value>>) {
    using Part = std::remove_cv_t<std::remove_pointer_t<Value>>;
    return WrapPart(const_cast<Part*>(result), typeKey<Part>, owner);
  } else {
    return Crossing<Value>::Put(result);
  }
}

// `Self` is void for a static member.
template <class Self, class Function, class Result, class Indices, class... Args>
struct CallStub;

template <class Self, class Function, class Result, std::size_t... I, class... Args>
struct CallStub<Self, Function, Result, std::index_sequence<I...>, Args...> {
  static Result Run(const BoundMember& member, Slot* slots) {
    const auto function = TargetOf<Function>(member);
    if constexpr (std::is_void_v<Self>) {
      return function(CrossingOf<Args>::Take(slots[I + 1])...);
    } else if constexpr (std::is_member_pointer_v<Function>) {
      return (Crossing<Self>::Take(slots[0]).*function)(CrossingOf<Args>::Take(slots[I + 1])...);
    } else {
      return function(Crossing<Self>::Take(slots[0]), CrossingOf<Args>::Take(slots[I + 1])...);
    }
  }

  static void Call(const BoundMember& member, Slot* slots) {
    if constexpr (std::is_void_v<Result>) {
      Run(member, slots);
    } else {
      // The old content of slot 0 is still needed as the instance and then as the owner of the
      // result, so it is overwritten last.
      slots[0] = PutResult<Result>(Run(member, slots), slots[0]);
    }
  }

  // The instance already exists in slot 0. What the target returns becomes its host side, and the
  // slot itself is left as it is.
  static void Construct(const BoundMember& member, Slot* slots) {
    Attach(slots[0], ReferTo(Run(member, slots)));
  }

  static constexpr StubInfo kCall{Call, kTypes<Result, Args...>, std::is_void_v<Self>,
                                  sizeof(Stored<Function>)};
  // The signature says void because nothing is put into slot 0, and the member is not static
  // because that slot brings the instance in.
  static constexpr StubInfo kConstruct{Construct, kTypes<void, Args...>, false,
                                       sizeof(Stored<Function>)};
};

template <class Self, class Function, class Result, class... Args>
using CallWith = CallStub<Self, Function, Result, std::index_sequence_for<Args...>, Args...>;

// These overloads are declared for their return types alone and never called. `Holder` may be a
// base class of `Self`; the instance is still taken as `Self`.
template <class Self, class Function, class Result, class Holder, class... Args>
CallWith<Self, Function, Result, Args...> DeduceCall(Result (Holder::*)(Args...));
template <class Self, class Function, class Result, class Holder, class... Args>
CallWith<Self, Function, Result, Args...> DeduceCall(Result (Holder::*)(Args...) const);
template <class Self, class Function, class Result, class... Args>
std::enable_if_t<std::is_void_v<Self>, CallWith<Self, Function, Result, Args...>> DeduceCall(
    Result (*)(Args...));
// A free function can serve as an instance member if its first parameter is the instance. That
// parameter is left out of `Args`: for `float (*)(Self&, int)` only the int remains, read from
// `slots[1]`. An instance passed by pointer is taken as that pointer type, otherwise as `Self`.
template <class Self, class Function, class Result, class Instance, class... Args>
std::enable_if_t<!std::is_void_v<Self>,
                 CallWith<std::conditional_t<std::is_pointer_v<Instance>, Instance, Self>, Function,
                          Result, Args...>>
    DeduceCall(Result (*)(Instance, Args...));

// `Function()` is a null pointer that is only looked at for its type.
template <class Self, class Function>
using CallOf = decltype(DeduceCall<Self, Function>(Function()));

template <class Self, class Pointer>
struct FieldStubs {
  // A static field is given by an ordinary pointer, a field of an instance by a pointer to member,
  // which `is_pointer` does not count.
  static constexpr bool kStatic = std::is_pointer_v<Pointer>;
  static constexpr std::size_t kTargetSize = sizeof(Stored<Pointer>);

  // Returns a reference to the field itself, not a copy: Set writes through it, and EventStubs
  // uses its address to identify a signal.
  static auto& Reach(const BoundMember& member, Slot* slots) {
    if constexpr (kStatic) {
      return *TargetOf<Pointer>(member);
    } else {
      return Crossing<Self>::Take(slots[0]).*TargetOf<Pointer>(member);
    }
  }

  using Value = std::remove_reference_t<decltype(Reach(std::declval<BoundMember>(), nullptr))>;
  // False for a const field as well, since `Value` keeps its const. Set cannot be compiled for
  // such a field, so kSetter must not be named for it.
  static constexpr bool kAssignable = std::is_copy_assignable_v<Value>;

  static void Get(const BoundMember& member, Slot* slots) {
    slots[0] = PutResult(Reach(member, slots), slots[0]);
  }
  static void Set(const BoundMember& member, Slot* slots) {
    Reach(member, slots) = Crossing<Value>::Take(slots[1]);
  }
};

template <class Field>
inline constexpr StubInfo kGetter{Field::Get, kTypes<typename Field::Value>, Field::kStatic,
                                  Field::kTargetSize};
template <class Field>
inline constexpr StubInfo kSetter{Field::Set, kTypes<void, typename Field::Value>, Field::kStatic,
                                  Field::kTargetSize};

// The owner of one handler that game code has added to a signal. The handler keeps it alive.
class Subscription : public Object {
 public:
  Subscription(const void* signal, ScriptObject handler);
  ~Subscription() override;

  // Ends the latest subscription of an equal handler to that signal.
  static void End(const void* signal, const ScriptObject& handler);

 private:
  // Serves only as a key and is never followed, so the signal may be gone before this object is.
  const void* signal_;
  ScriptObject handler_;
};

// Matches exactly Signal; a const or reference type has to be stripped first.
template <class T>
inline constexpr bool kIsSignal = false;
template <class... Args>
inline constexpr bool kIsSignal<Signal<Args...>> = true;

template <class Field>
struct EventStubs {
  using Handler = typename Field::Value::Handler;

  static void Subscribe(const BoundMember& member, Slot* slots) {
    auto& signal = Field::Reach(member, slots);
    const Handler handler = Crossing<Handler>::Take(slots[1]);
    // Adding a null handler does nothing, as with an event in C#.
    if (!handler) return;
    // The handler is kept a second time as a ScriptObject, because Unsubscribe gets a new value
    // from game code and has to find its equal by C#'s Equals.
    const auto owner = std::make_shared<Subscription>(&signal, ScriptObject(slots[1]));
    // The closure shares ownership of `owner`, which would otherwise end with this call.
    signal.Connect(*owner, [owner, handler](auto&&... args) { handler(args...); });
  }

  static void Unsubscribe(const BoundMember& member, Slot* slots) {
    Subscription::End(&Field::Reach(member, slots), ScriptObject(slots[1]));
  }

  static constexpr StubInfo kSubscribe{Subscribe, kTypes<void, Handler>, Field::kStatic,
                                       Field::kTargetSize};
  static constexpr StubInfo kUnsubscribe{Unsubscribe, kTypes<void, Handler>, Field::kStatic,
                                         Field::kTargetSize};
};

}  // namespace engine::script
