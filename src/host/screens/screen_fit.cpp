#include "host/screens/screen_fit.h"

#include <algorithm>

#include "platform/system/window.h"

using namespace engine;

namespace {

constexpr float kDesignWidth = 720;
constexpr float kDesignHeight = 1280;

}  // namespace

float ScreenHeight() {
  const float aspect = Window::size().x / Window::size().y;
  return std::max(kDesignWidth / aspect, kDesignHeight);
}

void FitBackground(Transform& background) {
  const float scale = ScreenHeight() / kDesignHeight;
  background.SetLocalScale({scale, scale, 1});
}
