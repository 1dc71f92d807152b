/*
 * Feeds arbitrary bytes to the readers of outside data and tells a refusal from a fault. Run looks
 * the target up in a table and calls it through Accepts, which turns an engine::Error into false
 * and lets other exceptions through. Promise uses that gap: it reports a broken property as
 * std::logic_error, which no Accepts swallows. Targets that need files write them into the scratch
 * folder, which Run empties beforehand. A frame run after the target clears up the scene objects
 * it made.
 */
#include "tests/fuzz/targets/targets.h"

#include <map>

#include "framework/data_manager.h"
#include "host/update/contained_path.h"
#include "host/update/patch_archive.h"
#include "host/update/update_records.h"
#include "map/map_data.h"
#include "platform/assets/asset_package.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/codec.h"
#include "platform/base/text.h"
#include "platform/scene/loop.h"
#include "platform/scene/template.h"
#include "tools/table_model/data_model_source_file.h"
#include "tools/table_model/template_store.h"
#include "tools/table_model/vo_source_file.h"
#include "tools/table_model/xml_table_file.h"

namespace fuzz {
namespace {

using namespace engine;
using namespace QuillFramework;

struct Input {
  // A view of the caller's bytes, so an Input must not outlive the call to Run.
  std::string_view text;
  std::string folder;

  // Writes the input to disk for readers that take a path. Commit comes before the return, so the
  // path names a complete file.
  std::string AsFile(const std::string& name) const {
    std::string path = folder + "/" + name;
    FileReplacement file(path);
    file.Write(AsBytes(text));
    file.Commit(FileReplacement::Flush::Later);
    return path;
  }
};

bool Accepts(FunctionRef<void()> read) {
  try {
    read();
    return true;
  } catch (const Error&) {
    return false;
  }
}

// An engine::Error in here is no refusal: the input was taken already.
void Promise(const char* what, FunctionRef<bool()> holds) {
  bool held = false;
  // An Error inside the check counts as a failed promise, as does a plain false. Without the inner
  // Accepts it would reach Run and pass for an ordinary refusal.
  if (!Accepts([&] { held = holds(); }) || !held) throw std::logic_error(what);
}

void Reply(const Input& input) {
  const Json json = Json::Parse(input.text);
  Promise("JSON that was read can be written and read again",
          [&] { return Json::Parse(json.Dump()).IsObject() == json.IsObject(); });
  // Each conversion has its own Accepts, so a text that fits one type and not the next still
  // reaches them all. An Error from the calls outside these wrappers refuses the whole input.
  Accepts([&] { FromJson<DefaultNamespace::PrepareVo>(json); });
  Accepts([&] { FromJson<Config>(json); });
  Accepts([&] { VersionPart(FromJson<VersionConfig>(json).version, 2); });
  Accepts([&] { DataManager::ApplyChannelJson(json); });
  DataManager::TvPresetProperties = input.text;
  DataManager::GetDeviceId();
  const PatchFile list = PatchFile::Parse(input.text);
  if (list.code != 0) return;  // such a list is never downloaded
  for (const PatchFile::PatchData& patch : list.data) {
    Promise("a patch stays in the download folder", [&] {
      return patch.file.find_first_of("/\\") == patch.file.npos && patch.file != "..";
    });
  }
}

void PackedManifest(const Input& input) {
  const auto manifest = FromJson<Manifest>(Json::Parse(input.text));
  for (const auto& entry : manifest.Assets) {
    // Drops the key's first character, if there is one; an empty key would make substr(1) throw
    // std::out_of_range, which counts as a fault. A path that ContainedPath rejects becomes "",
    // which meets the promise. The added slashes let one search find ".." as a whole part: "a/.."
    // becomes "/a/../" and is caught, while "a/..b" is not.
    const std::string path = ContainedPath(entry.first.substr(!entry.first.empty())).value_or("");
    Promise("a packed file stays in the resource folder",
            [&] { return !path.starts_with('/') && ("/" + path + "/").find("/../") == path.npos; });
  }
  manifest.GetThirdVersion();
}

void PatchArchive(const Input& input) {
  // Two levels down, so that a file written one or two folders too high lands where the listing
  // sees it. The scratch folder must then hold just "deep" and "patch.zip", and "deep" just
  // "resources".
  const std::string target = input.folder + "/deep/resources";
  CreateFolder(target + "/scratch");
  const std::string archive = input.AsFile("patch.zip");
  // The outcome is kept, not thrown at once, because an archive refused halfway may already have
  // written files. The promise is checked first, and the refusal is reported after it.
  const bool extracted = Accepts([&] { ExtractPatch(archive, target, target + "/scratch"); });
  Promise("a patch writes nothing outside its folder", [&] {
    return ListFolder(input.folder).size() == 2 && ListFolder(input.folder + "/deep").size() == 1;
  });
  if (!extracted) throw Error("refused");
}

// Loading alone does not exercise an asset, so a manifest has its dependencies walked and a
// template is instantiated and run for a frame. A null asset matches neither cast and is passed
// over.
void Use(const std::shared_ptr<Asset>& asset) {
  if (const auto* manifest = dynamic_cast<PackageManifest*>(asset.get())) {
    for (const auto& entry : manifest->dependencies) manifest->AllDependencies(entry.first);
  } else if (const auto* original = dynamic_cast<Template*>(asset.get())) {
    const Handle<SceneObject> copy = original->Instantiate();
    Loop::RunFrame();
    // The copy may have destroyed itself during the frame, so the handle is tested first.
    if (copy) copy->DestroyNow();
  }
}

void Package(const Input& input) {
  const std::string file = input.AsFile("package");
  AssetPackage package(file);
  const ZipReader archive(file);
  // Opens the same file a second time as a plain zip to learn the entry names, then asks the
  // package for each by its resource name.
  for (const ZipReader::Entry& entry : archive.entries()) {
    Use(package.LoadAsset(FileNameOf(ResourcePathOf(entry.name)), Asset::StaticType()));
  }
}

// One file in memory, which may refer to the built-in resources.
class OneFile : public AssetSource {
 public:
  explicit OneFile(std::string_view text) : text_(text) {}

