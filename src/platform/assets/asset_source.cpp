/*
 * Finds, reads and remembers the assets of one source. Load first asks FindLoaded, then tries the
 * extensions that can give the class; LoadFile reads the bytes, Import makes the asset, and
 * OnLoaded finishes it. Each remembered asset has a weak reference to find it by and a strong one
 * that keeps it in memory. Unloading drops just the strong one, so an asset still held elsewhere
 * is found again instead of being loaded twice.
 */
#include "platform/assets/asset_source.h"

#include <algorithm>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"

namespace engine {
namespace {

constexpr std::string_view kJson = ".json";
constexpr std::size_t kMaxReferenceDepth = 32;

// JSON comes first, then the importers' extensions in the order of registration. Each is listed
// once, so that no file is read twice for one request.
std::vector<std::string> ExtensionsFor(const TypeInfo& type) {
  std::vector<std::string> extensions{std::string(kJson)};
  for (const AssetImporter* importer : AssetImporter::All()) {
    if (importer->type.IsA(type) &&
        std::find(extensions.begin(), extensions.end(), importer->extension) == extensions.end()) {
      extensions.push_back(importer->extension);
    }
  }
  return extensions;
}

}  // namespace

std::shared_ptr<Asset> AssetSource::Load(const std::string& path, const TypeInfo& type) {
  if (auto asset = FindLoaded(path, type)) return asset;

  const std::pair request(path, &type);
  // An asset is remembered only once it is complete, so a file that leads back to itself would
  // load without end. The class is part of the request because one path may hold assets of several
  // classes.
  if (std::find(loading_.begin(), loading_.end(), request) != loading_.end()) {
    throw Error("\"{}\" refers to itself", path);
  }
  if (loading_.size() >= kMaxReferenceDepth) throw Error("\"{}\" is nested too deeply", path);
  loading_.push_back(request);
  // Takes the request off the stack on every way out, exceptions included.
  struct Pop {
    decltype(loading_)& stack;
    ~Pop() { stack.pop_back(); }
  } const pop{loading_};

  for (const std::string& extension : ExtensionsFor(type)) {
    if (auto asset = LoadFile(path, extension, type)) {
      loaded_[path].push_back({asset, asset});
      return asset;
    }
  }
  return nullptr;
}

std::shared_ptr<Asset> AssetSource::FindLoaded(const std::string& path, const TypeInfo& type) {
  const auto found = loaded_.find(path);
  if (found == loaded_.end()) return nullptr;
  // Clears out entries whose asset is gone or destroyed, so that a destroyed asset is loaded
  // afresh.
  std::erase_if(found->second, [](const Loaded& entry) {
    const auto asset = entry.asset.lock();
    return !asset || !asset->alive();
  });
  for (Loaded& entry : found->second) {
    auto asset = entry.asset.lock();
    // Assigning kept makes the source hold the asset again, even after Unload.
    if (asset && asset->Type().IsA(type)) return entry.kept = std::move(asset);
  }
  return nullptr;
}

std::shared_ptr<Asset> AssetSource::LoadFile(const std::string& path, const std::string& extension,
                                             const TypeInfo& type) {
  std::optional<Bytes> bytes = ReadFile(path + extension);
  if (!bytes) return nullptr;
  AssetFile file{path, std::move(*bytes), nullptr, AssetContext(*this)};
  return InPlace(Locate(path + extension), [&] {
    auto asset = Import(file, extension, type);
    if (asset) {
      // Path and name are set before OnLoaded, which may therefore use them.
      asset->path_ = path;
      if (asset->name.empty()) asset->name = FileNameOf(path);
      asset->OnLoaded();
    }
    return asset;
  });
}

std::shared_ptr<Asset> AssetSource::Import(AssetFile& file, const std::string& extension,
                                           const TypeInfo& type) {
  if (extension == kJson) file.json = Json::Parse(AsText(file.bytes));
  if (const Json* className = file.json.Find("type")) {
    const TypeInfo& actual = TypeInfo::Require(className->AsString(), Asset::StaticType());
    // A file of another class counts as missing, so Load goes on to the next extension.
    if (!actual.IsA(type)) return nullptr;
    auto asset = std::static_pointer_cast<Asset>(std::shared_ptr<Object>(actual.Create()));
    actual.Read(*asset, file.json, file.context, "type");
    return asset;
  }
  for (const AssetImporter* importer : AssetImporter::All()) {
    if (importer->extension == extension && importer->type.IsA(type)) return importer->import(file);
  }
  return nullptr;
}

void AssetSource::Unload(const Asset& asset) {
  const auto found = loaded_.find(asset.path());
  if (found == loaded_.end()) return;
  for (Loaded& entry : found->second) {
    if (entry.kept.get() == &asset) return entry.kept.reset();
  }
}

void AssetSource::UnloadUnused() {
  for (auto& [path, entries] : loaded_) {
    for (Loaded& entry : entries) entry.kept.reset();
  }
}

void AssetSource::DestroyLoaded() {
  // Empties loaded_ before the first Destroy, so that code run by OnDestroyed cannot change the
  // map during the loop.
  for (const auto& [path, entries] : std::exchange(loaded_, {})) {
    for (const Loaded& entry : entries) {
      if (const auto asset = entry.asset.lock()) asset->Destroy();
    }
  }
}

void LoadInNextFrame(std::function<std::shared_ptr<Asset>()> load,
                     std::function<void(std::shared_ptr<Asset>)> done) {
  MainThread::Post([load = std::move(load), done = std::move(done)] {
    std::shared_ptr<Asset> asset;
    // An exception in `load` leaves asset null, and `done` still runs.
    Guarded([&] { asset = load(); });
    done(std::move(asset));
  });
}

}  // namespace engine
