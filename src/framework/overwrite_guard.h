// Reads and writes one file of the designers' work, and replaces only content that it has read to
// the end or written itself. So a damaged file is never written over, and neither is one that a
// colleague or a version-control update has changed in the meantime.
#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/files.h"

namespace QuillFramework {

class OverwriteGuard {
 public:
  // Gives the file's bytes to `parse`, which throws when they are damaged. False without a file.
  bool Read(const std::string& path, const std::function<void(std::string_view)>& parse);

  // Whether another program has made, changed, mended, damaged or removed the file since it was
  // last read or written here. Reads it only when its stamp has changed.
  bool Changed(const std::string& path);

  // Throws unless the file is absent or still holds what was last read or written.
  void CheckWritable(const std::string& path) const;

  // Checks, then replaces the file whole. Creates missing folders.
  void Write(const std::string& path, std::string text);
  // Replaces the file whole without the check, once the user has agreed to lose what is there.
  void WriteOver(const std::string& path, std::string text);

 private:
  std::optional<std::string> seen_;  // What was last read or written; nothing without a file.
  std::exception_ptr damage_;        // Why the last reading failed.
  engine::FileStamp stamp_;          // Taken before that reading, or after that writing.
};

// Gives `data` a new value and calls `save`. If that throws, `data` is put back, so that what is
// in memory never differs from what is in the file.
template <class Data, class Save>
void ReplaceAndSave(Data& data, Data newValue, const Save& save) {
  std::swap(data, newValue);
  try {
    save();
  } catch (...) {
    std::swap(data, newValue);
    throw;
  }
}

}  // namespace QuillFramework
