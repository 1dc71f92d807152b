// The one window of the process and its OpenGL ES context. At the start of each frame its events
// feed Input and report focus, pause and the request to quit.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/base/signal.h"

namespace engine {

struct WindowOptions {
  std::string title = "Tessary";
  // Draws without a display. Everything else, input included, works the same.
  bool headless = false;
};

class Window {
 public:
  // The longest side that a window, a picture or a texture may have, in pixels.
  static constexpr int kMaxSide = 16384;

  // Opens the window at the current size and makes its context current on this thread, until
  // the loop shuts down. Does nothing when it is open already.
  static void Open(const WindowOptions& options = {});
  // Without an open window scenes still run, but nothing is drawn and there is no input.
  static bool isOpen();
  static bool isHeadless();
  // Whether the environment names a display to open a window on.
  static bool DisplayExists();

  // The screen size in pixels; 720 x 1280 until it is set. Usable before the window opens.
  static int width();
  static int height();
  static Vec2 size();
  static void SetSize(int width, int height);

  // Whether the display may dim and sleep while the player is idle.
  static bool maySleep();
  static void SetMaySleep(bool maySleep);

  // When the user closes the window. A handler that sets `keepOpen` stops the quit, for instance to
  // ask about unsaved work; it quits itself once the user agrees. Without one the program quits.
  static inline Signal<bool&> onClose;

  // Forgets the presses and the typing that piled up while the program was waiting for a dialog.
  static void DropPendingInput();

  // Shows what has been drawn into the window's own framebuffer.
  static void SwapBuffers();
};

}  // namespace engine
