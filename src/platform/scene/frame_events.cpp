/*
 * Keeps one list of components per event and walks it to deliver that event. Join queues a
 * component that has not started yet; StartNewcomers then subscribes it to the lists and calls
 * OnStart. Each component stores its index in every list in eventSlots_, so leaving needs no
 * search, and only CloseGaps changes an index while it is in use.
 */
#include "platform/scene/frame_events.h"

#include "platform/base/log.h"
#include "platform/scene/scene_component.h"

namespace engine {
namespace {

// Negative values of eventSlots_; from 0 up it is an index into the event's list.
constexpr int kUnlisted = -1;
constexpr int kDeclined = -2;

// A component that leaves only empties its slot, so a list can change while it is being walked.
struct EventList {
  std::vector<SceneComponent*> components;
  bool hasGaps = false;
};

struct State {
  std::array<EventList, FrameEvents::kEventCount> lists;
  std::vector<Handle<SceneComponent>> newcomers;
};

State& Lists() {
  static State& state = *new State;
  return state;
}

template <class Handler>
void Walk(const std::vector<SceneComponent*>& components, Handler handler) {
  // The count is taken once, so a component subscribed during the walk waits for the next one.
  // Indexing, unlike an iterator, survives the vector growing.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {
    if (SceneComponent* component = components[i]) Guarded([&] { handler(*component); });
  }
}

}  // namespace

void FrameEvents::Join(SceneComponent& component) {
  if (component.stage_ == SceneComponent::Stage::Started) {
    Subscribe(component);
  } else {
    Lists().newcomers.emplace_back(component);
  }
}

void FrameEvents::Leave(SceneComponent& component) {
  for (const Event event : {kPhysicsStep, kUpdate, kLateUpdate}) Unsubscribe(component, event);
}

void FrameEvents::Decline(SceneComponent& component, Event event) {
  // Unsubscribe leaves kUnlisted behind, so the mark for declined has to come after it.
  Unsubscribe(component, event);
  component.eventSlots_[event] = kDeclined;
}

void FrameEvents::StartNewcomers() {
  while (!Lists().newcomers.empty()) {
    for (const Handle<SceneComponent>& handle : std::exchange(Lists().newcomers, {})) {
      SceneComponent* component = handle.get();
      // Leave does not touch the queue, so a component that stopped while waiting is dropped here.
      if (!component || !component->running_) continue;
      // A component that joined twice before its start is queued twice, and must get OnStart once.
      if (component->stage_ == SceneComponent::Stage::Started) continue;
      component->stage_ = SceneComponent::Stage::Started;
      // Comes before OnStart, so that a Leave from within that handler finds slots to empty.
      Subscribe(*component);
      Guarded([&] { component->OnStart(); });
    }
  }
}

void FrameEvents::Send(Event event) {
  StartNewcomers();
  CloseGaps(event);
  const std::vector<SceneComponent*>& components = Lists().lists[event].components;
  if (event == kPhysicsStep) {
    Walk(components, [](SceneComponent& component) { component.OnPhysicsStep(); });
  } else if (event == kUpdate) {
    Walk(components, [](SceneComponent& component) { component.OnUpdate(); });
  } else {
    Walk(components, [](SceneComponent& component) { component.OnLateUpdate(); });
  }
}

void FrameEvents::Subscribe(SceneComponent& component) {
  for (int event = 0; event < kEventCount; ++event) {
    // Passes over events that are listed already as well as declined ones.
    if (component.eventSlots_[event] != kUnlisted) continue;
    std::vector<SceneComponent*>& components = Lists().lists[event].components;
    component.eventSlots_[event] = static_cast<int>(components.size());
    components.push_back(&component);
  }
}

void FrameEvents::Unsubscribe(SceneComponent& component, Event event) {
  if (component.eventSlots_[event] < 0) return;
  EventList& list = Lists().lists[event];
  list.components[std::exchange(component.eventSlots_[event], kUnlisted)] = nullptr;
  list.hasGaps = true;
}

void FrameEvents::CloseGaps(Event event) {
  EventList& list = Lists().lists[event];
  if (!std::exchange(list.hasGaps, false)) return;
  std::erase(list.components, nullptr);
  // With A, null, C the list becomes A, C, and C's index has to go from 2 to 1, or a later
  // Unsubscribe would empty the wrong slot.
  int slot = 0;
  for (SceneComponent* component : list.components) component->eventSlots_[event] = slot++;
}

}  // namespace engine
