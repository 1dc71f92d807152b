// The OpenGL ES device: runs command buffers and shows the result. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/gfx/command_buffer.h"

namespace engine {

// Counted from the start of the process, apart from the two that say otherwise.
struct DeviceStats {
  // Meshes and blits, one for each pass.
  std::int64_t drawCalls = 0;
  std::int64_t meshUploads = 0;
  std::int64_t shaderCompiles = 0;
  std::int64_t shaderFailures = 0;
  std::int64_t glErrors = 0;
  std::int64_t glObjectsCreated = 0;
  // At this moment.
  std::int64_t glObjectsAlive = 0;
  // Named temporary targets that are taken at this moment.
  std::int64_t temporariesHeld = 0;
};

class Device {
 public:
  // Runs the commands at once. One that cannot run, such as a blit from a target that nobody took,
  // is logged with the buffer's name and skipped. Throws when no window is open.
  static void Execute(const CommandBuffer& buffer);

  // What the window shows: a render texture of the window's size, with depth. A resize replaces
  // it.
  static const std::shared_ptr<RenderTexture>& screen();
  // The screen as the window shows it: opaque, whatever alpha was drawn.
  static Image Screenshot();

  // Makes `target` the current target and the meaning of TargetId::Camera(); its depth buffer is
  // what blits sample as "_SceneDepth".
  static void BeginCamera(std::shared_ptr<RenderTexture> target);
  // Releases the temporary targets that are still held, and goes back to the screen.
  static void EndCamera();

  // Shows the screen in the window, frees idle textures and reports GL errors. The frame loop
  // calls it after the cameras have drawn.
  static void EndFrame();
  // Waits until the GPU has done everything it was given.
  static void Finish();

  static DeviceStats stats();
  // `observer` sees each buffer just before it runs; null removes it.
  static void SetObserver(std::function<void(const CommandBuffer&)> observer);
};

}  // namespace engine
