#include "tests/start_up/support/published_game.h"

#include <random>

#include "host/update/hot_load_manager.h"
#include "platform/assets/built_in_resources.h"
#include "platform/assets/package_builder.h"
#include "platform/base/zip_archive.h"
#include "tests/support/test_support.h"

using namespace engine;

namespace test {

PublishedGame::PublishedGame()
    : release{"1.0.0"},
      packagePath(TempPath("package.zip")),
      patchFolder(TempPath("patches")),
      server({.patchFolder = patchFolder}) {
  PackageBuilder screens;
  screens.AddFolder(InstallFolder() + "/assets", "mainProject");
  screens.Write(TempPath("screens"), QuillFramework::HotLoadManager::abResourcestName);
  release.AddFolder(TempPath("screens"));
}

void PublishedGame::Pack(const Files& files) {
  for (const auto& [path, content] : files) release.files[path] = ToBytes(content);
  release.WriteApplicationPackage(packagePath, "1.0.0");
}

std::string PublishedGame::Patch(const Files& files) {
  const Release previous = release;
  release.version = fmt::format("1.0.{}", ++patchCount_);
  for (const auto& [path, content] : files) release.files[path] = ToBytes(content);
  release.PublishPatch(previous, patchFolder);
  return fmt::format("{}/{}.zip", patchFolder, release.version);
}

std::string Noise(std::size_t size, unsigned seed) {
  std::minstd_rand random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random() >> 8);
  return bytes;
}

void WriteZip(const std::string& path, const Files& entries) {
  CreateFolder(FolderOf(path));
  ZipWriter archive(path);
  for (const auto& [name, content] : entries) archive.Add(name, content);
  archive.Finish();
}

}  // namespace test
