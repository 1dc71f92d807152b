// Cross-binding adaptors: the host classes through which a class of game code derives from a class
// of the host or implements one of its interfaces.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/script/script_object.h"

namespace engine {

// Stands for one instance of game code on the host's side.
class AdaptorObject {
 public:
  virtual ~AdaptorObject() = default;

  virtual const ScriptObject& ILInstance() const = 0;

  // The result of the instance's own ToString, or else the full name of its type.
  std::string ToString() const;
};

class CrossBindingAdaptor {
 public:
  virtual ~CrossBindingAdaptor() = default;

  // The full C# name of the class or interface.
  virtual std::string_view BaseType() const = 0;
  // The name of the adaptor objects' class, by which callback shapes know such instances.
  virtual std::string_view AdaptorType() const = 0;
  virtual std::unique_ptr<AdaptorObject> CreateAdaptor(ScriptDomain& domain,
                                                       ScriptObject instance) const = 0;
};

// What `await` leaves to be resumed. The domain resumes it on the main thread through the adaptor
// that is registered for this interface.
class AsyncStateMachine {
 public:
  static constexpr const char* kScriptType = "System.Runtime.CompilerServices.IAsyncStateMachine";

  virtual ~AsyncStateMachine() = default;

  virtual void MoveNext() = 0;
  virtual void SetStateMachine(const ScriptObject& machine) = 0;
};

}  // namespace engine
