#include "tools/table_model/csharp_names.h"

#include <algorithm>
#include <array>

#include "platform/base/text.h"

namespace tables {
namespace {

// The language's reserved words, with the four that the compiler adds. Contextual ones such as
// "var" or "value" name members freely.
constexpr std::array<std::string_view, 81> kKeywords = {
    "__arglist", "__makeref", "__reftype", "__refvalue", "abstract", "as",         "base",
    "bool",      "break",     "byte",      "case",       "catch",    "char",       "checked",
    "class",     "const",     "continue",  "decimal",    "default",  "delegate",   "do",
    "double",    "else",      "enum",      "event",      "explicit", "extern",     "false",
    "finally",   "fixed",     "float",     "for",        "foreach",  "goto",       "if",
    "implicit",  "in",        "int",       "interface",  "internal", "is",         "lock",
    "long",      "namespace", "new",       "null",       "object",   "operator",   "out",
    "override",  "params",    "private",   "protected",  "public",   "readonly",   "ref",
    "return",    "sbyte",     "sealed",    "short",      "sizeof",   "stackalloc", "static",
    "string",    "struct",    "switch",    "this",       "throw",    "true",       "try",
    "typeof",    "uint",      "ulong",     "unchecked",  "unsafe",   "ushort",     "using",
    "virtual",   "void",      "volatile",  "while"};

struct Range {
  char32_t first, last;
};

// Beyond ASCII, the letters of the scripts that names are written in here, assigned so long ago
// that every compiler knows them: Latin, Greek, Cyrillic, the ideographs, kana and Hangul. The
// locale's classes are no guide: they take digits, marks and circled letters for letters too.
constexpr std::array<Range, 19> kLetters = {{
    {0xAA, 0xAA},     {0xB5, 0xB5},     {0xBA, 0xBA},     {0xC0, 0xD6},
    {0xD8, 0xF6},     {0xF8, 0x24F},                                         // Latin
    {0x391, 0x3A1},   {0x3A3, 0x3A9},   {0x3B1, 0x3C9},                      // Greek
    {0x400, 0x481},   {0x48A, 0x4FF},                                        // Cyrillic
    {0x3005, 0x3007}, {0x3400, 0x4DB5}, {0x4E00, 0x9FA5},                    // ideographs
    {0x3041, 0x3096}, {0x309D, 0x309F}, {0x30A1, 0x30FA}, {0x30FC, 0x30FF},  // kana
    {0xAC00, 0xD7A3},                                                        // Hangul
}};

bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return std::ranges::any_of(kLetters,
                             [c](Range range) { return c >= range.first && c <= range.last; });
}

bool IsLetterOrDigit(char32_t c) { return IsLetter(c) || (c >= '0' && c <= '9'); }

}  // namespace

bool IsCSharpName(std::string_view name) {
  if (name.empty() || !engine::IsValidUtf8(name) || IsCSharpKeyword(name)) return false;
  const std::u32string characters = engine::DecodeUtf8(name);
  return IsLetter(characters.front()) &&
         std::all_of(characters.begin() + 1, characters.end(), IsLetterOrDigit);
}

bool IsCSharpKeyword(std::string_view name) {
  return std::ranges::find(kKeywords, name) != kKeywords.end();
}

}  // namespace tables
