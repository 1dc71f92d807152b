// What the render passes need to know of the running game. The host lies above this library, so it
// hands itself in through this interface.
#pragma once

#include "platform/base/math.h"

class HostView {
 public:
  // The player's place on the screen, from (0, 0) at the bottom left to (1, 1). Without a host it
  // is the centre.
  static engine::Vec2 PlayerOnScreen();
  // (1, 1) without a host.
  static engine::Vec2 UiScale();

  HostView(const HostView&) = delete;
  HostView& operator=(const HostView&) = delete;

 protected:
  HostView() = default;
  virtual ~HostView();

  // The passes ask this object from now on, until it is destroyed or another takes over.
  void ServeRenderPasses();

 private:
  virtual engine::Vec2 playerPosition() const = 0;
  virtual engine::Vec2 uiRootScale() const = 0;
};
