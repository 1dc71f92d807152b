// The generated C# class that carries every config table, packed, inside the game's assembly.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

namespace tables {

// One file to pack.
struct JMVO {
  std::string url;   // The file's path.
  std::string name;  // Its key in the generated dictionary.
};

namespace DataModelSourceFile {

// `packed` holds the GZipBase64Text of each file, by name. Throws for a name that would end its
// string literal early.
std::string ToText(std::span<const JMVO> files, const std::map<std::string, std::string>& packed);

}  // namespace DataModelSourceFile

// A text as Base64 of gzip. The empty text stands for itself.
namespace GZipBase64Text {

std::string Pack(std::string_view text);
std::string Unpack(std::string_view packed);

}  // namespace GZipBase64Text
}  // namespace tables
