/*
 * Runs command buffers through one shared Executor and presents the finished screen. The
 * executor's target, temporaries and scopes carry over from one buffer to the next, until
 * EndCamera releases and resets them. A command that throws an Error is logged and the rest of its
 * buffer still runs. EndFrame is registered for the Present phase, where it shows the screen and
 * then does the pool and GL object upkeep.
 */
#include "platform/gfx/device.h"

#include <utility>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/gfx/executor.h"
#include "platform/gfx/gl.h"
#include "platform/gfx/target_pool.h"
#include "platform/scene/loop.h"
#include "platform/system/window.h"

namespace engine {
namespace {

Executor executor;
std::function<void(const CommandBuffer&)> bufferObserver;

// GL keeps an error until it is asked for, so `during` tells where the check was made, not which
// call failed.
void ReportGlError(std::string_view during) {
  const GLenum error = glGetError();
  if (error == GL_NO_ERROR) return;
  ++deviceCounters.glErrors;
  LogError("GL error {:#x} during {}", error, during);
}

// Names a buffer, and the scopes that are open, for an error message.
std::string PlaceOf(const CommandBuffer& buffer) {
  // A buffer "Main" inside the scope "Shadows" gives "Main / Shadows". The scopes are the
  // executor's, so one left open by an earlier buffer of the same camera shows up too.
  std::string place = buffer.name().empty() ? "command buffer" : buffer.name();
  for (const std::string& scope : executor.scopes()) place += " / " + scope;
  return place;
}

void ShowScreen() {
  RenderTexture& screen = *Device::screen();
  // The screen stays bound for reading while framebuffer 0, the window, becomes the one drawn
  // into.
  screen.BindAsTarget(false);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, screen.width(), screen.height(), 0, 0, screen.width(), screen.height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  Window::SwapBuffers();
}

const FrameSystem kEndFrame(Phase::Present, Device::EndFrame);

}  // namespace

void Device::Execute(const CommandBuffer& buffer) {
  if (!Window::isOpen()) throw Error("cannot run {}: no window is open", PlaceOf(buffer));
  if (bufferObserver) bufferObserver(buffer);
  for (const Command& command : buffer.commands()) {
    // The try is inside the loop so that a failure costs one command only. A failed SetTarget
    // leaves the previous target current for the draws after it.
    try {
      executor.Run(command);
    } catch (const Error& error) {
      LogError("{}: {}: {}", PlaceOf(buffer), ToText(command), error.what());
    }
  }
  ReportGlError(buffer.name());
}

const std::shared_ptr<RenderTexture>& Device::screen() {
  static std::shared_ptr<RenderTexture> screen;
  // The result refers to this static pointer, so a caller that needs the same texture across a
  // resize must copy the pointer.
  if (!screen || screen->size() != Window::size()) {
    screen = std::make_shared<RenderTexture>(
        TargetDescriptor{Window::width(), Window::height(), Format::Default, 24, Filter::Bilinear});
  }
  return screen;
}

Image Device::Screenshot() {
  Image image = screen()->Read();
  for (Pixel& pixel : image.pixels()) pixel.a = 255;
  return image;
}

void Device::BeginCamera(std::shared_ptr<RenderTexture> target) {
  executor.SetCamera(std::move(target));
}

void Device::EndCamera() {
  // This does not check whether a released texture is still the current target; the SetCamera call
  // after it drops that target and clears the scopes.
  executor.ReleaseTemporaries();
  executor.SetCamera(nullptr);
}

void Device::EndFrame() {
  if (!Window::isOpen()) return;
  // Without a swap to hold it back, a headless run would queue up frames without limit.
  Window::isHeadless() ? glFinish() : ShowScreen();
  TargetPool::EndFrame();
  GlObject::DeleteAbandoned();
  ReportGlError("the end of the frame");
}

void Device::Finish() {
  if (Window::isOpen()) glFinish();
}

DeviceStats Device::stats() {
  if (Window::isOpen()) GlObject::DeleteAbandoned();
  DeviceStats stats = deviceCounters;
  // Not a running counter: it is read from the executor and set on the copy only.
  stats.temporariesHeld = static_cast<std::int64_t>(executor.temporariesHeld());
  return stats;
}

void Device::SetObserver(std::function<void(const CommandBuffer&)> observer) {
  bufferObserver = std::move(observer);
}

}  // namespace engine
