/*
 * Keeps values of game code alive on the host's side and asks managed support classes about their
 * types and methods. A ScriptObject swaps the raw reference of a slot for a strong root that its
 * copies share, and slot() turns the root back into a reference each time the value crosses again.
 * ScriptType and ScriptMethod build on that: a type holds its managed type as a ScriptObject,
 * takes its domain from it, and hands out methods as numbers that belong to that domain.
 */
#include "platform/script/script_object.h"

#include "platform/base/type_info.h"
#include "platform/script/bound_class.h"
#include "platform/script/peers.h"
#include "platform/script/runtime.h"
#include "platform/script/script_domain.h"

namespace engine {

using script::Slot;
using script::SlotKind;
namespace runtime = script::runtime;

struct ScriptObject::Held {
  // The domain is taken from the calling thread, so the slot's own domain must be current here. A
  // value without a reference, such as an integer, gets root 0, which stands for no root.
  explicit Held(const Slot& slot)
      : domain(ScriptDomain::Current()),
        value(slot),
        root(slot.reference ? runtime::NewStrongRoot(slot.reference) : 0) {
    value.reference = nullptr;
  }
  Held(const Held&) = delete;
  Held& operator=(const Held&) = delete;
  ~Held() {
    if (root != 0) runtime::FreeRoot(root);
  }

  ScriptDomain& domain;
  Slot value;  // without its reference, which the collector may move
  runtime::Root root;
};

// A Null slot leaves `held_` empty, so a null of game code and a default ScriptObject are the same
// thing.
ScriptObject::ScriptObject(const Slot& slot) {
  if (slot.kind != SlotKind::Null) held_ = std::make_shared<Held>(slot);
}

ScriptDomain& ScriptObject::domain() const {
  if (!held_) throw NullReferenceError("game code gave no value where one is needed");
  return held_->domain;
}

const ScriptType& ScriptObject::type() const {
  ScriptDomain& home = domain();
  // The answer is a raw slot, and a ScriptObject made from it takes the current domain, so `home`
  // has to stay current for the whole expression.
  const script::DomainScope scope(home);
  return home.TypeIn(home.Support<Slot>("Types", "Of", *this));
}

bool ScriptObject::Equals(const ScriptObject& other) const {
  // With either side empty, the pointers are equal only if both are.
  if (!held_ || !other.held_) return held_ == other.held_;
  return &domain() == &other.domain() && domain().Support<bool>("Types", "AreEqual", *this, other);
}

Slot ScriptObject::slot() const {
  if (!held_) return {};
  Slot slot = held_->value;
  if (held_->root != 0) slot.reference = runtime::TargetOf(held_->root);
  return slot;
}

ScriptException::ScriptException(ScriptObject thrown, std::string message, std::string stack,
                                 const std::string& fullText)
    : Error(fullText),
      thrown_(std::move(thrown)),
      message_(std::move(message)),
      stack_(std::move(stack)) {}

ScriptDomain& ScriptMethod::domain() const {
  if (!domain_) throw NullReferenceError("call of a method that game code does not have");
  return *domain_;
}

// Uses `domain_` unchecked: Invoke has already called domain(), which throws for an empty method.
void ScriptMethod::Enter(Slot* slots) const { domain_->Enter(number_, slots); }

// The order of the fields matters: domain() reads `type_`, so that is set first, and a Null slot
// throws here. The body then looks up the finished `fullName_`.
ScriptType::ScriptType(const Slot& type)
    : type_(type),
      fullName_(domain().Support<std::string>("Types", "FullName", type_)),
      interpreted_(domain().Support<bool>("Types", "IsInterpreted", type_)) {
  // A type of the game keeps a null `hostType_`, even if a bound class has the same name.
  if (interpreted_) return;
  if (const script::BoundClass* bound = script::BindingList::All().Find(fullName_)) {
    hostType_ = bound->description;
  }
}

const TypeInfo& ScriptType::RequireHostType(const TypeInfo& base) const {
  if (hostType_ && hostType_->IsA(base)) return *hostType_;
  throw InvalidCastError("{} is not a kind of the host's {}", fullName_, base.name());
}

bool ScriptType::IsA(std::string_view baseFullName) const {
  return domain().Support<bool>("Types", "IsA", type_, baseFullName);
}

std::string ScriptType::HostBaseName() const {
  return domain().Support<std::string>("Types", "HostBase", type_);
}

ScriptMethod ScriptType::FindMethod(std::string_view name, int parameterCount) const {
  const std::scoped_lock lock(foundMutex_);
  const auto [entry, added] = found_.try_emplace({parameterCount, std::string(name)});
  // A search that finds nothing is remembered too, as an empty method.
  if (added) entry->second = Find(name, parameterCount, false);
  return entry->second;
}

ScriptMethod ScriptType::FindStaticMethod(std::string_view name, int parameterCount) const {
  return Find(name, parameterCount, true);
}

ScriptMethod ScriptType::Find(std::string_view name, int parameterCount, bool staticOnly) const {
  const int number =
      domain().Support<int>("Methods", "Find", type_, name, parameterCount, staticOnly);
  // Numbers start at 0, so only a negative one means that there is no such method.
  return number < 0 ? ScriptMethod() : ScriptMethod(domain(), number);
}

ScriptObject ScriptType::Allocate(Object* hostSide) const {
  const script::DomainScope scope(domain());
  Slot instance = domain().Support<Slot>("Types", "Allocate", type_);
  // Only an instance of kind Host has a place for a host object; for other types `hostSide` is
  // ignored.
  if (hostSide && instance.kind == SlotKind::Host) {
    instance = script::Attach(instance, script::ReferTo(hostSide));
  }
  return ScriptObject(instance);
}

ScriptObject ScriptType::Instantiate(Object* hostSide) const {
  // The host side is attached before the constructor runs, so the constructor can already use
  // inherited members.
  ScriptObject instance = Allocate(hostSide);
  domain().Support<void>("Types", "Construct", instance);
  return instance;
}

}  // namespace engine
