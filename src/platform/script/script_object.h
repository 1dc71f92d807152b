// What the host holds of game code: its objects, methods and types, and the errors that pass
// between the two sides. Include script_domain.h to use them.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/error.h"
#include "platform/base/object.h"
#include "platform/script/slot.h"

namespace engine {

class ScriptDomain;
class ScriptType;

namespace script {

template <class T>
struct Crossing;

// Values cross into the current domain. This makes one current for the calling thread.
class DomainScope {
 public:
  explicit DomainScope(ScriptDomain& domain);
  DomainScope(const DomainScope&) = delete;
  DomainScope& operator=(const DomainScope&) = delete;
  ~DomainScope();

 private:
  ScriptDomain* outer_;
};

}  // namespace script

// Game code sees each of these as the class library's exception of the same meaning, and any other
// error of the host as a HostException.
class NullReferenceError : public Error {
  using Error::Error;
};
class DestroyedObjectError : public NullReferenceError {
  using NullReferenceError::NullReferenceError;
};
class InvalidCastError : public Error {
  using Error::Error;
};

// Any value of game code, C#'s `object`, kept alive for as long as a copy of this exists.
class ScriptObject {
 public:
  ScriptObject() = default;
  // Holds what is in a slot of the current domain.
  explicit ScriptObject(const script::Slot& slot);

  explicit operator bool() const { return held_ != nullptr; }

  // These throw for none.
  ScriptDomain& domain() const;
  const ScriptType& type() const;
  template <class T>
  T As() const {
    const script::DomainScope scope(domain());
    return script::Crossing<T>::Take(slot());
  }

  // By C#'s Equals.
  bool Equals(const ScriptObject& other) const;
  script::Slot slot() const;

 private:
  struct Held;

  std::shared_ptr<const Held> held_;
};

// An exception of game code. what() has its class, message and stack. If it passes through the host
// back into game code, it is the original exception again.
class ScriptException : public Error {
 public:
  ScriptException(ScriptObject thrown, std::string message, std::string stack,
                  const std::string& fullText);

  const ScriptObject& thrown() const { return thrown_; }
  const std::string& message() const { return message_; }
  const std::string& stack() const { return stack_; }

 private:
  ScriptObject thrown_;
  std::string message_;
  std::string stack_;
};

class ScriptMethod {
 public:
  ScriptMethod() = default;
  ScriptMethod(ScriptDomain& domain, int number) : domain_(&domain), number_(number) {}

  explicit operator bool() const { return domain_ != nullptr; }

  // `instance` is ignored by a static method. Throws a ScriptException for what the method throws.
  template <class Result = ScriptObject, class... Args>
  Result Invoke(const ScriptObject& instance, const Args&... args) const {
    const script::DomainScope scope(domain());
    script::Slot slots[] = {instance.slot(), script::Crossing<Args>::Put(args)...};
    Enter(slots);
    if constexpr (!std::is_void_v<Result>) return script::Crossing<Result>::Take(slots[0]);
  }

 private:
  ScriptDomain& domain() const;
  void Enter(script::Slot* slots) const;

  ScriptDomain* domain_ = nullptr;
  int number_ = 0;
};

// A type in one domain. There is one of these for each, so they compare by address.
class ScriptType {
 public:
  explicit ScriptType(const script::Slot& type);
  ScriptType(const ScriptType&) = delete;
  ScriptType& operator=(const ScriptType&) = delete;

  ScriptDomain& domain() const { return type_.domain(); }
  const std::string& fullName() const { return fullName_; }
  // Whether the game's assembly declares it.
  bool interpreted() const { return interpreted_; }
  // The description of the host's class that it stands for. Throws unless that is a kind of `base`.
  const TypeInfo& RequireHostType(const TypeInfo& base) const;

  bool IsA(std::string_view baseFullName) const;
  // The full name of its first base outside the game's assembly, or else of its first such
  // interface, or else the empty text.
  std::string HostBaseName() const;

  // Among the methods that the game declares, inherited and private ones included; none when there
  // is no such method.
  ScriptMethod FindMethod(std::string_view name, int parameterCount) const;
  ScriptMethod FindStaticMethod(std::string_view name, int parameterCount) const;

  // A new instance whose constructor has not run. If the type derives from a class of the host,
  // `hostSide` is the object that the inherited members work on, and game code is given this
  // instance wherever the host names that object.
  ScriptObject Allocate(Object* hostSide = nullptr) const;
  // The same, with its constructor without parameters run.
  ScriptObject Instantiate(Object* hostSide = nullptr) const;

 private:
  ScriptMethod Find(std::string_view name, int parameterCount, bool staticOnly) const;

  ScriptObject type_;
  std::string fullName_;
  bool interpreted_;
  const TypeInfo* hostType_ = nullptr;
  mutable std::mutex foundMutex_;
  mutable std::map<std::pair<int, std::string>, ScriptMethod> found_;
};

}  // namespace engine
