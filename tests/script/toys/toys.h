// Classes that exist only to be bound, one for each way of crossing the border.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/signal.h"
#include "platform/script/script_domain.h"

namespace toys {

enum class Mood { Calm, Wild = 7 };

struct Knob {
  float value = 0;
  engine::Vec3 axis{0};
};

// Shared between the two sides.
class Box {
 public:
  Box() { ++count; }
  Box(const Box&) = delete;
  virtual ~Box() { --count; }

  static inline int count = 0;
  static inline std::shared_ptr<Box> kept;

  std::string label;
  std::optional<int> weight;
  Mood mood = Mood::Calm;
  Knob knob;
  std::vector<std::string> names;
  std::map<std::string, engine::Vec2> places;
  engine::ScriptObject payload;
  std::function<int(int)> transform;
  std::function<void()> finished;
  engine::Signal<int> rang;
};

class Chest : public Box {};
class UnboundChest : public Chest {};

}  // namespace toys
