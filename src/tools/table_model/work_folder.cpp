#include "tools/table_model/work_folder.h"

#include "tools/table_model/checks.h"

namespace tables {

std::string WorkFolder::TablePath(const std::string& tempName) const {
  CheckFileName(tempName);
  return tableFolder() + "/" + tempName + ".xml";
}

std::string WorkFolder::SourcePath(const std::string& tempName) const {
  CheckFileName(tempName);
  return sourceFolder() + "/" + tempName + ".cs";
}

}  // namespace tables
