/*
 * Checks Base64, gzip and XML on good, unusual and damaged input. ErrorOf gives the message of
 * what was thrown, or an empty text if nothing was, so failures can be compared like values.
 */
#include "platform/base/base64.h"
#include "platform/base/gzip.h"
#include "platform/base/xml.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using test::Contains;
using test::ErrorOf;

TEST(Base64, MatchesTheStandardAndRefusesTheRest) {
  // The inputs of one, two and three bytes cover each amount of padding. The last one splits into
  // the six-bit values 62, 63, 62, 63, the two characters of the alphabet that are neither letters
  // nor digits.
  const std::pair<const char*, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF\xBF", "+/+/"}};
  for (const auto& [plain, encoded] : cases) {
    EXPECT_EQ(ToBase64(AsBytes(plain)), encoded);
    EXPECT_EQ(FromBase64(encoded), ToBytes(plain));
  }
  EXPECT_EQ(FromBase64(" Zm\r\n9v"), ToBytes("foo"));
  // In turn: padding left out, data after padding, too much padding, two texts joined, and a
  // character of the URL alphabet.
  for (const char* text : {"Zg", "Zg=a", "Z===", "Zg==Zg==", "Zm9-"})
    EXPECT_NE(ErrorOf([&] { FromBase64(text); }), "") << text;
}

TEST(Gzip, RoundTripsAndNoticesDamage) {
  Bytes data;
  // The square wraps at 32 bits and the byte keeps the low eight: 200 gives 40000 >> 7 = 312,
  // stored as 56.
  for (uint32_t i = 0; i < 100'000; ++i) data.push_back(i * i >> 7);
  const Bytes packed = Gzip(data);
  EXPECT_EQ(Gunzip(packed), data);
  EXPECT_EQ(Gunzip(Gzip({})), Bytes());

  // A gzip file may hold several members in a row, so reading must go on after the first one's
  // end.
  Bytes twoMembers = packed;
  twoMembers.insert(twoMembers.end(), packed.begin(), packed.end());
  EXPECT_EQ(Gunzip(twoMembers).size(), 2 * data.size());

  Bytes flipped = packed;
  flipped[packed.size() / 2] ^= 1;
  for (const Bytes& damaged : {flipped, Bytes(packed.begin(), packed.end() - 1), data, Bytes()})
    EXPECT_TRUE(Contains(ErrorOf([&] { Gunzip(damaged); }), "gzip"));
}

TEST(Xml, ReadsElementsWithEitherByteOrderMark) {
  const XmlElement root = ParseXml("\xEF\xBB\xBF<a>\n<!-- x --><b k='剑&amp;'/>t<c/></a>", "f");
  ASSERT_EQ(root.children.size(), 2);
  // The text joins the pieces around the children: the line break before the comment, then the t
  // between b and c.
  EXPECT_EQ(root.text, "\nt");
  EXPECT_EQ(root.children[0].line, 2);
  EXPECT_EQ(*root.children[0].FindAttribute("k"), "剑&");
  EXPECT_EQ(root.children[1].FindAttribute("k"), nullptr);
  // The length is given because the text contains null bytes, at which it would otherwise end.
  EXPECT_EQ(ParseXml(std::string_view("\xFF\xFE<\0a\0/\0>\0", 10), "f").name, "a");
}

TEST(Xml, ErrorsNameThePlace) {
  std::string deep;
  // Deep enough to exhaust the stack of a parser or tree that recursed without a limit.
  for (int i = 0; i < 100'000; ++i) deep += "<a>";
  const std::pair<std::string, const char*> cases[] = {
      {"<a>\n<b></a>", "f.xml: line 2, column 6: mismatched tag"},
      {"", "f.xml: line 1, column 1"},
      {"<a k='\xBD\xA3'/>", "line 1, column 7"},
      {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a k='&e;'/>", "external entity"},
      {deep, "nest too deeply"}};
  for (const auto& [text, message] : cases)
    EXPECT_TRUE(Contains(ErrorOf([&] { ParseXml(text, "f.xml"); }), message));

  // A document in UTF-16 is no UTF-8 that went wrong: its own fault is named.
  for (const bool bigEndian : {false, true}) {
    std::string wide = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char c : std::string_view("<a>\n<b k='1' k='2'/></a>"))
      wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    // Columns count characters, not bytes: the second k is the tenth character of its line.
    EXPECT_EQ(ErrorOf([&] { ParseXml(wide, "f.xml"); }),
              "f.xml: line 2, column 10: duplicate attribute")
        << bigEndian;
  }
}

TEST(Xml, KnowsWhatItCanHold) {
  for (const char* name : {"id", "_a-1.b", "名字"}) EXPECT_TRUE(IsXmlName(name)) << name;
  for (const char* name : {"", "1a", "a b", " a", "a ", "a=\"\" b", "a>"})
    EXPECT_FALSE(IsXmlName(name)) << name;
  EXPECT_TRUE(IsXmlText(" a\t\r\n<&\"'> 剑😀"));
  // {'\0'} is a text of one null character, whereas "\0" would be an empty text.
  for (const std::string& text : std::vector<std::string>{"\x01", {'\0'}, "\uFFFE", "\xC0"})
    EXPECT_FALSE(IsXmlText(text));
}

}  // namespace
}  // namespace engine
