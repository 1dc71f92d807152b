// The JSON records that start-up reads: the server's replies and the files of the resource folder.
// Their keys are the field names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/json.h"
#include "platform/base/object.h"
#include "platform/base/text_map.h"

namespace QuillFramework {

// "version.json": the version of the resources on this device.
struct VersionConfig {
  ENGINE_RECORD(VersionConfig)

  std::string version = "0.0.0";
};

// "manifest.json": the files packed into the application.
struct Manifest {
  ENGINE_RECORD(Manifest)

  struct ABData {
    ENGINE_RECORD(ABData)

    std::string Name;
    std::string Path;
    std::string MD5;
    std::int64_t Size = 0;
  };

  // The parts of `Version`. Each throws when its part is missing or not an integer.
  int GetFirstVersion() const;
  int GetSecondVersion() const;
  int GetThirdVersion() const;

  // By path below the packed resource folder, each with a leading "/", in the file's order.
  engine::TextMap<ABData> Assets;
  std::string Version = "0.0.0";
  std::string PackageUrl;
};

// The reply to the patch list request.
struct PatchFile {
  ENGINE_RECORD(PatchFile)

  struct PatchData {
    ENGINE_RECORD(PatchData)

    std::string version;
    std::string url;
    std::string file;  // Its name in the download folder.
    std::uint64_t size = 0;
  };

  // Throws for a reply that does not fit, and for one whose entries would make the download write
  // outside its folder or fetch anything but http and https.
  static PatchFile Parse(std::string_view reply);

  int code = 0;
  std::string desc;
  std::vector<PatchData> data;  // To download and extract in this order.
};

// "rootConfig.json" on the patch server.
struct Config {
  ENGINE_RECORD(Config)

  std::string Ver;
  std::string Path;
  std::string DllMd5;
  std::string PdbMd5;
  std::string ManifestMd5;
};

// Part `index` of a dotted version. Throws when it is missing or not an integer.
int VersionPart(std::string_view version, std::size_t index);

}  // namespace QuillFramework

namespace DefaultNamespace {

// The reply to the prepare request. Only code 0 lets the game start.
struct PrepareVo {
  ENGINE_RECORD(PrepareVo)

  int code = 0;
  std::string desc;
  engine::Json data;
};

}  // namespace DefaultNamespace
