// Turns what touches in each step into begin, stay and end events. Internal to this folder.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "platform/physics/contacts.h"

namespace engine {

struct Touch {
  // The same for all touches of two colliders, whichever way round.
  using Pair = std::tuple<const Collider*, const Collider*, bool>;

  struct Side {
    Handle<Collider> collider;
    // The object of the collider's body; its own when it has none.
    Handle<SceneObject> carrier;
  };

  Pair pair() const;

  std::array<Side, 2> sides;
  bool trigger = false;
  Vec2 point{0};
  // From the first side to the second.
  Vec2 normal{0};
};

class ContactTracker {
 public:
  // `touching` may list a pair of colliders many times, once for each pair of their pieces.
  void Update(const std::vector<Touch>& touching);
  // Ends the contacts of a collider at once, while listeners can still look at it.
  void Release(const Collider& collider);

 private:
  // Listeners may disable and destroy colliders, so an entry leaves before its end is reported.
  template <class Predicate>
  void EndWhere(const Predicate& ended);

  struct Contact {
    Touch touch;
    // Contacts that end together are reported in the order in which they began.
    std::uint64_t serial = 0;
  };

  std::map<Touch::Pair, Contact> current_;
  std::uint64_t begun_ = 0;
};

}  // namespace engine
