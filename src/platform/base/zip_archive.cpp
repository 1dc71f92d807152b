/*
 * Reads and writes zip archives through libzip. A ZipReader lists all entries when it is
 * constructed, then finds them by name and streams their content in pieces. A ZipWriter gathers
 * contents in memory until Finish writes the archive, so Finish must be the last call; a writer
 * destroyed without it discards its entries.
 */
#include "platform/base/zip_archive.h"

#include <sys/stat.h>
#include <zip.h>

#include <cerrno>

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& place, zip_error_t* error) {
  const int code = zip_error_code_zip(error);
  const bool diskFailed = code == ZIP_ER_OPEN || code == ZIP_ER_READ || code == ZIP_ER_WRITE ||
                          code == ZIP_ER_TMPOPEN || code == ZIP_ER_RENAME;
  if (code == ZIP_ER_NOENT) throw FileError(place, "open", ENOENT);
  // A disk error counts as one only with a system error number; without it, the archive is
  // reported as damaged.
  if (diskFailed && zip_error_code_system(error) != 0) {
    throw FileError(place, "use the archive", zip_error_code_system(error));
  }
  throw ArchiveError("{}: damaged archive: {}", place, zip_error_strerror(error));
}

ZipHandle Open(const std::string& path, int flags) {
  int code = 0;
  if (zip_t* archive = zip_open(path.c_str(), flags, &code)) return {archive, zip_discard};
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // The message belongs to `error`, so the clean-up must wait until Fail has built its exception;
  // it runs as that exception leaves.
  const std::unique_ptr<zip_error_t, decltype(&zip_error_fini)> cleanUp(&error, zip_error_fini);
  Fail(path, &error);
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  // Unix keeps the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF, octal 120777, a link.
  // For other systems these bits mean something else.
  return zip_file_get_external_attributes(archive, index, 0, &system, &attributes) == 0 &&
         system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

ZipReader::ZipReader(std::string path) : path_(std::move(path)), archive_(Open(path_, ZIP_RDONLY)) {
  zip_t* archive = archive_.get();
  const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(archive, 0));
  // Each entry's position in entries_ equals its libzip index, which Find relies on.
  for (zip_uint64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive, index, 0, &stat) != 0) Fail(path_, zip_get_error(archive));
    const std::string name = stat.name;
    entries_.push_back({name, index, stat.size, name.ends_with('/'), IsLink(archive, index)});
  }
}

const ZipReader::Entry* ZipReader::Find(const std::string& name) const {
  const zip_int64_t index = zip_name_locate(archive_.get(), name.c_str(), 0);
  // c_str() ends at the first null character, so a name with one inside could locate a shorter
  // name; the comparison rejects that.
  return index >= 0 && entries_.at(index).name == name ? &entries_[index] : nullptr;
}

void ZipReader::Stream(const Entry& entry, ByteSink sink) const {
  constexpr std::size_t kPiece = 128 * 1024;
  const std::string place = fmt::format("{}: {}", path_, entry.name);
  const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(
      zip_fopen_index(archive_.get(), entry.index, 0), zip_fclose);
  if (!file) Fail(place, zip_get_error(archive_.get()));

  const auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(kPiece);
  std::uint64_t total = 0;
  // Zero ends the loop, while a negative count enters it and fails.
  while (const zip_int64_t count = zip_fread(file.get(), buffer.get(), kPiece)) {
    if (count < 0) Fail(place, zip_file_get_error(file.get()));
    total += count;
    // Checked before the sink is called, so it never gets more than the listed size. It may have
    // received pieces before a throw, so they count only once Stream returns.
    if (total > entry.size) break;
    sink(ByteView(buffer.get(), count));
  }
  if (total != entry.size) throw ArchiveError("{}: damaged archive: not the listed size", place);
}

Bytes ZipReader::Read(const Entry& entry) const {
  Bytes content;
  Stream(entry, [&](ByteView piece) { content.insert(content.end(), piece.begin(), piece.end()); });
  return content;
}

ZipWriter::ZipWriter(std::string path)
    : path_(std::move(path)), archive_(Open(path_, ZIP_CREATE | ZIP_TRUNCATE)) {}

void ZipWriter::Add(const std::string& name, Bytes content) {
  constexpr time_t kFixedTime = 946'771'200;  // 2000-01-02
  constexpr zip_uint32_t kCompressionLevel = 6;
  zip_t* archive = archive_.get();
  // libzip does not copy the buffer and reads it only in Finish, so contents_ must keep the bytes
  // until then.
  const Bytes& kept = contents_.emplace_back(std::move(content));
  zip_source_t* source = zip_source_buffer(archive, kept.data(), kept.size(), 0);
  const zip_int64_t index =
      source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
  if (index < 0) {
    // A successful zip_file_add takes over the source; after a failure it is still ours to free.
    zip_source_free(source);
    throw Error("{}: cannot add {}: {}", path_, name, zip_strerror(archive));
  }
  zip_file_set_mtime(archive, index, kFixedTime, 0);
  zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, kCompressionLevel);
}

void ZipWriter::Finish() {
  if (zip_close(archive_.get()) != 0) Fail(path_, zip_get_error(archive_.get()));
  // A successful zip_close has freed the archive, so the handle must let go; after a failure it
  // still owns it.
  [[maybe_unused]] zip_t* freedByClose = archive_.release();
}

}  // namespace engine
