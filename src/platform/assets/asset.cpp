/*
 * Holds the list of importers, ends assets, and turns a JSON field into the object it stands for,
 * either by loading a path or by creating the object in place.
 */
#include "platform/assets/asset.h"

#include "platform/assets/asset_source.h"
#include "platform/base/describe.h"

namespace engine {
namespace {

// A static inside a function exists from its first use, so importers defined as static objects in
// other files can register in any order.
std::vector<const AssetImporter*>& Importers() {
  static std::vector<const AssetImporter*> importers;
  return importers;
}

}  // namespace

ENGINE_DESCRIBE(Asset) { ENGINE_FIELDS(name); }

void Asset::Destroy() {
  if (!alive()) return;
  // Comes first, so a Destroy called again from OnDestroyed returns at once.
  MarkDestroyed();
  OnDestroyed();
}

std::shared_ptr<Object> AssetContext::ResolveShared(const Json& json, const TypeInfo& type) const {
  if (json.IsString()) {
    if (auto asset = source_.LoadReferenced(json.AsString(), type)) return asset;
    throw Error("there is no {} \"{}\"", type.name(), json.AsString());
  }
  const Json* className = json.Find("type");
  const TypeInfo& actual = className ? TypeInfo::Require(className->AsString(), type) : type;
  std::shared_ptr<Object> object = actual.Create();
  actual.Read(*object, json, *this, "type");
  if (auto* asset = dynamic_cast<Asset*>(object.get())) asset->OnLoaded();
  return object;
}

AssetImporter::AssetImporter(std::string extension, const TypeInfo& type, Function import)
    : extension(std::move(extension)), type(type), import(std::move(import)) {
  // The list keeps this address, so an importer must not move or end while assets load.
  Importers().push_back(this);
}

const std::vector<const AssetImporter*>& AssetImporter::All() { return Importers(); }

}  // namespace engine
