// A place that assets are loaded from: the built-in resources or an asset package. Loading one
// path twice gives the same asset.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"

namespace engine {

class AssetSource {
 public:
  virtual ~AssetSource() = default;

  // Null when there is no asset of that class at the path. A file that is there but wrong is an
  // error that names the file and the place.
  std::shared_ptr<Asset> Load(const std::string& path, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return std::static_pointer_cast<T>(Load(path, T::StaticType()));
  }

  // Like Load, but a missing asset is an error too.
  template <class T>
  std::shared_ptr<T> Require(const std::string& path) {
    return AssetContext(*this).Require<T>(path);
  }

  // Loads what a file of this source refers to, which may lie in another source.
  virtual std::shared_ptr<Asset> LoadReferenced(const std::string& path, const TypeInfo& type) {
    return Load(path, type);
  }

  // A file by its name with extension; nothing when it is not there.
  virtual std::optional<Bytes> ReadFile(const std::string& fileName) = 0;
  // How errors name a file of this source.
  virtual std::string Locate(const std::string& fileName) const = 0;

  // Stops keeping the asset in memory. Those who hold it can go on using it.
  void Unload(const Asset& asset);
  // The same for every asset, which frees those that nothing else holds.
  void UnloadUnused();

 protected:
  void DestroyLoaded();

 private:
  struct Loaded {
    std::weak_ptr<Asset> asset;
    std::shared_ptr<Asset> kept;
  };

  std::shared_ptr<Asset> FindLoaded(const std::string& path, const TypeInfo& type);
  std::shared_ptr<Asset> LoadFile(const std::string& path, const std::string& extension,
                                  const TypeInfo& type);
  std::shared_ptr<Asset> Import(AssetFile& file, const std::string& extension,
                                const TypeInfo& type);

  std::unordered_map<std::string, std::vector<Loaded>> loaded_;
  std::vector<std::pair<std::string, const TypeInfo*>> loading_;
};

// Runs `load` in the next frame and hands its result to `done`. An error is logged and gives null.
void LoadInNextFrame(std::function<std::shared_ptr<Asset>()> load,
                     std::function<void(std::shared_ptr<Asset>)> done);

}  // namespace engine
