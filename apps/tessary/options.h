// The command line of `tessary`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/base/application.h"

struct Options {
  struct Size {
    int width;
    int height;
  };

  std::string scene = "SampleScene";
  engine::PlatformKind platform = engine::PlatformKind::Linux;
  std::string package;
  std::string data;
  std::string settings;
  Size size{1280, 720};
  bool headless = false;
  std::optional<std::uint64_t> frames;
  std::string screenshot;
  bool check = false;  // only check the options and the settings
};

// Throws on a bad option, such as a package that cannot be opened or a screenshot that could not
// be written. Prints the help and gives nothing when that was asked for.
std::optional<Options> ParseOptions(int argc, char** argv);
