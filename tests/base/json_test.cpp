/*
 * Checks the JSON text form first, then the mapping between JSON and described records. Entry and
 * Reply have defaults unlike zero or empty in several fields, so a field that was left alone can
 * be told from one that was read.
 */
#include <map>

#include "platform/base/describe.h"
#include "platform/base/text_map.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using test::Contains;
using test::ErrorOf;

// Fast is 5 rather than its position 1, so the written number shows that the value is used.
enum class Mode { Off, Fast = 5 };
ENGINE_ENUM(Mode, Off, Fast)

struct Entry {
  ENGINE_RECORD(Entry)
  std::string file = "none";
  std::uint32_t size = 7;
};
ENGINE_DESCRIBE(Entry) { ENGINE_FIELDS(file, size); }

struct Reply {
  ENGINE_RECORD(Reply)
  int code = -1;
  std::vector<Entry> data;
  // Keeps the order of insertion: b stays before a when written, where a sorted map would swap
  // them.
  TextMap<int> counts;
  std::optional<std::string> note;
  Mode mode = Mode::Off;
  Color tint;
};
ENGINE_DESCRIBE(Reply) { ENGINE_FIELDS(code, data, counts, note, mode, tint); }

TEST(Json, WritesCompactAsciiInInsertionOrder) {
  // Whole reals keep their ".0", also after parsing, and the float 0.1F is written as 0.1 without
  // the digits that widening it to double would add. The emoji U+1F600 lies beyond 16 bits and
  // becomes the pair D83D, DE00.
  const Json json = Json::Object({{"z", "\"\\/\b\f\n\r\t\x01\x7f<é地😀"},
                                  {"size", 1048576.0},
                                  {"a", Json::Array({-3, 0.1F, true, nullptr})}});
  const std::string text = R"({"z":"\"\\/\b\f\n\r\t\u0001\u007F<\u00E9\u5730\uD83D\uDE00",)"
                           R"("size":1048576.0,"a":[-3,0.1,true,null]})";
  EXPECT_EQ(json.Dump(), text);
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  EXPECT_THROW(Json("\xff").Dump(), Error);
}

TEST(Json, MalformedFileIsNamedWithThePlace) {
  // Besides misplaced characters: nesting that could exhaust the stack, a byte C3 without its
  // continuation, half a surrogate pair, and a number above the largest double.
  const std::pair<std::string, const char*> cases[] = {{"{\n \"a\": ?}", "line 2, column 7"},
                                                       {"", "line 1, column 1"},
                                                       {"{} x", "line 1, column 4"},
                                                       {std::string(100000, '['), "too deep"},
                                                       {"\"\xC3\x28\"", "not valid JSON"},
                                                       {"\"\\uD800\"", "not valid JSON"},
                                                       {"1e999", "out of range"}};
  for (const auto& [text, complaint] : cases) {
    const std::string file = test::WriteTempFile("7.json", text);
    const std::string error = ErrorOf([&] { Json::ParseFile(file); });
    EXPECT_TRUE(Contains(error, file));
    EXPECT_TRUE(Contains(error, complaint));
  }
}

TEST(Records, MapByExactNameAndKeepDefaults) {
  // "Code" differs from "code" in case, so code stays -1, and "other" is ignored. The data item
  // lacks a size and keeps 7. The colour's digits run red, green, blue, alpha, so ff000000 is red
  // with alpha 0.
  const auto reply = FromJson<Reply>(Json::Parse(
      R"({"Code": 9, "mode": "Fast", "counts": {"b": 1, "a": 2}, "data": [{"file": "x"}],)"
      R"( "tint": "#ff000000", "other": {}})"));
  EXPECT_EQ(ToJson(reply).Dump(),
            R"({"code":-1,"data":[{"file":"x","size":7}],"counts":{"b":1,"a":2},"note":null,)"
            R"("mode":5,"tint":[1.0,0.0,0.0,0.0]})");
}

TEST(Records, ValueThatDoesNotFitIsNamed) {
  // The message gives the path from the outside in, with items counted from zero: the empty first
  // item passes on its defaults, and the second is "item 1". 2147483648 is one more than an int
  // holds.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"code": 2147483648})", "code: expected an integer from"},
      {R"({"code": 1.5})", "code: expected an integer, found 1.5"},
      {R"({"data": [{}, {"size": -1}]})", "data: item 1: size: expected"},
      {R"({"counts": {"k": "1"}})", "counts: k: expected an integer, found a text"},
      {R"({"mode": "Slow"})", "\"Slow\" is none of Off, Fast"},
      {R"({"tint": "#12345g"})", "is not a colour"},
      {"[]", "expected an object"}};
  for (const auto& row : cases) {
    EXPECT_TRUE(Contains(ErrorOf([&] { FromJson<Reply>(Json::Parse(row.first)); }), row.second));
  }
}

}  // namespace
}  // namespace engine
