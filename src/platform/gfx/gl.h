// OpenGL itself, and the counters behind Device::stats. For this folder's sources only.

#pragma once

#include <GLES3/gl3.h>

#include "platform/gfx/device.h"

namespace engine {

inline DeviceStats deviceCounters;

}  // namespace engine
