/*
 * Reads and writes the text form of one cell. The constructor counts the parts, then takes them
 * off the front of a shrinking view, so the order of its calls is the order of the format.
 * ToString must write the same order, and leaves a part empty only where the constructor reads an
 * empty part as 0.
 */
#include "map/grid_data.h"

#include <algorithm>

#include "platform/base/json.h"
#include "platform/base/text.h"

namespace Map {
namespace {

constexpr int kRequiredParts = 6;

// Removes the text up to the first separator, and the separator, from `rest`.
std::string_view TakePart(std::string_view& rest, char separator) {
  // Without a separator `find` gives npos and the part is all of `rest`; the min then keeps
  // remove_prefix within the view. "a_b" gives "a" and leaves "b", while "b" gives "b" and leaves
  // nothing.
  const std::string_view part = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(part.size() + 1, rest.size()));
  return part;
}

int TakeNumber(std::string_view& rest, std::string_view field) {
  const std::string_view part = TakePart(rest, '_');
  if (const std::optional<int> number = engine::ParseInt(part)) return *number;
  engine::UnexpectedValue error("a 32-bit integer", fmt::format("\"{}\"", part));
  error.AddPlace(std::string(field));
  throw error;
}

int TakeNumberOrZero(std::string_view& rest, std::string_view field) {
  // An empty part shows as a separator right at the front: "_7_1" gives 0 and leaves "7_1".
  if (!rest.starts_with('_')) return TakeNumber(rest, field);
  rest.remove_prefix(1);
  return 0;
}

std::string UnlessZero(int number) { return number ? std::to_string(number) : ""; }

}  // namespace

GridData::GridData(std::string_view gridDataString) {
  std::string_view rest = gridDataString;
  // There is one part more than there are separators: "____0_0" has five and so just passes.
  if (const auto parts = 1 + std::count(rest.begin(), rest.end(), '_'); parts < kRequiredParts)
    throw engine::UnexpectedValue(fmt::format("{} parts joined by \"_\"", kRequiredParts),
                                  fmt::format("\"{}\"", rest));
  Str2AR(TakePart(rest, '_'));
  Land = TakeNumberOrZero(rest, "Land");
  Touch = TakeNumberOrZero(rest, "Touch");
  TouchId = TakeNumberOrZero(rest, "TouchId");
  WordPosX = TakeNumber(rest, "WordPosX");
  WordPosY = TakeNumber(rest, "WordPosY");
  // Whatever follows y is kept whole, further "_" included, so "a_b" stays one text.
  Extra = rest;
}

std::string GridData::ToString() const {
  std::string text = AR2Str();
  for (const int number : {Land, Touch, TouchId}) text.append("_").append(UnlessZero(number));
  text.append("_").append(cell().ToString());
  if (!Extra.empty()) text.append("_").append(Extra);
  return text;
}

std::string GridData::AR2Str() const {
  std::string text;
  const auto addTag = [&](const char* letter, int value) {
    if (value) text.append(text.empty() ? "" : "|").append(letter).append(std::to_string(value));
  };
  addTag("a", Area);
  addTag("", Region);
  addTag("t", Treasure);
  addTag("p", Puzzle);
  return text;
}

void GridData::Str2AR(std::string_view oriStr) {
  while (!oriStr.empty()) setRegion(TakePart(oriStr, '|'));
}

void GridData::setRegion(std::string_view token) {
  int* field = token.starts_with('a')   ? &Area
               : token.starts_with('t') ? &Treasure
               : token.starts_with('p') ? &Puzzle
                                        : &Region;
  // A Region token has no letter to strip. A number that cannot be read leaves the field as it
  // was, and of repeated tags the last wins: "a3|a5" gives Area 5.
  if (field != &Region) token.remove_prefix(1);
  *field = engine::ParseInt(token).value_or(*field);
}

}  // namespace Map
