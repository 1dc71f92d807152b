#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

enum class Stage { Begin, Stay, End };

using PairKey = std::tuple<const Collider*, const Collider*, bool>;

PairKey KeyOf(const Touch& touch) {
  const Collider* first = touch.sides[0].collider.get();
  const Collider* second = touch.sides[1].collider.get();
  if (std::less<>()(second, first)) std::swap(first, second);
  return {first, second, touch.trigger};
}

std::set<PairKey> KeysOf(const std::vector<Touch>& touches) {
  std::set<PairKey> keys;
  for (const Touch& touch : touches) keys.insert(KeyOf(touch));
  return keys;
}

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
    const Collision collision{touch.sides[1 - own].collider, side.collider, touch.point,
                              own == 0 ? -touch.normal : touch.normal};
    const Handle<SceneObject> object = side.collider->object();
    TellObject(*object, stage, touch.trigger, collision);
    if (side.carrier && side.carrier != object)
      TellObject(*side.carrier, stage, touch.trigger, collision);
  }
}

}  // namespace

template <class Predicate>
void ContactTracker::EndWhere(const Predicate& ended) {
  const auto first = std::stable_partition(current_.begin(), current_.end(), std::not_fn(ended));
  const std::vector<Touch> parted(first, current_.end());
  current_.erase(first, current_.end());
  for (const Touch& touch : parted) Report(touch, Stage::End);
}

void ContactTracker::Update(const std::vector<Touch>& touching) {
  std::set<PairKey> unreported = KeysOf(touching);
  EndWhere([&](const Touch& touch) { return !unreported.contains(KeyOf(touch)); });
  for (const Touch& touch : touching) {
    const PairKey key = KeyOf(touch);
    if (!unreported.erase(key) || !BothEnabled(touch)) continue;
    const auto known = std::find_if(current_.begin(), current_.end(),
                                    [&key](const Touch& each) { return KeyOf(each) == key; });
    const Stage stage = known == current_.end() ? Stage::Begin : Stage::Stay;
    (stage == Stage::Begin ? current_.emplace_back() : *known) = touch;
    Report(touch, stage);
  }
}

void ContactTracker::Release(const Collider& collider) {
  EndWhere([&collider](const Touch& touch) {
    return touch.sides[0].collider == &collider || touch.sides[1].collider == &collider;
  });
}

}  // namespace engine
