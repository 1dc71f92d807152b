// The peers of one domain, by the identity of their objects.
#pragma once

#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/script/peers.h"
#include "platform/script/runtime.h"

namespace engine::script {

class PeerTable {
 public:
  // An object and its first member have one address, so the root of its classes tells them apart.
  struct Identity {
    const void* address;
    const BoundClass* root;

    bool operator==(const Identity&) const = default;
  };

  explicit PeerTable(runtime::Library* hostLibrary);

  // Creates the instance unless `instance` is given or the object has one.
  Slot Tie(HostReference reference, void* instance = nullptr);
  // An array with the instance of each object that has one which keeps it alive; otherwise null.
  void* FindAll(const BoundClass& type, std::span<void* const> addresses);
  // An empty array for instances of the type.
  void* NewArray(const BoundClass& type, std::size_t count);
  void Forget(const Peer& peer);

  // Lets every call into the host notice cheaply that ReleaseQueued has work.
  static inline std::atomic<bool> releasesQueued = false;

 private:
  struct Hash {
    std::size_t operator()(const Identity& identity) const noexcept {
      return std::hash<const void*>()(identity.address);
    }
  };

  Slot FindInstance(const Identity& identity, std::shared_ptr<void>& keeper);
  runtime::Class* ClassOf(const BoundClass& bound);

  runtime::Library* library_;
  std::size_t peerOffset_;
  std::mutex mutex_;
  std::vector<runtime::Class*> classes_;  // by BoundClass::index
  std::unordered_map<Identity, Peer*, Hash> peers_;
};

}  // namespace engine::script
