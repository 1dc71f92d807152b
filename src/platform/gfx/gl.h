// OpenGL itself, and the counters behind Device::stats. For this folder's sources only.
#pragma once

#include <GLES3/gl3.h>

#include "platform/gfx/device.h"

namespace engine {

inline DeviceStats deviceCounters;

// GL takes places in a buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine
