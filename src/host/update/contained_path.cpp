#include "host/update/contained_path.h"

#include <fmt/core.h>

#include <climits>

#include "platform/base/text.h"

using namespace engine;

std::optional<std::string> ContainedPath(std::string_view name) {
  const std::string path = ReplaceAll(name, "\\", "/");
  const bool namesDrive = path.size() >= 2 && path[1] == ':';
  if (path.starts_with('/') || namesDrive || path.find('\0') != path.npos) return std::nullopt;

  std::vector<std::string> steps;
  for (std::string& step : Split(path, '/')) {
    if (step == ".." || step.size() > NAME_MAX) return std::nullopt;
    if (!step.empty() && step != ".") steps.push_back(std::move(step));
  }
  return Join(steps, "/");
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find('/') == name.npos && ContainedPath(name) == name;
}

std::string CombinePath(std::string_view folder, std::string_view name) {
  return fmt::format("{}{}{}", folder, folder.ends_with('/') ? "" : "/", name);
}
