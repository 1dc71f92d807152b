#include "apps/tessary/options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <cstdlib>

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/zip_archive.h"
#include "platform/system/window.h"

using namespace engine;

namespace {

PlatformKind ParsePlatform(const std::string& text) {
  for (const EnumEntry& entry : EnumEntries(PlatformKind{})) {
    if (text == ToLower(ReplaceAll(entry.name, "Editor", "-editor"))) {
      return static_cast<PlatformKind>(entry.value);
    }
  }
  throw Error("--platform: there is no platform kind \"{}\"", text);
}

Options::Size ParseSize(const std::string& text) {
  const std::vector<std::string> sides = Split(text, 'x');
  const Options::Size size{ParseInt(sides.front()).value_or(0), ParseInt(sides.back()).value_or(0)};
  if (sides.size() != 2 || std::min(size.width, size.height) < 1 ||
      std::max(size.width, size.height) > Window::kMaxSide) {
    throw Error("--size: \"{}\" is not WIDTHxHEIGHT with sides from 1 to {}", text,
                Window::kMaxSide);
  }
  return size;
}

std::uint64_t ParseFrames(const std::string& text) {
  const std::int64_t frames = ParseInt64(text).value_or(0);
  if (frames < 1) throw Error("--frames: \"{}\" is not a positive number", text);
  return frames;
}

// The package is read only when the game needs it, long after the start: an unreadable one is
// refused at once.
std::string OpenablePackage(const std::string& path) {
  InPlace("--package", [&] { ZipReader{path}; });
  return path;
}

// The picture is written at the end, after all the frames, which would then have run for nothing.
std::string WritableScreenshot(const std::string& path) {
  InPlace("--screenshot", [&] { CheckReplaceable(path); });
  return path;
}

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome == '/') return fmt::format("{}/tessary", dataHome);
  const char* home = std::getenv("HOME");
  return fmt::format("{}/.local/share/tessary", home ? home : ".");
}

}  // namespace

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options{.package = InstallFolder() + "/sample/tessary.zip", .data = DefaultDataFolder()};

  CLI::App app("The host of the game Tessary, and its editors.", "tessary");
  // The scripts put their own options first, so that the user's override them.
  app.option_defaults()->take_last();
  const auto add = [&](const char* name, const char* value, const char* help,
                       const std::function<void(const std::string&)>& take) {
    app.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--scene", "NAME", "SampleScene (default), MapEditor, EditorMain, effects/fog, ...",
      [&](const std::string& text) { options.scene = text; });
  add("--platform", "KIND", "android, ios, linux (default), macos, windows, windows-editor, ...",
      [&](const std::string& text) { options.platform = ParsePlatform(text); });
  add("--package", "FILE", "the application package; default: the sample's",
      [&](const std::string& text) { options.package = OpenablePackage(text); });
  add("--data", "DIR", "the persistent data folder; default: under XDG_DATA_HOME",
      [&](const std::string& text) { options.data = text; });
  add("--settings", "FILE", "a JSON object; a missing key keeps the sample's value",
      [&](const std::string& text) { options.settings = text; });
  add("--size", "WxH", "the window's size in pixels; default 1280x720",
      [&](const std::string& text) { options.size = ParseSize(text); });
  add("--frames", "N", "quit after N frames of this process",
      [&](const std::string& text) { options.frames = ParseFrames(text); });
  add("--screenshot", "FILE", "write the last frame as PNG on quitting",
      [&](const std::string& text) { options.screenshot = WritableScreenshot(text); });
  app.add_flag("--headless", options.headless, "draw without a display");
  app.add_flag("--check", options.check, "check the options and the settings, and start nothing");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    Log(Trim(app.help()));
    return std::nullopt;
  }
  return options;
}
