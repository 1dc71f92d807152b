// Reads what is on this device by its address, with either slash between folders:
//
//   file:///FOLDER/FILE              a file; so is a plain absolute path
//   jar:file://ARCHIVE!/ENTRY        an entry of a zip archive, such as the application package
#pragma once

#include <optional>
#include <string>

#include "platform/base/zip_archive.h"

namespace engine {

// Keeps the last archive open, so one loader should serve a run of reads. Every member throws for
// an address of another form and for an archive that cannot be opened.
class FileLoader {
 public:
  bool Exists(std::string_view address);

  // These also throw when the file is missing or cannot be read.
  void Stream(std::string_view address, ByteSink sink);
  Bytes Read(std::string_view address);

 private:
  const ZipReader& Open(const std::string& archive);

  std::optional<ZipReader> archive_;
};

}  // namespace engine
