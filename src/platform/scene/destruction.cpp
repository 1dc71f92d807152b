/*
 * Queues what is to be destroyed later, and separately owns what has been destroyed until
 * FreeBuried releases it.
 */
#include "platform/scene/destruction.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace engine::Destruction {
namespace {

struct Doomed {
  Handle<SceneObject> object;
  Handle<SceneComponent> component;
};

struct State {
  std::vector<Doomed> deferred;
  std::vector<std::unique_ptr<Object>> buried;
};

// Never deleted, so it can still be used while static objects are torn down at exit.
State& Pending() {
  static State& state = *new State;
  return state;
}

}  // namespace

void Defer(SceneObject& object) { Pending().deferred.push_back({object, nullptr}); }
void Defer(SceneComponent& component) { Pending().deferred.push_back({nullptr, component}); }

void RunDeferred() {
  while (!Pending().deferred.empty()) {
    // The batch is moved out first: a handler may defer more, which would otherwise grow the
    // vector under this loop. The additions get the next round.
    for (const Doomed& doomed : std::exchange(Pending().deferred, {})) {
      if (doomed.object) doomed.object->DestroyNow();
      if (doomed.component) Guarded([&] { doomed.component->DestroyNow(); });
    }
  }
}

void Bury(std::unique_ptr<Object> destroyed) { Pending().buried.push_back(std::move(destroyed)); }

void FreeBuried() {
  // Freeing a component may free a template, which buries its objects in turn.
  while (!Pending().buried.empty()) std::exchange(Pending().buried, {});
}

}  // namespace engine::Destruction
