// The list of bindings as data. binding.h fills it; the host's library for game code is generated
// from it, and calls of game code are dispatched through it.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/object.h"
#include "platform/script/slot.h"

namespace engine::script {

struct BoundClass;

// Stands for a C++ class or enumeration, whether or not the list has bound it yet.
struct TypeKey {
  const std::type_info& cppType;
  BoundClass* bound = nullptr;

  // Throws when the list does not bind the type.
  const BoundClass& Require() const;
};

template <class T>
constinit inline TypeKey typeKey{typeid(T)};

// A type as C# sees it.
struct TypeRef {
  enum class Form {
    Void,
    Bool,
    Integer,
    Number,
    Vector,        // crosses inside the slot
    Reference,     // crosses as it is: texts, byte arrays, interfaces
    Any,           // `object`
    Class,         // see `key`
    Enum,          // see `key`
    List,          // parts: item
    Map,           // parts: key, value
    Optional,      // parts: value
    Callback,      // parts: result, parameters
    Out,           // parts: value
    TypeArgument,  // the T of a generic method
  };

  Form form;
  const char* name = nullptr;
  const TypeKey* key = nullptr;
  std::span<const TypeRef* const> parts = {};
};

struct BoundMember {
  enum class Role { Constructor, Method, Getter, Setter, Subscribe, Unsubscribe };
  // Slot 0 holds the instance and receives the result; the arguments follow.
  using Stub = void (*)(const BoundMember& member, Slot* slots);

  std::string_view name() const { return declaration.substr(0, declaration.find('(')); }
  // The name that game code knows the member by.
  std::string_view shownName() const { return behind ? behind : name(); }

  Stub stub = nullptr;
  // A pointer to a function, variable or member, of the type that the stub was made for.
  alignas(void*) std::byte target[2 * sizeof(void*)] = {};
  bool anyThread = false;
  bool isStatic = false;
  Role role = Role::Method;
  const BoundClass* owner = nullptr;
  std::string_view declaration;                 // "Play(name, loop = true)"
  std::span<const TypeRef* const> signature;    // result, parameters
  std::vector<const char*> hostDelegates;       // one for each callback among the parameters
  const std::type_info* redirection = nullptr;  // the type of the handler that a domain supplies
  const char* behind = nullptr;  // the member of the class's own C# that alone may use this one
};

struct BoundClass {
  enum class Form { Class, Derivable, Static, Enum };
  using Cast = void* (*)(void*);

  // "Map.AStarRoadSeeker.Result"
  std::string FullName() const { return nameSpace.empty() ? name : nameSpace + "." + name; }

  std::string nameSpace;
  std::string name;  // dots mean nesting
  Form form = Form::Class;
  std::size_t index = 0;
  const TypeInfo* description = nullptr;
  std::vector<EnumEntry> entries;

  const TypeKey* baseKey = nullptr;
  const BoundClass* base = nullptr;
  std::vector<const BoundClass*> derived;
  Cast toBase = nullptr;
  Cast fromBase = nullptr;  // gives null for an object of another class
};

class BindingList {
 public:
  // Everything that the program's SCRIPT_BINDINGS blocks declare.
  static const BindingList& All();

  const BoundClass* Find(std::string_view fullName) const;

  std::deque<BoundClass> classes;
  // A member's place here is the number by which game code calls it.
  std::vector<BoundMember> members;
};

}  // namespace engine::script
