// Writes the one description of a class. For .cpp files; a header needs only object.h.
//
//   class Spinner : public SceneComponent {          struct Reply {
//     ENGINE_CLASS(Spinner, SceneComponent)            ENGINE_RECORD(Reply)
//     ...                                              int code = 0;
//   };                                               };
//
//   ENGINE_DESCRIBE(Spinner) {
//     ENGINE_FIELDS(speed, target);
//     type.Field("axis", &Spinner::axis_);
//     type.Property("alpha", &Spinner::alpha, &Spinner::SetAlpha);
//     type.Method("Stop", &Spinner::Stop);
//   }
//
// The body is a member function, so it can name private members. A setter also runs while a file
// is read or an object is cloned, before OnCreate and before other objects have their values.
#pragma once

#include "platform/base/codec.h"

// Defines StaticType and then opens the head of Describe, whose body is the block written after
// the macro. The static constant between them calls StaticType during static initialisation, so
// the type is built even when no other code asks for it. __COUNTER__ gives each constant its own
// name, which lets one .cpp describe several classes.
#define ENGINE_DESCRIBE(Name)                                                                   \
  const ::engine::TypeInfo& Name::StaticType() { return ::engine::TypeBuilder<Name>::Build(); } \
  [[maybe_unused]] static const ::engine::TypeInfo& ENGINE_CONCAT(kRegistered, __COUNTER__) =   \
      Name::StaticType();                                                                       \
  void Name::Describe([[maybe_unused]] ::engine::TypeBuilder<Name>& type)

// Data members under their own names.
#define ENGINE_FIELDS(...) ENGINE_FOR_EACH(ENGINE_FIELD, __VA_ARGS__) static_assert(true)
// Carries its own semicolon, because the expansions follow each other without a separator. The
// static_assert in ENGINE_FIELDS takes the semicolon that the user writes.
#define ENGINE_FIELD(member) type.Field(#member, &Self::member);

namespace engine {
namespace describe_detail {

// Bridges untyped field access to Codec<T>. The casts check nothing, so each pointer must really
// point to a T.
template <class T>
struct Operations {
  static T& Of(void* value) { return *static_cast<T*>(value); }
  static const T& Of(const void* value) { return *static_cast<const T*>(value); }

  static void Read(void* value, const Json& json, const ReadContext& context) {
    Codec<T>::Read(Of(value), json, context);
  }
  static Json Write(const void* value) { return Codec<T>::Write(Of(value)); }
  static void Assign(void* value, const void* from) { Of(value) = Of(from); }
  static void Repoint(void* value, const CloneMap& copies) { engine::Repoint(Of(value), copies); }
  static void SetChannel(void* value, std::string_view channel, float number) {
    // A codec without SetChannel still compiles here; animating such a field throws when it is
    // tried.
    if constexpr (requires { Codec<T>::SetChannel(Of(value), channel, number); }) {
      Codec<T>::SetChannel(Of(value), channel, number);
    } else {
      codec_detail::ThrowNoChannel(channel);
    }
  }

  static constexpr ValueType Make() {
    ValueType type{typeid(T), Read, Write, Assign, Repoint, SetChannel};
    // Only codecs that name a Target, those of Handle and shared_ptr, get the three target
    // entries; for other types they keep their defaults.
    if constexpr (requires { typename Codec<T>::Target; }) {
      using Target = typename Codec<T>::Target;
      // The function is stored, not its result, so this constant can be made at compile time
      // without building the target's type.
      type.targetType = Target::StaticType;
      type.target = [](const void* value) -> Object* {
        // A shared_ptr may point to a const asset, while the common Object pointer is not const.
        return const_cast<Target*>(Of(value).get());
      };
      type.setTarget = [](void* value, Object* target) { Codec<T>::SetTarget(Of(value), target); };
    }
    return type;
  }
};

template <class T>
inline constexpr ValueType kValueType = Operations<T>::Make();

// Gives direct access to a data member: `use` and `change` get its address inside the owner, so an
// edit takes effect at once and no setter hears of it.
template <class Owner, class T>
class MemberField final : public FieldInfo {
 public:
  MemberField(const char* name, T Owner::*member)
      : FieldInfo(name, kValueType<T>), member_(member) {}

  void View(Instance owner, FunctionRef<void(const void*)> use) const override {
    use(&(owner.As<Owner>().*member_));
  }
  void Edit(Instance owner, FunctionRef<void(void*)> change) const override {
    change(&(owner.As<Owner>().*member_));
  }

 private:
  T Owner::*member_;
};

template <class Owner, class Getter, class Setter>
class PropertyField final : public FieldInfo {
  using T = std::remove_cvref_t<std::invoke_result_t<Getter, const Owner&>>;

