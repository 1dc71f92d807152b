// Makes asset packages out of resource files, and zip archives out of folders.

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "framework/resources/res_kinds.h"
#include "platform/assets/package_builder.h"
#include "platform/base/log.h"

using namespace engine;

namespace {

struct Job {
  std::vector<std::string> roots;
  std::vector<std::string> folders;
  std::string output;
};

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
  builder.Write(job.output, QuillFramework::AssetBundleRes::kManifestPackage);
}

void WriteArchive(const Job& job) {
  CreateFolder(FolderOf(job.output));
  ZipWriter archive(job.output);
  for (const std::string& root : job.roots) {
    for (const std::string& file : ListFilesBelow(root)) {
      archive.Add(file, ReadBytes(fmt::format("{}/{}", root, file)));
    }
  }
  archive.Finish();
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

  CLI::App* zip = app.add_subcommand("zip", "write a folder's files as a zip archive");
  zip->add_option("--from", job.roots, "the folder")->required();
  zip->add_option("--out", job.output, "the archive")->required();
  zip->callback([&] { WriteArchive(job); });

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
