// Object is the root of everything that has an identity: scene objects, components and assets.
// Handle is how everyone but the owner refers to one.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace engine {

class TypeInfo;
template <class T>
class TypeBuilder;

// Opens a plain struct that has a field description (see describe.h). It stays an aggregate.
#define ENGINE_RECORD(Name)                       \
 public:                                          \
  using Self = Name;                              \
  static constexpr const char* kTypeName = #Name; \
  static const ::engine::TypeInfo& StaticType();  \
  static void Describe(::engine::TypeBuilder<Name>& type);

// Opens a class derived from Object. Its .cpp file has the matching ENGINE_DESCRIBE.
#define ENGINE_CLASS(Name, BaseName)                                       \
  ENGINE_RECORD(Name)                                                      \
  using Base = BaseName;                                                   \
  const ::engine::TypeInfo& Type() const override { return StaticType(); } \
                                                                           \
 private:

class Object : public std::enable_shared_from_this<Object> {
  ENGINE_RECORD(Object)

 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  virtual const TypeInfo& Type() const { return StaticType(); }

  // False once the object has been destroyed, although its memory may still be there.
  bool alive() const { return *alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowDeadHandle(bool wasSet);

// A reference that tests false once its target is destroyed, and throws if it is used then. It
// does not keep the target alive. T may be incomplete where the handle is only declared.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (target) alive_ = static_cast<const Object*>(target)->alive_;
  }
  Handle(T& target) : Handle(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Handle(const Handle<Derived>& other)
      : Handle(other.get()) {}

  // Null when empty or destroyed.
  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }

  T* operator->() const {
    T* target = get();
    if (!target) ThrowDeadHandle(alive_ != nullptr);
    return target;
  }
  T& operator*() const { return *operator->(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.get() == b.get(); }
  friend bool operator==(const Handle& a, const T* b) { return a.get() == b; }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace engine
