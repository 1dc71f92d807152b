/*
 * Compares the pairs that touch after a step with those that touched before, and tells the
 * listeners on both sides what changed. Update ends the missing pairs first, then begins or
 * continues the others; Release ends one collider's pairs outside that rhythm. Both go through
 * EndWhere, and the map is brought up to date before each report, because a listener may call back
 * into Release.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <set>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

enum class Stage { Begin, Stay, End };

// Asked just before each report, since a listener told earlier in the same update may have
// disabled or destroyed either side.
bool BothEnabled(const Touch& touch) {
  return std::all_of(touch.sides.begin(), touch.sides.end(), [](const Touch::Side& side) {
    return side.collider && side.collider->running();
  });
}

void Tell(ContactListener& listener, Stage stage, bool trigger, const Collision& collision) {
  switch (stage) {
    case Stage::Begin:
      return trigger ? listener.OnTriggerBegin(*collision.other)
                     : listener.OnCollisionBegin(collision);
    case Stage::Stay:
      return trigger ? listener.OnTriggerStay(*collision.other)
                     : listener.OnCollisionStay(collision);
    case Stage::End:
      return trigger ? listener.OnTriggerEnd(*collision.other) : listener.OnCollisionEnd(collision);
  }
}

void TellObject(SceneObject& object, Stage stage, bool trigger, const Collision& collision) {
  for (SceneComponent* component : object.components()) {
    auto* listener = dynamic_cast<ContactListener*>(component);
    if (listener && component->running() && collision.other)
      Guarded([&] { Tell(*listener, stage, trigger, collision); });
  }
}

void Report(const Touch& touch, Stage stage) {
  for (const int own : {0, 1}) {
    const Touch::Side& side = touch.sides[own];
    if (!side.collider) continue;
    // The stored normal runs from side 0 to side 1. With (1, 0), side 0 is told (-1, 0) and side 1
    // is told (1, 0), so each sees it pointing at itself.
    const Collision collision{touch.sides[1 - own].collider, side.collider, touch.point,
                              own == 0 ? -touch.normal : touch.normal};
    const Handle<SceneObject> object = side.collider->object();
    TellObject(*object, stage, touch.trigger, collision);
    // A collider on the body's own object has that object as its carrier, which must not be told
    // twice.
    if (side.carrier && side.carrier != object)
      TellObject(*side.carrier, stage, touch.trigger, collision);
  }
}

}  // namespace

Touch::Pair Touch::pair() const {
  const Collider* first = sides[0].collider.get();
  const Collider* second = sides[1].collider.get();
  // Ordering by address gives A-B and B-A the same key.
  if (std::less<>()(second, first)) std::swap(first, second);
  return {first, second, trigger};
}

template <class Predicate>
void ContactTracker::EndWhere(const Predicate& ended) {
  std::map<std::uint64_t, Touch> parted;
  for (auto entry = current_.begin(); entry != current_.end();) {
    const auto& [touch, serial] = entry->second;
    const bool over = ended(touch);
    if (over) parted.emplace(serial, touch);
    entry = over ? current_.erase(entry) : std::next(entry);
  }
  for (const auto& [serial, touch] : parted) Report(touch, Stage::End);
}

void ContactTracker::Update(const std::vector<Touch>& touching) {
  std::set<Touch::Pair> unreported;
  for (const Touch& touch : touching) unreported.insert(touch.pair());
  EndWhere([&](const Touch& touch) { return !unreported.contains(touch.pair()); });
  for (const Touch& touch : touching) {
    // Only the first touch of a pair finds it in `unreported`: a pair listed three times is
    // reported once, with the first one's point and normal.
    if (!BothEnabled(touch) || !unreported.erase(touch.pair())) continue;
    const auto [entry, isNew] = current_.try_emplace(touch.pair());
    if (isNew) entry->second.serial = ++begun_;
    // Kept so that a later End can report the last known point and normal.
    entry->second.touch = touch;
    Report(touch, isNew ? Stage::Begin : Stage::Stay);
  }
}

void ContactTracker::Release(const Collider& collider) {
  EndWhere([&collider](const Touch& touch) {
    return touch.sides[0].collider == &collider || touch.sides[1].collider == &collider;
  });
}

}  // namespace engine
