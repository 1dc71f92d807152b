#include "platform/script/peers.h"

#include <cstring>
#include <utility>

#include "platform/assets/asset.h"
#include "platform/base/main_thread.h"
#include "platform/base/text.h"
#include "platform/script/peer_table.h"
#include "platform/script/script_domain.h"
#include "platform/script/script_object.h"

namespace engine::script {

struct Peer {
  bool alive() const { return !guarded || guard; }

  void* address;  // as `type`
  const BoundClass* type;
  bool guarded;
  Handle<Object> guard;
  std::shared_ptr<void> keeper;
  runtime::Root instance;  // weak
  PeerTable* table;
  PeerTable::Identity identity;
};

namespace {

struct ReleaseQueue {
  std::mutex mutex;
  std::vector<Peer*> peers;
  std::atomic<bool> posted = false;
};

// Never destroyed: the collector's thread runs to the end of the process.
ReleaseQueue& Releases() {
  static ReleaseQueue& queue = *new ReleaseQueue;
  return queue;
}

PeerTable::Identity IdentityOf(void* address, const BoundClass* type) {
  for (; type->base; type = type->base) address = type->toBase(address);
  return {address, type};
}

void DescendToMostDerived(void*& address, const BoundClass*& type) {
  for (const BoundClass* derived : type->derived) {
    void* asDerived = derived->fromBase ? derived->fromBase(address) : nullptr;
    if (!asDerived) continue;
    address = asDerived;
    type = derived;
    return DescendToMostDerived(address, type);
  }
}

Slot HostSlot(void* instance, Peer* peer) {
  Slot slot{instance, SlotKind::Host};
  slot.peer = peer;
  return slot;
}

[[noreturn]] void ThrowUnusable(const Slot& slot, const TypeKey& key) {
  const std::string& wanted = key.Require().name;
  if (slot.kind == SlotKind::Null) throw NullReferenceError("{} must not be null", wanted);
  if (slot.kind != SlotKind::Host) throw InvalidCastError("the value is not a {}", wanted);
  if (!slot.peer) {
    throw NullReferenceError("this {} was not made by the host; components come from AddComponent",
                             wanted);
  }
  const std::string& found = slot.peer->type->name;
  if (!slot.peer->alive()) throw DestroyedObjectError("this {} has been destroyed", found);
  throw InvalidCastError("a {} is not a {}", found, wanted);
}

}  // namespace

PeerTable::PeerTable(runtime::Library* hostLibrary)
    : library_(hostLibrary),
      peerOffset_(runtime::FieldOffset(
          runtime::FindClass(hostLibrary, "Tessary.Engine", "HostObject"), "peer")),
      classes_(BindingList::All().classes.size()) {}

Slot PeerTable::Tie(HostReference reference, void* instance) {
  if (!reference.address || (reference.guard && !reference.guard->alive())) return {};
  const BoundClass* type = &reference.key->Require();
  const Identity identity = IdentityOf(reference.address, type);

  const std::scoped_lock lock(mutex_);
  if (!instance) {
    if (const Slot known = FindInstance(identity, reference.keeper); known.reference) return known;
  }
  DescendToMostDerived(reference.address, type);
  if (!instance) instance = runtime::NewObject(ClassOf(*type));
  // The instance owns its peer, and gives it to QueueRelease when it is collected.
  auto* peer = new Peer{.address = reference.address,
                        .type = type,
                        .guarded = reference.guard != nullptr,
                        .guard = reference.guard,
                        .keeper = std::move(reference.keeper),
                        .instance = runtime::NewWeakRoot(instance),
                        .table = this,
                        .identity = identity};
  const auto number = reinterpret_cast<std::int64_t>(peer);
  std::memcpy(static_cast<std::byte*>(instance) + peerOffset_, &number, sizeof number);
  peers_[identity] = peer;
  return HostSlot(instance, peer);
}

// An entry may be left from a destroyed object at the same address, or from a collected instance.
Slot PeerTable::FindInstance(const Identity& identity, std::shared_ptr<void>& keeper) {
  const auto entry = peers_.find(identity);
  if (entry == peers_.end() || !entry->second->alive()) return {};
  Peer* peer = entry->second;
  void* instance = runtime::TargetOf(peer->instance);
  if (instance && !peer->keeper) peer->keeper = std::move(keeper);
  return HostSlot(instance, peer);
}

// Only instances that keep their objects alive: a row of them is trusted by address (WrapAllFrom).
void* PeerTable::FindAll(const BoundClass& type, std::span<void* const> addresses) {
  const std::scoped_lock lock(mutex_);
  void* array = runtime::NewArray(ClassOf(type), addresses.size());
  const std::span<void*> instances = runtime::ViewObjects(array);
  for (std::size_t i = 0; i < addresses.size(); ++i) {
    const auto entry = peers_.find(IdentityOf(addresses[i], &type));
    if (entry == peers_.end() || !entry->second->keeper || !entry->second->alive()) continue;
    runtime::StoreObject(instances[i], runtime::TargetOf(entry->second->instance));
  }
  return array;
}

void* PeerTable::NewArray(const BoundClass& type, std::size_t count) {
  const std::scoped_lock lock(mutex_);
  return runtime::NewArray(ClassOf(type), count);
}

runtime::Class* PeerTable::ClassOf(const BoundClass& bound) {
  runtime::Class*& type = classes_[bound.index];
  if (!type) type = runtime::FindClass(library_, bound.nameSpace, ReplaceAll(bound.name, ".", "/"));
  return type;
}

void PeerTable::Forget(const Peer& peer) {
  const std::scoped_lock lock(mutex_);
  const auto entry = peers_.find(peer.identity);
  if (entry != peers_.end() && entry->second == &peer) peers_.erase(entry);
}

HostReference ReferTo(const Object* object) {
  auto* address = const_cast<Object*>(object);
  const bool isAsset = dynamic_cast<const Asset*>(object) != nullptr;
  return {address, &typeKey<Object>, isAsset ? address->weak_from_this().lock() : nullptr, address};
}

Slot Wrap(HostReference reference) {
  return ScriptDomain::Current().peers().Tie(std::move(reference));
}

Slot WrapPart(void* address, const TypeKey& key, const Slot& owner) {
  if (owner.kind != SlotKind::Host) return Wrap({address, &key});
  if (!owner.peer->alive()) return {};
  return Wrap({address, &key, owner.peer->keeper, owner.peer->guard.get()});
}

Slot WrapAll(const TypeKey& key, std::span<void* const> addresses,
             FunctionRef<HostReference(std::size_t)> referTo) {
  void* array = ScriptDomain::Current().peers().FindAll(key.Require(), addresses);
  const std::span<void*> instances = runtime::ViewObjects(array);
  for (std::size_t i = 0; i < instances.size(); ++i) {
    if (!instances[i]) runtime::StoreObject(instances[i], Wrap(referTo(i)).reference);
  }
  return {array, SlotKind::Other};
}

Slot FindAll(const TypeKey& key, std::span<void* const> addresses) {
  return {ScriptDomain::Current().peers().FindAll(key.Require(), addresses), SlotKind::Other};
}

Slot WrapAllFrom(const FoundInstances& found,
                 FunctionRef<std::optional<std::size_t>(std::size_t)> placeOf, const TypeKey& key,
                 std::span<void* const> addresses,
                 FunctionRef<HostReference(std::size_t)> referTo) {
  ScriptDomain& domain = ScriptDomain::Current();
  if (!found.instances || &found.instances.domain() != &domain) {
    return WrapAll(key, addresses, referTo);
  }
  void* array = domain.peers().NewArray(key.Require(), addresses.size());
  const std::span<void*> instances = runtime::ViewObjects(array);
  // The row is viewed after this allocation and used up before the next: either may move it.
  const std::span<void* const> kept = runtime::ViewObjects(found.instances.slot().reference);
  if (kept.size() != found.addresses.size())
    throw Error("the instances found and their objects differ in number");
  std::vector<std::size_t> missing;
  for (std::size_t i = 0; i < instances.size(); ++i) {
    const std::optional<std::size_t> place = placeOf(i);
    // The same address is the same object because each instance in `found` keeps its object
    // alive (see FindAll); otherwise another object could stand at that address by now.
    const bool fits = place && *place < kept.size() && found.addresses[*place] == addresses[i];
    if (fits && kept[*place]) {
      runtime::StoreObject(instances[i], kept[*place]);
    } else {
      missing.push_back(i);
    }
  }
  for (const std::size_t i : missing)
    runtime::StoreObject(instances[i], Wrap(referTo(i)).reference);
  return {array, SlotKind::Other};
}

Slot Attach(const Slot& instance, HostReference reference) {
  return ScriptDomain::Current().peers().Tie(std::move(reference), instance.reference);
}

bool IsAlive(const Slot& slot) {
  return slot.kind == SlotKind::Host && slot.peer && slot.peer->alive();
}

void* Unwrap(const Slot& slot, const TypeKey& key) {
  if (!IsAlive(slot)) ThrowUnusable(slot, key);
  void* address = slot.peer->address;
  for (const BoundClass* type = slot.peer->type; type != key.bound; type = type->base) {
    if (!type->base) ThrowUnusable(slot, key);
    address = type->toBase(address);
  }
  return address;
}

std::shared_ptr<void> UnwrapShared(const Slot& slot, const TypeKey& key) {
  if (slot.kind == SlotKind::Null) return nullptr;
  void* address = Unwrap(slot, key);
  if (!slot.peer->keeper) throw Error("this {} cannot be shared", slot.peer->type->name);
  return {slot.peer->keeper, address};
}

void QueueRelease(Peer* peer) {
  ReleaseQueue& queue = Releases();
  const std::scoped_lock lock(queue.mutex);
  queue.peers.push_back(peer);
  PeerTable::releasesQueued = true;
  if (queue.posted.exchange(true)) return;
  MainThread::Post([&queue] {
    queue.posted = false;
    ReleaseQueued();
  });
}

void ReleaseQueued() {
  std::vector<Peer*> released;
  {
    const std::scoped_lock lock(Releases().mutex);
    released.swap(Releases().peers);
    PeerTable::releasesQueued = false;
  }
  for (Peer* peer : released) {
    peer->table->Forget(*peer);
    runtime::FreeRoot(peer->instance);
    delete peer;
  }
}

}  // namespace engine::script
