// Sorts asset files into packages and writes them, with the main manifest package.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/bytes.h"

namespace engine {

class PackageBuilder {
 public:
  // `fileName` is the resource path with the extension. A later file replaces an earlier one.
  void Add(const std::string& fileName, Bytes content);
  // Adds every file below `root`/`folder`, named relative to `root`.
  void AddFolder(const std::string& root, const std::string& folder = {});

  // Writes each package under its name, and the manifest package under `manifestName`. A package
  // depends on another when a text in one of its JSON files is the path of a resource there.
  // Returns the names of the files written.
  std::vector<std::string> Write(const std::string& outputFolder,
                                 const std::string& manifestName) const;

 private:
  using Files = std::map<std::string, Bytes>;

  std::map<std::string, std::vector<std::string>> FindDependencies() const;

  std::map<std::string, Files> packages_;
};

}  // namespace engine
