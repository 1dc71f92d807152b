// The words in which src/bindings says what game code may use; docs/scripting.md has examples.
//
//   SCRIPT_BINDINGS(Doors) {
//     api.Namespace("Tessary.Engine");
//     api.Class<Door, SceneComponent>("Door")
//         .Field("speed", &Door::speed)
//         .Property("locked", &Door::locked, &Door::SetLocked)
//         .Method("Open(seconds = 1)", &Door::Open);
//   }
//
// Wherever a member function can stand, so can a function or a lambda without captures that takes
// the instance first. crossing.h lists the types that parameters and results can have.
#pragma once

#include <initializer_list>

#include "platform/script/script_domain.h"
#include "platform/script/stubs.h"

#define SCRIPT_BINDINGS(Area)                                                         \
  static void Bind##Area(::engine::script::Api& api);                                 \
  static const bool k##Area##Listed = ::engine::script::Api::List(#Area, Bind##Area); \
  static void Bind##Area(::engine::script::Api& api)

namespace engine::script {

// The part of ClassBuilder that does not depend on the class.
class MemberAdder {
 protected:
  using Role = BoundMember::Role;

  MemberAdder(BindingList& list, BoundClass& bound) : list_(list), bound_(bound) {}

  void Add(Role role, const char* declaration, const StubInfo& stub, const void* target);
  void SetHostDelegates(std::initializer_list<const char*> names);
  void MarkRedirected(const std::type_info& handler);
  void MarkBehind(const char* member);

  BindingList& list_;
  BoundClass& bound_;
  bool anyThread_ = false;
};

template <class T>
class ClassBuilder : MemberAdder {
 public:
  // "Name", or "Name(first, second = 1)" to give C# the parameters' names and default values.
  // Overloads are lines of the same name.
  template <class Function>
  ClassBuilder& Method(const char* declaration, Function function) {
    return AddCall<T>(Role::Method, declaration, function);
  }
  template <class Function>
  ClassBuilder& Static(const char* declaration, Function function) {
    return AddCall<void>(Role::Method, declaration, function);
  }

  template <class Getter>
  ClassBuilder& Property(const char* name, Getter get) {
    return AddCall<T>(Role::Getter, name, get);
  }
  template <class Getter, class Setter>
  ClassBuilder& Property(const char* name, Getter get, Setter set) {
    return Property(name, get).template AddCall<T>(Role::Setter, name, set);
  }
  template <class Getter>
  ClassBuilder& StaticProperty(const char* name, Getter get) {
    return AddCall<void>(Role::Getter, name, get);
  }
  template <class Getter, class Setter>
  ClassBuilder& StaticProperty(const char* name, Getter get, Setter set) {
    return StaticProperty(name, get).template AddCall<void>(Role::Setter, name, set);
  }

  // A data member or a static variable. One of a bound class is reached in place, so that
  // `volume.Enable.value = true` works; a Signal becomes an event.
  template <class Pointer>
  ClassBuilder& Field(const char* name, Pointer field) {
    using Stubs = FieldStubs<T, Pointer>;
    const Stored<Pointer> target{field};
    if constexpr (kIsSignal<typename Stubs::Value>) {
      Add(Role::Subscribe, name, EventStubs<Stubs>::kSubscribe, &target);
      Add(Role::Unsubscribe, name, EventStubs<Stubs>::kUnsubscribe, &target);
    } else {
      ReadOnlyField(name, field);
      if constexpr (Stubs::kAssignable) Add(Role::Setter, name, kSetter<Stubs>, &target);
    }
    return *this;
  }
  template <class Pointer>
  ClassBuilder& ReadOnlyField(const char* name, Pointer field) {
    const Stored<Pointer> target{field};
    Add(Role::Getter, name, kGetter<FieldStubs<T, Pointer>>, &target);
    return *this;
  }

  // The constructor with these parameter types: Constructor<int, int>("(width, height)").
  template <class... Args>
  ClassBuilder& Constructor(const char* parameters = "") {
    return Constructor(parameters, [](Args... args) { return std::make_shared<T>(args...); });
  }
  // `create` returns a shared_ptr, or a reference to an Object that the scene owns.
  template <class Function>
  ClassBuilder& Constructor(const char* parameters, Function create) {
    const Stored<decltype(Plain(create))> target{Plain(create)};
    Add(Role::Constructor, parameters, CallOf<void, decltype(Plain(create))>::kConstruct, &target);
    return *this;
  }

