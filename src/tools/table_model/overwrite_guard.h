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

namespace tables {

class OverwriteGuard {
 public:
  // Gives the file's bytes to `parse`, which throws when they are damaged. False without a file.
  bool Read(const std::string& path, const std::function<void(std::string_view)>& parse);

  // Throws unless the file is absent or still holds what was last read or written.
  void CheckWritable(const std::string& path) const;

  // Checks, then replaces the file whole. Creates missing folders.
  void Write(const std::string& path, std::string text);

 private:
  std::optional<std::string> known_;
  std::exception_ptr damage_;  // Why the last reading failed.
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

}  // namespace tables
