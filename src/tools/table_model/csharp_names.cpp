#include "tools/table_model/csharp_names.h"

#include <locale.h>
#include <clocale>
#include <cwctype>

#include <algorithm>
#include <array>

#include "platform/base/error.h"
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

// Unicode's classes, whatever locale the process runs in.
locale_t UnicodeClasses() {
  static const locale_t classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t());
  if (!classes) throw engine::Error("the C.UTF-8 locale is missing, so names cannot be checked");
  return classes;
}

bool IsLetter(char32_t c) {
  if (c < 0x80) return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
  return iswalpha_l(static_cast<wint_t>(c), UnicodeClasses()) != 0;
}

bool IsLetterOrDigit(char32_t c) {
  if (c < 0x80) return IsLetter(c) || (c >= '0' && c <= '9');
  return iswalnum_l(static_cast<wint_t>(c), UnicodeClasses()) != 0;
}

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
