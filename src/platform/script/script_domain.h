// One load of the game's assembly on the embedded runtime, with static state of its own.
//
// Game code reaches the host only through what is registered here after the load: adaptors, value
// binders, callback shapes, convertors, redirections and, last, the bindings.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/script/cross_binding.h"
#include "platform/script/crossing.h"
#include "platform/script/script_object.h"

namespace engine {

namespace script {
class PeerTable;
namespace runtime {
struct Class;
struct Space;
}  // namespace runtime
}  // namespace script

class ScriptDomain {
 public:
  // A domain lives to the end of the process, because the game's components, callbacks, threads and
  // timers go on running in it after a newer one has taken over. One that never loads an assembly
  // costs next to nothing. `hostLibrary` is the generated library that game code is compiled with.
  static ScriptDomain& Create(std::string hostLibrary = BuiltHostLibrary());
  // managed/Tessary.Host.dll beside the program's folder.
  static std::string BuiltHostLibrary();
  // The domain whose code has called the host, or is about to be called.
  static ScriptDomain& Current();

  ScriptDomain(const ScriptDomain&) = delete;
  ScriptDomain& operator=(const ScriptDomain&) = delete;
  ~ScriptDomain();

  // Lets a debugger attach on this loopback port. Must come before the process's first load.
  void StartDebugService(int port);

  // Throws for bytes that are not a whole assembly. Symbols that are empty or do not belong to it
  // only cost the line numbers.
  void LoadAssembly(ByteView assembly, ByteView symbols = {});
  bool loaded() const { return loaded_; }

  // Null when neither the game nor the host has a type of that full name.
  const ScriptType* FindType(std::string_view fullName);

  // Calls a static method, found by name and number of arguments. Gives none when the type or the
  // method is missing; throws a ScriptException for what the method throws. Main thread only.
  template <class... Args>
  ScriptObject Invoke(std::string_view type, std::string_view method, const Args&... args) {
    const ScriptMethod entry = FindEntry(type, method, sizeof...(Args));
    return entry ? entry.Invoke({}, args...) : ScriptObject();
  }

  void RegisterAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor);
  // Lets a vector type cross by value inside callbacks, lists and `object`.
  template <class Vector>
  void RegisterValueBinder() {
    Support<void>("Values", "RegisterBinder", script::Crossing<Vector>::kType.name, sizeof(Vector));
  }
  // Lets callbacks of a shape be handed to the host: "(int, Vec3)", "(string) -> bool". In a shape,
  // a class of the game is called "interpreted", or by the type of the adaptor that carries it. The
  // shape "()" needs no registration.
  void RegisterShape(std::string_view shape);
  // Lets callbacks become a delegate type of the host. Invoking one that has another shape than
  // this raises an invalid-cast error.
  void RegisterConvertor(std::string_view hostDelegate, std::string_view shape);
  // Supplies the body of every redirected method "Class.Method" of the handler's signature.
  template <class Signature>
  void Redirect(std::string_view method, Signature* handler) {
    redirections_.push_back(
        {std::string(method), &typeid(Signature), reinterpret_cast<void (*)()>(handler)});
  }
  // Opens the program's bindings to game code, with the redirections made so far.
  void RegisterBindings();

  // An adaptor object for an instance of game code. Throws when no adaptor is registered for
  // Interface::kScriptType.
  template <class Interface>
  std::shared_ptr<Interface> Adapt(const ScriptObject& instance) {
    const std::shared_ptr<AdaptorObject> adaptor =
        AdaptorFor(Interface::kScriptType).CreateAdaptor(*this, instance);
    return {adaptor, &dynamic_cast<Interface&>(*adaptor)};
  }
  const CrossBindingAdaptor& AdaptorFor(std::string_view baseType) const;

  // The rest is for the script layer itself.

  // Calls a method of the hand-written part of the host's library, in managed/.
  template <class Result, class... Args>
  Result Support(std::string_view type, std::string_view method, const Args&... args) {
    return FindSupport(type, method).Invoke<Result>({}, args...);
  }
  ScriptMethod FindSupport(std::string_view type, std::string_view method);
  void Enter(int method, script::Slot* slots);
  const ScriptType& TypeIn(const script::Slot& type);
  script::PeerTable& peers() { return *peers_; }
  script::runtime::Class* slotClass() const { return slotClass_; }

 private:
  friend class script::DomainScope;

  struct Entry {
    std::string type;
    std::string method;
    std::size_t argumentCount;
    ScriptMethod found;
  };
  struct Redirection {
    std::string method;
    const std::type_info* signature;
    void (*handler)();
  };
  // Gives what the method throws.
  using Gate = void* (*)(int method, script::Slot* slots, void** escaped);

  explicit ScriptDomain(std::string hostLibrary);

  static bool CallHost(ScriptDomain* domain, int member, script::Slot* slots) noexcept;
  static void RequestResume(ScriptDomain* domain) noexcept;

  void Open();
  void ApplyRedirection(script::BoundMember& member) const;
  ScriptMethod FindEntry(std::string_view type, std::string_view method, std::size_t argumentCount);
  void ResumeAwaits();

  std::string hostLibrary_;
  bool loaded_ = false;
  script::runtime::Space* space_ = nullptr;
  script::runtime::Class* slotClass_ = nullptr;
  Gate gate_ = nullptr;
  std::unique_ptr<script::PeerTable> peers_;

  std::vector<script::BoundMember> members_;
  std::vector<Redirection> redirections_;
  std::vector<std::unique_ptr<CrossBindingAdaptor>> adaptors_;

  std::vector<Entry> entries_;  // a dozen or so
  std::mutex typesMutex_;
  std::unordered_map<std::int64_t, std::unique_ptr<ScriptType>> types_;
  std::mutex supportMutex_;
  std::map<std::pair<std::string_view, std::string_view>, ScriptMethod> support_;
};

namespace script {

// An interface with a kScriptType crosses as an adaptor object.
template <class Interface>
requires requires { Interface::kScriptType; }
struct Crossing<std::shared_ptr<Interface>> {
  static constexpr TypeRef kType{TypeRef::Form::Reference, Interface::kScriptType};

  static std::shared_ptr<Interface> Take(const Slot& slot) {
    if (slot.kind == SlotKind::Null) ThrowMismatch(slot, Interface::kScriptType);
    return ScriptDomain::Current().Adapt<Interface>(ScriptObject(slot));
  }
  static Slot Put(const std::shared_ptr<Interface>& adaptor) {
    return Crossing<ScriptObject>::Put(dynamic_cast<AdaptorObject&>(*adaptor).ILInstance());
  }
};

}  // namespace script
}  // namespace engine
