// Makes asset packages out of resource files, and the application package and patches out of those.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>

#include "framework/resources/res_kinds.h"
#include "host/update/contained_path.h"
#include "host/update/hot_load_manager.h"
#include "host/update/release.h"
#include "platform/assets/package_builder.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/text.h"

using namespace engine;

namespace {

struct Job {
  std::vector<std::string> roots;
  std::vector<std::string> folders;
  std::vector<std::string> previousRoots;
  std::string version;
  std::string appVersion;
  std::vector<std::string> shippedFiles;
  std::string output;
  std::string patchFolder;
};

// "1 file", "2 files".
std::string Counted(std::size_t count, std::string_view noun) {
  return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}

void WritePackages(const Job& job) {
  PackageBuilder builder;
  for (const std::string& folder : job.folders) {
    bool found = false;
    for (const std::string& root : job.roots) {
      if (!FolderExists(fmt::format("{}/{}", root, folder))) continue;
      builder.AddFolder(root, folder);
      found = true;
    }
    if (!found) throw Error("there is no resource folder \"{}\"", folder);
  }
  const std::vector<std::string> written =
      builder.Write(job.output, QuillFramework::AssetBundleRes::kManifestPackage);
  Log("Wrote {} and their manifest {} in {}", Counted(written.size() - 1, "asset package"),
      written.back(), job.output);
}

Release ReadRelease(const std::vector<std::string>& folders, const std::string& version = {}) {
  Release release{version};
  for (const std::string& folder : folders) release.AddFolder(folder);
  return release;
}

bool IsDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

// Refuses a release that would lock its players out.
Release ReadNewRelease(const Job& job) {
  const std::vector<std::string> parts = Split(job.version, '.');
  if (parts.size() != 3 || !std::all_of(parts.begin(), parts.end(), IsDigits)) {
    throw Error("--version: \"{}\" is not three numbers, such as 1.0.2", job.version);
  }
  Release release = ReadRelease(job.roots, job.version);
  if (!release.files.contains(QuillFramework::HotLoadManager::dllName)) {
    throw Error("--from: there is no {}; a release needs all its files, changed or not",
                QuillFramework::HotLoadManager::dllName);
  }
  return release;
}

void WriteApplication(const Job& job) {
  const Release release = ReadNewRelease(job);
  release.WriteApplicationPackage(job.output, job.appVersion, job.shippedFiles);
  std::string patchFolderNote;
  if (!job.patchFolder.empty()) {
    release.PublishRootConfig(job.patchFolder);
    patchFolderNote =
        fmt::format(", and {}", CombinePath(job.patchFolder, Release::kRootConfigName));
  }
  Log("Wrote the application package {} with the resources {} for the application {}{}", job.output,
      job.version, job.appVersion, patchFolderNote);
}

// The server offers a patch only to players whose version is older, so one that is not newer than
// the release already published would never be fetched.
void WritePatch(const Job& job) {
  const Release release = ReadNewRelease(job);
  const std::string published = Release::PublishedVersion(job.output);
  if (!published.empty() && !QuillFramework::HotLoadManager::IsLoadHot(job.version, published)) {
    throw Error(
        "--version: {} is not newer than {}, the release that {} vouches for; no player would "
        "fetch it",
        job.version, published, CombinePath(job.output, Release::kRootConfigName));
  }
  const std::size_t changed = release.PublishPatch(ReadRelease(job.previousRoots), job.output);
  Log("Wrote the patch {} with {}, and {}", CombinePath(job.output, job.version + ".zip"),
      Counted(changed, "changed file"), CombinePath(job.output, Release::kRootConfigName));
  // Such a patch is still offered, as a new version of the same files may be meant.
  if (changed == 0) {
    LogWarning(
        "Warning: the patch {} changes no file of {}: players download it and restart for "
        "nothing",
        job.version, Join(job.previousRoots, ", "));
  }
}

CLI::App* AddReleaseCommand(CLI::App& app, const char* name, const char* help, Job& job) {
  CLI::App* command = app.add_subcommand(name, help);
  command->add_option("--from", job.roots, "folders that make up the resource folder")->required();
  command->add_option("--version", job.version, "the resource version")->required();
  return command;
}

}  // namespace

int main(int argc, char** argv) {
  Job job;
  CLI::App app("Packs Tessary's resources.", "tessary-packer");
  app.require_subcommand(1);

  CLI::App* packages = app.add_subcommand("packages", "write asset packages and their manifest");
  packages->add_option("--from", job.roots, "a root of resources; later ones override")
      ->allow_extra_args(false)
      ->required();
  packages->add_option("--out", job.output, "the folder for the packages")->required();
  packages->add_option("folders", job.folders, "the resource folders to pack")->required();
  packages->callback([&] { WritePackages(job); });

  CLI::App* application =
      AddReleaseCommand(app, "application", "write the application package", job);
  application->add_option("--app-version", job.appVersion, "the application's version")->required();
  application->add_option("--ship", job.shippedFiles, "files to include unprocessed");
  application->add_option("--out", job.output, "the package")->required();
  application->add_option("--patches", job.patchFolder,
                          "the patch server's folder, which gets rootConfig.json");
  application->callback([&] { WriteApplication(job); });

  CLI::App* patch = AddReleaseCommand(app, "patch", "write a patch and rootConfig.json", job);
  patch->add_option("--since", job.previousRoots, "the previous version's folders")->required();
  patch->add_option("--out", job.output, "the patch server's folder")->required();
  patch->callback([&] { WritePatch(job); });

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  } catch (const std::exception& error) {
    LogError("tessary-packer: {}", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