 public:
  PropertyField(const char* name, Getter get, Setter set)
      : FieldInfo(name, kValueType<T>), get_(get), set_(set) {}

  void View(Instance owner, FunctionRef<void(const void*)> use) const override {
    // Binds to the getter's reference, or keeps a returned temporary alive until the end of this
    // function. The pointer is therefore good only during `use`.
    const T& value = std::invoke(get_, owner.As<Owner>());
    use(&value);
  }
  // Changes a copy and passes it to the setter, so setting one channel of a vector property still
  // goes through the setter with the whole vector. The setter also runs when the value stays the
  // same, but not when `change` throws.
  void Edit(Instance owner, FunctionRef<void(void*)> change) const override {
    T value = std::invoke(get_, owner.As<Owner>());
    change(&value);
    std::invoke(set_, owner.As<Owner>(), std::move(value));
  }

 private:
  Getter get_;
  Setter set_;
};

// Turns each JSON argument into its parameter's type without const and reference, so a `const
// std::string&` is read into a temporary that lives through the call. The indexes are not checked
// here: `arguments` must hold at least as many items as the function has parameters. A void
// function yields null.
template <class... Args, class Function>
Json CallWithJson(const Function& function, [[maybe_unused]] std::span<const Json> arguments) {
  return [&]<std::size_t... I>(std::index_sequence<I...>)->Json {
    if constexpr (std::is_void_v<std::invoke_result_t<Function, Args...>>) {
      function(FromJson<std::remove_cvref_t<Args>>(arguments[I])...);
      return nullptr;
    } else {
      return ToJson(function(FromJson<std::remove_cvref_t<Args>>(arguments[I])...));
    }
  }
  (std::index_sequence_for<Args...>());
}

}  // namespace describe_detail

template <class T>
class TypeBuilder {
 public:
  template <class Value, class Holder>
  void Field(const char* name, Value Holder::*member) {
    // The member may belong to a base of T; its pointer then converts to a member pointer of T, so
    // one MemberField type serves inherited fields too.
    info_.Add(new describe_detail::MemberField<T, Value>(name, member));
  }

  // Getter and setter are member functions, or callables that take the instance first.
  template <class Getter, class Setter>
  void Property(const char* name, Getter get, Setter set) {
    info_.Add(new describe_detail::PropertyField<T, Getter, Setter>(name, get, set));
  }

  // For calls by name: delayed invocation, animation events and messages.
  template <class Result, class Holder, class... Args>
  void Method(const char* name, Result (Holder::*method)(Args...)) {
    // The parameter count is recorded with the method. The cast throws if the object is not a T,
    // rather than calling the method on a wrong type.
    info_.Add({name, sizeof...(Args), false, [method](Object* self, std::span<const Json> list) {
                 const auto call = [&](Args... args) {
                   return (dynamic_cast<T&>(*self).*method)(args...);
                 };
                 return describe_detail::CallWithJson<Args...>(call, list);
               }});
  }

  template <class Result, class... Args>
  void Method(const char* name, Result (*function)(Args...)) {
    // A static function takes the same form of call, but ignores the object.
    info_.Add({name, sizeof...(Args), true, [function](Object*, std::span<const Json> list) {
                 return describe_detail::CallWithJson<Args...>(function, list);
               }});
  }

  // The local static is initialised once, on the first call from anywhere, so the order in which
  // the .cpp files initialise does not matter.
  static const TypeInfo& Build() {
    // Never destroyed, so that static objects can use it to the end.
    static const TypeInfo& info =
        *new TypeInfo(T::kTypeName, BaseType(), Factory(), kIsObject, [](TypeInfo& described) {
          TypeBuilder builder(described);
          T::Describe(builder);
        });
    return info;
  }

 private:
  static constexpr bool kIsObject = std::is_base_of_v<Object, T>;

  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  static const TypeInfo* BaseType() {
    // Asking for the base builds it first, so a derived type finds its base's description ready.
    // Object itself and records have no base and get null.
    if constexpr (kIsObject && !std::is_same_v<T, Object>) return &T::Base::StaticType();
    return nullptr;
  }

  static TypeInfo::Factory Factory() {
    // Records and classes that cannot be default-constructed get no factory. An abstract class
    // such as StreamSurface, with its pure Show, is one of these: it is described but cannot be
    // created by itself.
    if constexpr (kIsObject && std::is_default_constructible_v<T>) {
      return []() -> Object* { return new T(); };
    }
    return nullptr;
  }

  TypeInfo& info_;
};

}  // namespace engine
