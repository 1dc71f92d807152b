// Reading and writing zip archives.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/files.h"

struct zip;

namespace engine {

// The archive's own content is at fault. A disk that fails gives a FileError instead.
class ArchiveError : public Error {
 public:
  using Error::Error;
};

using ZipHandle = std::unique_ptr<zip, void (*)(zip*)>;

// An open archive. One thread at a time may use it.
class ZipReader {
 public:
  struct Entry {
    std::string name;  // as stored: not checked, and not safe to use as a path
    std::uint64_t index = 0;
    std::uint64_t size = 0;
    bool isFolder = false;
    bool isLink = false;
  };

  explicit ZipReader(std::string path);

  const std::string& path() const { return path_; }
  const std::vector<Entry>& entries() const { return entries_; }
  const Entry* Find(const std::string& name) const;

  // Hands the entry to `sink` piece by piece; a wrong size or checksum is an error at the end.
  void Stream(const Entry& entry, ByteSink sink) const;
  Bytes Read(const Entry& entry) const;

 private:
  std::string path_;
  ZipHandle archive_;
  std::vector<Entry> entries_;
};

// Builds an archive; nothing is written before Finish. The same entries give the same bytes.
class ZipWriter {
 public:
  explicit ZipWriter(std::string path);

  void Add(const std::string& name, Bytes content);
  void Add(const std::string& name, std::string_view text) { Add(name, ToBytes(text)); }
  void Finish();

 private:
  std::string path_;
  std::deque<Bytes> contents_;  // the library reads them when the archive is closed
  ZipHandle archive_;
};

}  // namespace engine
