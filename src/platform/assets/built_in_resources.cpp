/*
 * Finds assets as plain files in a list of folders. The list starts with the install folder's
 * "assets", and AddFolder puts later ones in front. FindFile takes the first folder that has the
 * file, so an added folder can replace single files.
 */
#include "platform/assets/built_in_resources.h"

#include <filesystem>
#include <set>

#include "platform/base/files.h"

namespace engine {

BuiltInResources::BuiltInResources() : folders_{InstallFolder() + "/assets"} {}

void BuiltInResources::AddFolder(std::string folder) {
  folders_.insert(folders_.begin(), std::move(folder));
}

std::vector<std::string> BuiltInResources::List(const std::string& folder,
                                                std::string_view extension) const {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  // The set sorts the paths and lists a file once even if several folders have it.
  std::set<std::string> paths;
  for (const std::string& root : folders_) {
    const std::string place = fmt::format("{}/{}", root, folder);
    if (!FolderExists(place)) continue;
    for (const std::string& file : ListFilesBelow(place)) {
      if (!file.ends_with(extension)) continue;
      // For the folder "theme" and ".json", the file "button.json" gives "theme/button".
      paths.insert(prefix + file.substr(0, file.size() - extension.size()));
    }
  }
  return {paths.begin(), paths.end()};
}

std::optional<Bytes> BuiltInResources::ReadFile(const std::string& fileName) {
  const std::optional<std::string> file = FindFile(fileName);
  return file ? std::optional(ReadBytes(*file)) : std::nullopt;
}

std::string BuiltInResources::Locate(const std::string& fileName) const {
  // A file that is in no folder is named as it was asked for.
  return FindFile(fileName).value_or(fileName);
}

std::optional<std::string> BuiltInResources::FindFile(const std::string& fileName) const {
  // A resource path never leads out of its folder.
  if (("/" + fileName).find("/../") != std::string::npos) return std::nullopt;
  for (const std::string& folder : folders_) {
    std::string file = fmt::format("{}/{}", folder, fileName);
    if (FileExists(file)) return file;
  }
  return std::nullopt;
}

BuiltInResources& BuiltIn() {
  // Never destroyed: at exit, the layers that its assets belong to may be gone already.
  static BuiltInResources& resources = *new BuiltInResources;
  return resources;
}

std::string InstallFolder() {
  // Linux gives the program's path through this link: "/opt/app/bin/run" leads to "/opt/app".
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace engine
