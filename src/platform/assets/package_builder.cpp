/*
 * Groups files into packages by the first two segments of their paths, finds out which packages
 * refer to each other, and writes each as an archive. Add and AddFolder fill packages_; Write then
 * derives the dependencies, checks them for cycles and stores them in a manifest package of their
 * own.
 */
#include "platform/assets/package_builder.h"

#include <set>

#include "platform/assets/asset_package.h"
#include "platform/base/codec.h"

namespace engine {
namespace {

// Visits the values at every depth, but not the member names.
void ForEachText(const Json& json, FunctionRef<void(const std::string&)> visit) {
  if (json.IsString()) {
    visit(json.AsString());
  } else if (json.IsArray()) {
    for (const Json& item : json.items()) ForEachText(item, visit);
  } else if (json.IsObject()) {
    for (const Json::Member& member : json.members()) ForEachText(member.second, visit);
  }
}

void WritePackage(const std::string& file, const std::map<std::string, Bytes>& files) {
  // A package name may contain a slash, as in "ui/menu", so its file can need a folder of its own.
  CreateFolder(FolderOf(file));
  ZipWriter archive(file);
  std::set<std::string> assetNames;
  for (const auto& [fileName, content] : files) {
    // Assets are asked for by the last segment alone, so "ui/menu/a/x.json" and "ui/menu/b/x.json"
    // cannot share the package "ui/menu".
    if (!assetNames.insert(FileNameOf(fileName)).second) {
      throw Error("{}: two files of the package are named {}", file, FileNameOf(fileName));
    }
    archive.Add(fileName, content);
  }
  archive.Finish();
}

}  // namespace

void PackageBuilder::Add(const std::string& fileName, Bytes content) {
  // The package name is in lower case while the file name keeps its case, so "UI/Menu/x.json" and
  // "ui/menu/y.json" land together.
  packages_[PackageNameOf(ResourcePathOf(fileName))][fileName] = std::move(content);
}

void PackageBuilder::AddFolder(const std::string& root, const std::string& folder) {
  const std::string prefix = folder.empty() ? "" : folder + "/";
  for (const std::string& file : ListFilesBelow(root + "/" + prefix)) {
    Add(prefix + file, ReadBytes(fmt::format("{}/{}{}", root, prefix, file)));
  }
}

std::map<std::string, std::vector<std::string>> PackageBuilder::FindDependencies() const {
  // All paths are gathered before any text is compared, since a file may refer to a package that
  // comes later in the map.
  std::set<std::string> resources;
  for (const auto& [package, files] : packages_) {
    for (const auto& file : files) resources.insert(ResourcePathOf(file.first));
  }

  std::map<std::string, std::vector<std::string>> dependencies;
  for (const auto& [package, files] : packages_) {
    std::set<std::string> needed;
    for (const auto& file : files) {
      if (!file.first.ends_with(".json")) continue;
      ForEachText(InPlace(file.first, [&] { return Json::Parse(AsText(file.second)); }),
                  [&](const std::string& text) {
                    if (resources.contains(text)) needed.insert(PackageNameOf(text));
                  });
    }
    // References within a package are normal, but left in they would look like a cycle.
    needed.erase(package);
    // A package that needs nothing still gets an entry, with an empty list.
    dependencies[package].assign(needed.begin(), needed.end());
  }
  return dependencies;
}

std::vector<std::string> PackageBuilder::Write(const std::string& outputFolder,
                                               const std::string& manifestName) const {
  PackageManifest manifest;
  manifest.dependencies = FindDependencies();

  std::vector<std::string> written;
  for (const auto& [package, files] : packages_) {
    manifest.AllDependencies(package);  // refuses a cycle, which could never be loaded
    WritePackage(fmt::format("{}/{}", outputFolder, package), files);
    written.push_back(package);
  }

  // The "type" member lets the manifest load like any other JSON asset.
  const Json json = Json::Object(
      {{"type", PackageManifest::kTypeName}, {"dependencies", ToJson(manifest.dependencies)}});
  WritePackage(fmt::format("{}/{}", outputFolder, manifestName),
               {{fmt::format("{}.json", PackageManifest::kAssetName), ToBytes(json.Dump())}});
  written.push_back(manifestName);
  return written;
}

}  // namespace engine
