// Assets are the shared things that files describe: templates, textures, materials, clips. They
// are held by shared_ptr.
//
// An asset is named by its resource path, which is its file's path without the extension. A JSON
// file {"type": "Material", ...} gives an asset of that class with those fields; any other kind of
// file needs an AssetImporter.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/base/bytes.h"
#include "platform/base/type_info.h"

namespace engine {

class AssetSource;

class Asset : public Object {
  ENGINE_CLASS(Asset, Object)

 public:
  // The last segment of the resource path, unless the file gives a "name".
  std::string name;

  // Empty for an asset made in code or written in place in another file.
  const std::string& path() const { return path_; }

  // Ends the asset for everyone who still holds it: alive() and its handles turn false.
  void Destroy();

 protected:
  // Runs when the asset's file has been read. An exception fails the load.
  virtual void OnLoaded() {}
  // Frees what is worth freeing before the last holder lets go.
  virtual void OnDestroyed() {}

 private:
  friend class AssetContext;
  friend class AssetSource;

  std::string path_;
};

// Reads the fields of an asset file: unknown members are errors, and references name other assets.
class AssetContext : public ReadContext {
 public:
  explicit AssetContext(AssetSource& source) : source_(source) {}

  AssetSource& source() const { return source_; }

  bool strict() const override { return true; }
  // A text is a resource path. An object is an asset written in place, of the class that its
  // "type" names, or else of the field's own class.
  std::shared_ptr<Object> ResolveShared(const Json& json, const TypeInfo& type) const override;

  // The asset at a resource path; throws when there is none of that class.
  template <class T>
  std::shared_ptr<T> Require(const std::string& path) const {
    return std::static_pointer_cast<T>(ResolveShared(path, T::StaticType()));
  }

 private:
  AssetSource& source_;
};

struct AssetFile {
  std::string path;  // the resource path
  Bytes bytes;
  Json json;  // parsed, for a ".json" file
  AssetContext context;
};

// Makes assets of one class from files with one extension. Define it as a static object:
//
//   const AssetImporter kPng(".png", Texture2D::StaticType(), ImportPicture);
//
// Several importers may share an extension; the first whose class fits the request is used. Errors
// that it throws get the file's name in front. Importers for ".json" see files without a "type".
struct AssetImporter {
  using Function = std::function<std::shared_ptr<Asset>(const AssetFile&)>;

  AssetImporter(std::string extension, const TypeInfo& type, Function import);

  static const std::vector<const AssetImporter*>& All();

  std::string extension;
  const TypeInfo& type;
  Function import;
};

}  // namespace engine
