// Pointer, wheel, keyboard and text input, as it stands in the current frame.
//
// Positions are screen pixels with the origin at the bottom left and y pointing up.
#pragma once

#include <span>
#include <string>

#include "platform/base/math.h"

namespace engine {

enum class PointerButton { Left, Right, Middle };

// Keys by their meaning in the current layout.
// clang-format off
enum class Key {
  None,
  Backspace, Tab, Enter, Escape, Space, Delete,
  Left, Right, Up, Down, Home, End, PageUp, PageDown,
  Shift, Control, Alt,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
};
// clang-format on

struct Modifiers {
  bool shift = false;
  // The shortcut key: Control, or Command on a Mac.
  bool control = false;
  bool alt = false;
};

struct InputEvent {
  enum class Kind {
    PointerMove,
    PointerDown,
    PointerUp,
    Wheel,
    KeyDown,  // Also sent, with `repeat` set, while the key is held.
    KeyUp,
    Text,         // `text` was typed, or committed by the input method.
    Composition,  // `text` replaces the input method's uncommitted text; empty ends it.
  };

  Kind kind = Kind::PointerMove;
  // When it happened, in seconds of the clock's real time. An event that waited in the queue while
  // a frame ran long happened before the frame that takes it.
  double time = 0;
  // Where the pointer was, for every kind.
  Vec2 position{0};
  PointerButton button = PointerButton::Left;
  // Notches; positive away from the user.
  float wheel = 0;
  Key key = Key::None;
  Modifiers modifiers;
  bool repeat = false;
  // UTF-8.
  std::string text;
};

class Input {
 public:
  // What happened since the previous frame, in order. A whole click can fall within one frame.
  static std::span<const InputEvent> events();

  static Vec2 pointerPosition();
  // The notches turned since the previous frame; positive away from the user.
  static float wheel();

  static bool IsHeld(PointerButton button);
  static bool IsHeld(Key key);
  // Whether it went down, or up, since the previous frame.
  static bool WasPressed(PointerButton button);
  static bool WasPressed(Key key);
  static bool WasReleased(PointerButton button);

  // Turns the input method on, with its candidate list beside `field` (screen pixels).
  // Text events arrive only between this call and EndTextEntry.
  static void BeginTextEntry(const Rect& field);
  static void EndTextEntry();

  // Puts an event into the window system's own queue, from where the next frame takes it like any
  // other. `position` counts for the three pointer kinds only.
  static void Inject(const InputEvent& event);
};

}  // namespace engine