  // A method whose body each domain is given by ScriptDomain::Redirect. It is static in a static
  // class; otherwise the signature has the instance first.
  template <class Signature>
  ClassBuilder& Redirected(const char* declaration) {
    AddCall<T>(Role::Method, declaration, static_cast<Signature*>(nullptr));
    MarkRedirected(typeid(Signature));
    return *this;
  }

  // The callbacks of the line before become these delegate types of the host, in order. Each needs
  // a convertor in the domain.
  template <class... Names>
  ClassBuilder& Via(Names... hostDelegates) {
    SetHostDelegates({hostDelegates...});
    return *this;
  }

  // The line before serves `member` of the class's hand-written C# half and nothing else: it is
  // internal to the host's library, and its errors name that member.
  ClassBuilder& Behind(const char* member) {
    MarkBehind(member);
    return *this;
  }

  // The lines that follow may be used from the game's own threads; others throw there.
  ClassBuilder& AnyThread() {
    anyThread_ = true;
    return *this;
  }

  // Game code may derive from the class; an adaptor has to carry its instances.
  ClassBuilder& Derivable() {
    bound_.form = BoundClass::Form::Derivable;
    return *this;
  }

 private:
  friend class Api;
  using MemberAdder::MemberAdder;

  template <class Self, class Function>
  ClassBuilder& AddCall(Role role, const char* declaration, Function function) {
    const Stored<decltype(Plain(function))> target{Plain(function)};
    Add(role, declaration, CallOf<Self, decltype(Plain(function))>::kCall, &target);
    return *this;
  }
};

class Api {
 public:
  static bool List(const char* area, void (*bind)(Api&));

  // For the classes that follow. Each block starts in the global namespace.
  void Namespace(const char* name) { nameSpace_ = name; }

  // `Base` is the nearest bound base: Object, Asset or SceneComponent at the least for their kinds.
  // A dot in the name nests the class in another.
  template <class T, class Base = void>
  ClassBuilder<T> Class(const char* name) {
    static_assert(!std::is_base_of_v<Object, T> || std::is_base_of_v<Object, Base> ||
                      std::is_same_v<T, Object>,
                  "name the nearest bound base");
    BoundClass& bound = Declare(Entry(typeKey<T>), name, BoundClass::Form::Class);
    if constexpr (std::is_base_of_v<Object, T>) bound.description = &T::StaticType();
    if constexpr (!std::is_void_v<Base>) {
      bound.baseKey = &typeKey<Base>;
      bound.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
      if constexpr (std::is_polymorphic_v<Base>) {
        bound.fromBase = [](void* base) -> void* {
          return dynamic_cast<T*>(static_cast<Base*>(base));
        };
      }
    }
    return {list_, bound};
  }

  // A plain struct: a class that game code can also create.
  template <class T>
  ClassBuilder<T> Record(const char* name) {
    return Class<T>(name).Constructor();
  }

  // More members for a class that another block declares.
  template <class T>
  ClassBuilder<T> Extend() {
    return {list_, Entry(typeKey<T>)};
  }

  ClassBuilder<void> StaticClass(const char* name);

  // An enumeration with an ENGINE_ENUM.
  template <class E>
  void Enum(const char* name) {
    const std::span<const EnumEntry> entries = EnumEntries(E{});
    DeclareEnum(typeKey<E>, name).assign(entries.begin(), entries.end());
  }
  template <class E>
  void Enum(const char* name, std::initializer_list<std::pair<const char*, E>> values) {
    std::vector<EnumEntry>& entries = DeclareEnum(typeKey<E>, name);
    for (const auto& [label, value] : values) entries.push_back({label, static_cast<int>(value)});
  }

 private:
  friend class BindingList;

  explicit Api(BindingList& list) : list_(list) {}

  BoundClass& NewEntry();
  BoundClass& Entry(TypeKey& key);
  BoundClass& Declare(BoundClass& bound, const char* name, BoundClass::Form form);
  std::vector<EnumEntry>& DeclareEnum(TypeKey& key, const char* name);

  BindingList& list_;
  const char* nameSpace_ = "";
};

}  // namespace engine::script
