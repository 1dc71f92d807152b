/*
 * Serves assets out of a zip archive and works out the order in which packages need each other.
 * The constructor indexes the archive by asset name and enters the package in a shared list of
 * open packages, which LoadReferenced searches for assets that this package lacks. Destroying the
 * package takes it off that list and closes the archive, after which ReadFile finds nothing.
 */
#include "platform/assets/asset_package.h"

#include <algorithm>
#include <unordered_set>

#include "platform/assets/built_in_resources.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace engine {
namespace {

// An asset file is read into memory whole; an archive that lists a larger one is not believed.
constexpr std::uint64_t kMaxFileSize = 256 << 20;
constexpr std::size_t kMaxDependencyDepth = 64;

// The list itself is never freed, so a package that is destroyed during exit can still take itself
// off it.
std::vector<AssetPackage*>& OpenPackages() {
  static auto& packages = *new std::vector<AssetPackage*>;
  return packages;
}

// Walks depth first and adds a package after its dependencies. If a needs b and c, and b needs c,
// then visiting a gives c, b.
class DependencyWalk {
 public:
  explicit DependencyWalk(const PackageManifest& manifest) : manifest_(manifest) {}

  void Visit(const std::string& package) {
    // Must come before the seen_ test: a package on the trail has been seen already, so a cycle
    // would otherwise pass as done.
    if (std::find(trail_.begin(), trail_.end(), package) != trail_.end() ||
        trail_.size() > kMaxDependencyDepth) {
      throw Error("packages depend on each other: {} -> {}", Join(trail_, " -> "), package);
    }
    if (!seen_.insert(package).second) return;
    trail_.push_back(package);
    if (const auto entry = manifest_.dependencies.find(package);
        entry != manifest_.dependencies.end()) {
      for (const std::string& dependency : entry->second) Visit(dependency);
    }
    trail_.pop_back();
    // An empty trail means that this is the package the walk began with, which is not its own
    // dependency.
    if (!trail_.empty()) order.push_back(package);
  }

  std::vector<std::string> order;

 private:
  const PackageManifest& manifest_;
  std::vector<std::string> trail_;
  std::unordered_set<std::string> seen_;
};

}  // namespace

std::string PackageNameOf(std::string_view resourcePath) {
  // "UI/Menu/icons/star" gives "ui/menu". A path with fewer than two slashes is kept whole.
  const std::size_t first = resourcePath.find('/');
  return ToLower(resourcePath.substr(
      0, first == std::string::npos ? first : resourcePath.find('/', first + 1)));
}

std::string ResourcePathOf(const std::string& fileName) {
  // Looking for the slash as well keeps a dot in a folder name from being taken for an extension:
  // "v1.2/readme" stays as it is.
  const std::size_t end = fileName.find_last_of("./");
  return end != fileName.npos && fileName[end] == '.' ? fileName.substr(0, end) : fileName;
}

ENGINE_DESCRIBE(AssetPackage) {}

AssetPackage::AssetPackage(const std::string& file) : file_(file), archive_(std::in_place, file) {
  name = FileNameOf(file);
  for (const ZipReader::Entry& entry : archive_->entries()) {
    const std::string path = ResourcePathOf(entry.name);
    // Files in different folders may share an asset name, hence a multimap; LoadAsset tries each
    // until one fits the class.
    if (!entry.isFolder) pathsByAssetName_.emplace(FileNameOf(path), path);
  }
  OpenPackages().push_back(this);
}

AssetPackage::~AssetPackage() { std::erase(OpenPackages(), this); }

std::size_t AssetPackage::OpenCount() { return OpenPackages().size(); }

std::shared_ptr<Asset> AssetPackage::LoadAsset(const std::string& assetName, const TypeInfo& type) {
  const auto [first, last] = pathsByAssetName_.equal_range(assetName);
  for (auto entry = first; entry != last; ++entry) {
    if (auto asset = Load(entry->second, type)) return asset;
  }
  return nullptr;
}

void AssetPackage::Close(bool destroyLoadedAssets) {
  if (destroyLoadedAssets) DestroyLoaded();
  Destroy();
}

void AssetPackage::OnDestroyed() {
  std::erase(OpenPackages(), this);
  UnloadUnused();
  pathsByAssetName_.clear();
  archive_.reset();
}

std::shared_ptr<Asset> AssetPackage::LoadReferenced(const std::string& path, const TypeInfo& type) {
  if (auto asset = Load(path, type)) return asset;
  // Loading may open another package, which would upset a loop over the list itself. The others
  // are asked through Load, not LoadReferenced, so the search is not passed back and forth.
  for (AssetPackage* other : std::vector(OpenPackages())) {
    if (other == this || !other->pathsByAssetName_.contains(FileNameOf(path))) continue;
    if (auto asset = other->Load(path, type)) return asset;
  }
  return BuiltIn().Load(path, type);
}

std::optional<Bytes> AssetPackage::ReadFile(const std::string& fileName) {
  if (!archive_) return std::nullopt;
  const ZipReader::Entry* entry = archive_->Find(fileName);
  if (!entry) return std::nullopt;
  if (entry->size > kMaxFileSize) throw ArchiveError("{}: too large", Locate(fileName));
  return archive_->Read(*entry);
}

std::string AssetPackage::Locate(const std::string& fileName) const {
  return fmt::format("{}: {}", file_, fileName);
}

ENGINE_DESCRIBE(PackageManifest) { ENGINE_FIELDS(dependencies); }

std::vector<std::string> PackageManifest::AllDependencies(const std::string& package) const {
  DependencyWalk walk(*this);
  walk.Visit(package);
  // The move is spelled out because a plain return would copy a member of a local object.
  return std::move(walk.order);
}

}  // namespace engine
