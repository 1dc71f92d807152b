// What this process holds of the machine at the moment.
#pragma once

#include <unistd.h>

#include "platform/base/files.h"
#include "platform/base/text.h"

inline double ResidentMegabytes() {
  const std::string pages = engine::Split(engine::ReadText("/proc/self/statm"), ' ').at(1);
  return static_cast<double>(std::stol(pages) * sysconf(_SC_PAGESIZE)) / 1e6;
}

inline double OpenDescriptors() {
  return static_cast<double>(engine::ListFolder("/proc/self/fd").size());
}
