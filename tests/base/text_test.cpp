/*
 * Checks how text is decoded from bytes, validated as UTF-8 and read as 32-bit integers, by
 * table-driven loops over good and bad input.
 */
#include "platform/base/text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::string_view_literals;

TEST(Text, ByteOrderMarkDecidesTheEncoding) {
  // Each mark must beat the Utf32Be passed in. FF FE 00 00 also begins like the UTF-16 mark FF FE,
  // so the longer mark has to be tried first.
  for (const std::string_view bytes :
       {"\xEF\xBB\xBF地😀"sv, "\xFF\xFE\x30\x57\x3D\xD8\x00\xDE"sv,
        "\xFE\xFF\x57\x30\xD8\x3D\xDE\x00"sv, "\xFF\xFE\0\0\x30\x57\0\0\x00\xF6\x01\0"sv}) {
    EXPECT_EQ(DecodeText(AsBytes(bytes), Encoding::Utf32Be), "地😀");
  }
  EXPECT_EQ(DecodeText(AsBytes("a\xFF")), "a\uFFFD");
}

TEST(Text, OverlongCutAndSurrogateSequencesAreNotUtf8) {
  // In order: an overlong "/", a cut three-byte sequence, U+D800, U+110000 and a lone continuation
  // byte.
  for (const char* text : {"\xC0\xAF", "\xE5\x9C", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x80"}) {
    EXPECT_FALSE(IsValidUtf8(text)) << ToHex(AsBytes(text));
  }
}

TEST(Text, NumbersAreWholeTextsWithinRange) {
  EXPECT_EQ(ParseInt(" +12 "), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  for (const char* text : {"", "2147483648", "1x", "+-1", "1.0"}) EXPECT_FALSE(ParseInt(text));
  // Only a well-formed integer counts as out of range; "1e99" is huge but malformed.
  for (const char* text : {"2147483648", " -99999999999 ", "+2147483648"})
    EXPECT_TRUE(IsIntOutOfRange(text)) << text;
  for (const char* text : {"", "-", "12", "-2147483648", "1x", "1e99", "+-1"})
    EXPECT_FALSE(IsIntOutOfRange(text)) << text;
}

}  // namespace
}  // namespace engine
