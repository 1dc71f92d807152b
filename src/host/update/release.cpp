#include "host/update/release.h"

#include "host/update/contained_path.h"
#include "host/update/hot_load_manager.h"
#include "platform/base/codec.h"
#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/files.h"
#include "platform/base/zip_archive.h"

using namespace engine;
using namespace QuillFramework;

namespace {

Bytes VersionFile(const Release& release) {
  return ToBytes(ToJson(VersionConfig{release.version}).Dump());
}

std::string DigestOf(const Release& release, const std::string& path) {
  const auto found = release.files.find(path);
  return found == release.files.end() ? "" : Md5(found->second);
}

}  // namespace

void Release::AddFolder(const std::string& folder) {
  for (const std::string& path : ListFilesBelow(folder)) {
    files[path] = ReadBytes(CombinePath(folder, path));
  }
}

void Release::WriteApplicationPackage(const std::string& path, const std::string& appVersion,
                                      const std::vector<std::string>& shippedFiles) const {
  const std::string root = "assets/res/";
  CreateFolder(FolderOf(path));
  ZipWriter package(path);
  Manifest manifest{.Version = version};
  const auto addListed = [&](const std::string& name, const Bytes& content) {
    package.Add(root + name, content);
    manifest.Assets["/" + name] = {FileNameOf(name), "/" + name, Md5(content), std::ssize(content)};
  };
  for (const auto& [name, content] : files) addListed(name, content);
  addListed(HotLoadManager::versionName, VersionFile(*this));
  package.Add(root + HotLoadManager::manifestName, ToJson(manifest).Dump());
  package.Add(root + HotLoadManager::copyEndName,
              Json::Object({{"APKVersion", appVersion}}).Dump());
  for (const std::string& file : shippedFiles) {
    package.Add("assets/" + FileNameOf(file), ReadBytes(file));
  }
  package.Finish();
}

std::size_t Release::PublishPatch(const Release& previous, const std::string& patchFolder) const {
  CreateFolder(patchFolder);
  ZipWriter patch(CombinePath(patchFolder, version + ".zip"));
  std::size_t changed = 0;
  for (const auto& [name, content] : files) {
    const auto old = previous.files.find(name);
    if (old != previous.files.end() && old->second == content) continue;
    patch.Add(name, content);
    ++changed;
  }
  patch.Add(HotLoadManager::versionName, VersionFile(*this));
  patch.Finish();
  PublishRootConfig(patchFolder);
  return changed;
}

void Release::PublishRootConfig(const std::string& patchFolder) const {
  CreateFolder(patchFolder);
  const Config config{.Ver = version,
                      .DllMd5 = DigestOf(*this, HotLoadManager::dllName),
                      .PdbMd5 = DigestOf(*this, HotLoadManager::pdbName)};
  WriteText(CombinePath(patchFolder, kRootConfigName), ToJson(config).Dump());
}

std::string Release::PublishedVersion(const std::string& patchFolder) {
  const std::string path = CombinePath(patchFolder, kRootConfigName);
  if (!FileExists(path)) return {};
  return InPlace(path, [&] { return FromJson<Config>(Json::Parse(ReadText(path))).Ver; });
}
