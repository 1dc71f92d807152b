// Where a work folder keeps its files. A template name that is not a plain file name throws, so
// no path leads outside the folder, whatever an old store holds.
#pragma once

#include <string>

namespace tables {

struct WorkFolder {
  std::string root;

  std::string storePath() const { return root + "/txtTemp.work"; }
  std::string tableFolder() const { return root + "/xml"; }
  std::string sourceFolder() const { return root + "/code"; }
  std::string TablePath(const std::string& tempName) const;
  std::string SourcePath(const std::string& tempName) const;
};

}  // namespace tables
