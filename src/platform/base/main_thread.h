// Hands work to the main thread, which alone may touch scenes, assets and the GL device.
#pragma once

#include <functional>

namespace engine::MainThread {

bool IsCurrent();

// From any thread: `work` runs early in the next frame, in the order of posting.
void Post(std::function<void()> work);

// For the frame loop. Runs what was posted before this call; an exception is logged.
void RunPosted();
// For shutting down. Forgets what has not run.
void DropPosted();

}  // namespace engine::MainThread
