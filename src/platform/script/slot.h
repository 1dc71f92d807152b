// One value on its way across the border between the host and game code. managed/slot.cs declares
// the same layout.
#pragma once

#include <cstdint>

namespace engine::script {

struct Peer;

enum class SlotKind : std::int32_t {
  Null,
  Bool,
  Integer,
  Float,
  Double,
  Text,
  Bytes,
  Vec2,
  Vec3,
  Vec4,
  Quat,
  Color,
  Rect,
  List,      // a row of slots
  Map,       // a row of slots: key, value, key, value...
  Host,      // an object of the host
  Callback,  // `integer` is the number of the method that invokes it
  Other,     // any other object of the game
};

// A slot must stay on the stack: the collector sees `reference` there and leaves its target in
// place. To keep a value for longer, make a ScriptObject of it.
struct Slot {
  void* reference = nullptr;
  SlotKind kind = SlotKind::Null;
  union {
    std::int64_t integer = 0;
    double number;
    float channels[4];
    Peer* peer;
  };
};
static_assert(sizeof(Slot) == 32);

}  // namespace engine::script