  std::shared_ptr<Asset> LoadReferenced(const std::string& path, const TypeInfo& type) override {
    return path == "input" ? Load(path, type) : BuiltIn().Load(path, type);
  }
  // Answers for the input alone; any other name gets nullopt.
  std::optional<Bytes> ReadFile(const std::string& fileName) override {
    return fileName == "input.json" ? std::optional(ToBytes(text_)) : std::nullopt;
  }
  std::string Locate(const std::string& fileName) const override { return fileName; }

 private:
  std::string_view text_;
};

// The temporary source lives until the end of the statement, so it is still there while Use
// instantiates what it loaded.
void TemplateFile(const Input& input) { Use(OneFile(input.text).Load<Asset>("input")); }

void MapFile(const Input& input) {
  const auto rewrite = [](std::string_view text) {
    return Map::MapData::AnalysisMapData(text).ToMapSaveData().ToFileText();
  };
  const std::string saved = rewrite(input.text);
  // Compares the first saved text with the second, not with the input, whose layout may differ
  // from what the writer produces.
  Promise("a saved map reads back the same", [&] { return rewrite(saved) == saved; });
}

void Store(const Input& input) {
  const auto parse = [](std::string_view text) {
    std::vector<tables::XMLTempVO> templates;
    tables::TemplateStore::Parse(text, "store",
                                 [&](auto record) { templates.push_back(std::move(record)); });
    return templates;
  };
  const auto templates = parse(input.text);
  // The text is discarded: the call is there to show that any record the store yields can be
  // written out.
  for (const tables::XMLTempVO& record : templates) tables::VOSourceFile::ToText(record);
  Promise("a saved store reads back the same",
          [&] { return parse(tables::TemplateStore::ToText(templates)) == templates; });
}

void Table(const Input& input) {
  const tables::XMLTempVO record{
      .titleList = {{.titName = "id", .isKey = 1}, {.titName = "name", .isMust = 1}}};
  const auto parse = [&](std::string_view text) {
    return tables::XMLTableFile::Parse(text, "table", record.titleList);
  };
  // Runs before the rows are read, so an input refused as links never reaches the round trip.
  tables::XMLTableFile::ParseLinks(input.text, "table", record);
  const auto rows = parse(input.text);
  Promise("a saved table reads back the same",
          [&] { return parse(tables::XMLTableFile::ToText(rows)) == rows; });
}

void PackedText(const Input& input) {
  using namespace tables::GZipBase64Text;
  const std::string text = DecodeText(AsBytes(input.text));
  // Comes before the raw input is unpacked, since most inputs are not packed text and would be
  // refused there first.
  Promise("a packed text unpacks the same", [&] { return Unpack(Pack(text)) == text; });
  Unpack(input.text);
}

// Sorted by name, which is also the order of TargetNames. The test of the kept inputs uses each
// name as a folder name, so renaming a target means renaming its folder.
const std::map<std::string_view, void (*)(const Input&)> kTargets = {
    {"archive", PatchArchive}, {"manifest", PackedManifest},
    {"map", MapFile},          {"package", Package},
    {"packed", PackedText},    {"reply", Reply},
    {"store", Store},          {"table", Table},
    {"template", TemplateFile}};

}  // namespace

std::vector<std::string> TargetNames() {
  std::vector<std::string> names;
  names.reserve(kTargets.size());
  for (const auto& target : kTargets) names.emplace_back(target.first);
  return names;
}

bool Run(std::string_view target, std::string_view input, const std::string& folder) {
  RemovePath(folder);
  CreateFolder(folder);
  // An unknown target makes at() throw std::out_of_range, which is not an engine::Error and so is
  // never taken for a refusal.
  const bool accepted = Accepts([&] { kTargets.at(target)({input, folder}); });
  Loop::RunFrame();  // frees what the input created
  return accepted;
}

}  // namespace fuzz
