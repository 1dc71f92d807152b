#include "host/update/update_records.h"

#include "host/update/contained_path.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/net/web_request.h"

using namespace engine;

namespace QuillFramework {

ENGINE_DESCRIBE(VersionConfig) { ENGINE_FIELDS(version); }
ENGINE_DESCRIBE(Manifest::ABData) { ENGINE_FIELDS(Name, Path, MD5, Size); }
ENGINE_DESCRIBE(Manifest) { ENGINE_FIELDS(Assets, Version, PackageUrl); }
ENGINE_DESCRIBE(PatchFile::PatchData) { ENGINE_FIELDS(version, url, file, size); }
ENGINE_DESCRIBE(PatchFile) { ENGINE_FIELDS(code, desc, data); }
ENGINE_DESCRIBE(Config) { ENGINE_FIELDS(Ver, Path, DllMd5, PdbMd5, ManifestMd5); }

int Manifest::GetFirstVersion() const { return VersionPart(Version, 0); }
int Manifest::GetSecondVersion() const { return VersionPart(Version, 1); }
int Manifest::GetThirdVersion() const { return VersionPart(Version, 2); }

PatchFile PatchFile::Parse(std::string_view reply) {
  PatchFile list = FromJson<PatchFile>(Json::Parse(reply));
  if (list.code != 0) return list;
  for (const PatchData& patch : list.data) {
    if (!IsPlainFileName(patch.file)) throw Error("\"{}\" is not a plain file name", patch.file);
    if (!IsHttpUrl(patch.url)) throw Error("\"{}\" is not an http or https address", patch.url);
  }
  return list;
}

int VersionPart(std::string_view version, std::size_t index) {
  const std::vector<std::string> parts = Split(version, '.');
  const std::optional<int> part = index < parts.size() ? ParseInt(parts[index]) : std::nullopt;
  if (!part) throw Error("version \"{}\": part {} is not an integer", version, index + 1);
  return *part;
}

}  // namespace QuillFramework

namespace DefaultNamespace {

ENGINE_DESCRIBE(PrepareVo) { ENGINE_FIELDS(code, desc, data); }

}  // namespace DefaultNamespace
