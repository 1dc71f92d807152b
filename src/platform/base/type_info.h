// What is known about a described class at run time: its name, base, fields and methods. Scene
// files, cloning, JSON records, clip curves and scripts all work through it.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/base/error.h"
#include "platform/base/function_ref.h"
#include "platform/base/json.h"
#include "platform/base/object.h"

namespace engine {

// The surroundings of a JSON text that is read into fields. This base serves plain records: it
// skips members that name no field, and knows no references.
class ReadContext {
 public:
  virtual ~ReadContext() = default;

  // Whether a member that names no field is an error.
  virtual bool strict() const { return false; }
  // The target of a Handle field.
  virtual Object& ResolveHandle(const std::string& reference, const TypeInfo& type) const;
  // The target of a shared_ptr field.
  virtual std::shared_ptr<Object> ResolveShared(const Json& json, const TypeInfo& type) const;
};

// From each original of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// The operations on one C++ type of field, made from its Codec.
struct ValueType {
  const std::type_info& cppType;
  void (*read)(void* value, const Json& json, const ReadContext& context);
  Json (*write)(const void* value);
  void (*assign)(void* value, const void* from);
  void (*repoint)(void* value, const CloneMap& copies);
  void (*setChannel)(void* value, std::string_view channel, float number);

  // Set for Handle and shared_ptr fields only.
  const TypeInfo& (*targetType)() = nullptr;
  Object* (*target)(const void* value) = nullptr;
  void (*setTarget)(void* value, Object* target) = nullptr;
};

// The address of an instance as the descriptions take it: the Object base of a class, or the
// record itself.
class Instance {
 public:
  template <class T>
  requires requires { T::kTypeName; }
  Instance(const T& instance) {
    if constexpr (std::is_base_of_v<Object, T>) {
      address_ = const_cast<Object*>(static_cast<const Object*>(&instance));
    } else {
      address_ = const_cast<T*>(&instance);
    }
  }

  template <class T>
  T& As() const {
    if constexpr (std::is_base_of_v<Object, T>) {
      return static_cast<T&>(*static_cast<Object*>(address_));
    } else {
      return *static_cast<T*>(address_);
    }
  }

 private:
  void* address_;
};

// A data member, or a getter with its setter.
class FieldInfo {
 public:
  FieldInfo(const char* name, const ValueType& type) : name_(name), type_(type) {}
  virtual ~FieldInfo() = default;

  std::string_view name() const { return name_; }
  const ValueType& type() const { return type_; }

  // `use` receives a pointer to a value of type().cppType.
  virtual void View(Instance owner, FunctionRef<void(const void*)> use) const = 0;
  virtual void Edit(Instance owner, FunctionRef<void(void*)> change) const = 0;

  void Read(Instance owner, const Json& json, const ReadContext& context = {}) const;
  Json Write(Instance owner) const;

 private:
  std::string_view name_;
  const ValueType& type_;
};

// A method that can be called by name. Arguments and result travel as JSON values.
struct MethodInfo {
  std::string_view name;
  std::size_t parameterCount = 0;
  bool isStatic = false;
  std::function<Json(Object* self, std::span<const Json> arguments)> call;

  // Checks the number of arguments. `self` is null for a static method.
  Json Call(Object* self, std::span<const Json> arguments = {}) const;
};

class TypeInfo {
 public:
  using Factory = Object* (*)();

  // Classes derived from Object can be found by their name, without namespace.
  static const TypeInfo* Find(std::string_view name);
  // Throws unless the class exists and is `base` or derived from it.
  static const TypeInfo& Require(std::string_view name, const TypeInfo& base);

  TypeInfo(const char* name, const TypeInfo* base, Factory factory, bool isObject,
           void (*describe)(TypeInfo&));
  TypeInfo(const TypeInfo&) = delete;
  TypeInfo& operator=(const TypeInfo&) = delete;

  std::string_view name() const { return name_; }
  const TypeInfo* base() const { return base_; }
  bool IsA(const TypeInfo& other) const;

  // Throws for a class that is abstract or has no public default constructor.
  std::unique_ptr<Object> Create() const;

  // The base's fields come first.
  const std::vector<const FieldInfo*>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  const MethodInfo* FindMethod(std::string_view name) const;

  // Sets the fields that the JSON object names, in its order; the others keep their values. The
  // member `skipKey` is passed over.
  void Read(Instance owner, const Json& json, const ReadContext& context,
            std::string_view skipKey = {}) const;
  Json Write(Instance owner) const;
  // Copies every field. References to originals in `copies` then point to their copies.
  void Copy(Instance to, Instance from, const CloneMap& copies) const;
  void Repoint(Instance owner, const CloneMap& copies) const;
  // Sets a number, flag or one channel of a field: "speed", "color.a", "setting.offset.x".
  void SetChannel(Instance owner, std::string_view path, float number) const;

 private:
  template <class T>
  friend class TypeBuilder;

  void Add(FieldInfo* adopted);
  void Add(MethodInfo method);

  std::string_view name_;
  const TypeInfo* base_;
  Factory factory_;
  std::vector<const FieldInfo*> fields_;
  std::vector<std::unique_ptr<FieldInfo>> ownFields_;
  std::vector<MethodInfo> methods_;
};

}  // namespace engine
