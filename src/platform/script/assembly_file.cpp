/*
 * Follows the headers of a PE file to its section table and requires the file to reach the end of
 * each section's data. Every number is read through LittleEndian, which checks the length first,
 * so a file cut off within its headers also ends in an Error.
 */
#include "platform/script/assembly_file.h"

#include "platform/base/error.h"

namespace engine::script {
namespace {

constexpr std::size_t kHeaderOffsetAt = 0x3C;
constexpr std::size_t kSignature = 0x4550;  // "PE\0\0"
// This and the next two count from the PE signature; the two after them count from the start of a
// section's header.
constexpr std::size_t kSectionCountAt = 6;
constexpr std::size_t kOptionalHeaderSizeAt = 20;
constexpr std::size_t kHeaderSize = 24;
constexpr std::size_t kSectionDataSizeAt = 16;
constexpr std::size_t kSectionDataOffsetAt = 20;
constexpr std::size_t kSectionHeaderSize = 40;

void RequireLength(ByteView file, std::size_t length) {
  if (file.size() >= length) return;
  throw Error("not a whole assembly: it has {} bytes of at least {}", file.size(), length);
}

std::size_t LittleEndian(ByteView file, std::size_t offset, std::size_t width) {
  RequireLength(file, offset + width);
  std::size_t value = 0;
  // Starts at the last byte, the most significant: 50 45 00 00 gives 0x4550.
  for (std::size_t i = width; i > 0; --i) value = value << 8 | file[offset + i - 1];
  return value;
}

}  // namespace

void CheckAssemblyIsWhole(ByteView file) {
  if (!AsText(file).starts_with("MZ")) throw Error("not an assembly ({} bytes)", file.size());
  const std::size_t header = LittleEndian(file, kHeaderOffsetAt, 4);
  if (LittleEndian(file, header, 4) != kSignature) throw Error("not an assembly: no header");
  // The section table follows the optional header, whose size varies: a signature at 128 and a
  // size of 224 put it at 376.
  std::size_t section =
      header + kHeaderSize + LittleEndian(file, header + kOptionalHeaderSizeAt, 2);
  for (std::size_t left = LittleEndian(file, header + kSectionCountAt, 2); left > 0; --left) {
    RequireLength(file, LittleEndian(file, section + kSectionDataOffsetAt, 4) +
                            LittleEndian(file, section + kSectionDataSizeAt, 4));
    section += kSectionHeaderSize;
  }
}

}  // namespace engine::script
