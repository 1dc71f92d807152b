/*
 * Checks how map data is read and written, from one cell's text up to a whole map file, and then
 * how a map's level, picture and colours are found. A cell's text has six parts joined by "_":
 * tags, Land, Touch, TouchId and the two coordinates, with an optional rest kept in Extra. Round
 * trips prove that nothing is lost, and the error cases prove that a message leads to the faulty
 * member.
 */
#include "map/map_data.h"

#include <gtest/gtest.h>

#include "map/map_data_manager.h"
#include "map/map_files.h"
#include "tests/support/test_support.h"

namespace Map {
namespace {

using engine::Color;

TEST(GridData, TextFormRoundTrips) {
  // Empty parts must stay empty and not turn into 0. In "_2___1_1__" the cell is 1_1 and the final
  // underscore is the whole of Extra.
  for (const char* text : {"____0_0", "5____3_-2", "5|p1001____-4_-7", "_2___1_1__",
                           "a3|5|t2|p1001_1_4_12_7_-3_a_b", "a-1__-2__2147483647_-2147483648"})
    EXPECT_EQ(GridData(text).ToString(), text);
}

TEST(GridData, ReadsEachPartIntoItsField) {
  // The tags are out of order because the letter decides the field, not the place: a for Area, t
  // for Treasure, p for Puzzle, and a bare number for Region. Extra takes all that follows the
  // coordinates, underscores included.
  const GridData cell("p1001|t2|5|a3_1_4_12_7_-3_a_b");
  EXPECT_EQ(std::tie(cell.Area, cell.Region, cell.Treasure, cell.Puzzle),
            std::tuple(3, 5, 2, 1001));
  EXPECT_EQ(std::tie(cell.Land, cell.Touch, cell.TouchId), std::tuple(1, 4, 12));
  EXPECT_EQ(cell.cell(), (CellKey{7, -3}));
  EXPECT_EQ(cell.Extra, "a_b");
}

TEST(GridData, IgnoresUnreadableTags) {
  // A tag that is empty, has no number or overflows is skipped. Of two tags of one kind the last
  // wins, so a9 gives way to a3, and +5 reads as 5.
  for (const std::string tags : {"a3||5", "a3|x|5", "a3|5|x", "a9|a3|+5|t", "a3|5|p99999999999"})
    EXPECT_EQ(GridData(tags + "____0_0").ToString(), "a3|5____0_0") << tags;
}

TEST(CellKey, AcceptsOnlyTwoIntegers) {
  EXPECT_EQ(CellKey::Parse("-4_-7").ToString(), "-4_-7");
  // Unlike tags, a cell key is refused as a whole when any part is missing, left over or too
  // large.
  for (const char* text : {"", "4", "4_", "_4", "4_x", "1_2_3", "4_99999999999"})
    EXPECT_FALSE(CellKey::TryParse(text)) << text;
}

// The raw literal leaves the JSON escapes for the parser. Regions are listed as 5, 10, 2, so
// writing them back sorted would fail the round trip.
constexpr std::string_view kMapFile =
    R"({"UseTexture":1,"MapID":-1,"GridWidth":60,"GridHeight":30,"MapWidth":1200,"MapHeight":600,)"
    R"("GridDataList":["5____30_-2","____0_0","_2_4_12_-9_1_\u5B9D\u7BB1\uD83D\uDE00/\"\\\n\u007F"],)"
    R"("RegionDataDictionary":{"5":{"RefreshCount":{"7":1,"0":2},)"
    R"("RefreshProbability":{"7":[],"0":["\u602A_0.5","12_"]}},)"
    R"("10":{"RefreshCount":{},"RefreshProbability":{}},"2":{"RefreshCount":{},"RefreshProbability":{}}}})";

TEST(MapData, FileRoundTripsByteForByte) {
  MapData map = MapData::AnalysisMapData(kMapFile);
  EXPECT_EQ(map.GridDataDictionary.At({-9, 1}).Extra, "宝箱😀/\"\\\n\x7F");
  EXPECT_EQ(map.RegionDataDictionary["5"].RefreshProbability["0"][0], "怪_0.5");
  EXPECT_EQ(map.ToMapSaveData().ToFileText(), kMapFile);
}

TEST(MapData, ErrorsSayWhichMemberOrCellIsWrong) {
  // Coordinates are required, although Land, Touch and TouchId may be empty. The cell "+1_2" reads
  // as 1_2 and so collides with the one before it. 4294967296 is 2 to the 32nd and would become 0
  // if it were cut to 32 bits.
  const std::pair<const char*, std::vector<const char*>> cases[] = {
      {R"({"GridDataList":["____0_0","_x___1_0"]})",
       {"GridDataList[1]: Land: expected a 32-bit integer, found \"x\""}},
      {R"({"GridDataList":["_____0"]})",
       {"GridDataList[0]: WordPosX: expected a 32-bit integer, found \"\""}},
      {R"({"GridDataList":["____0_"]})", {"WordPosY: expected a 32-bit integer, found \"\""}},
      {R"({"GridDataList":["___0_0"]})", {"expected 6 parts joined by \"_\", found \"___0_0\""}},
      {R"({"GridDataList":["___2147483648_0_0"]})",
       {"TouchId: expected a 32-bit integer, found \"2147483648\""}},
      {R"({"GridDataList":["____1_2","3____+1_2"]})", {"GridDataList[1]", "1_2 already"}},
      {R"({"GridDataList":[7]})", {"GridDataList"}},
      {R"({"MapWidth":4294967296})", {"MapWidth", "4294967296"}},
      {R"({"RegionDataDictionary":{"3":{"RefreshCount":{"0":"many"}}}})", {"3: RefreshCount: 0"}},
      {"[]", {"expected a map"}},
      {"{\n\"MapID\":", {"line 2"}},
  };
  for (const auto& [text, expected] : cases) {
    for (const char* words : expected)
      EXPECT_TRUE(test::Contains(test::ErrorOf([&] { MapData::AnalysisMapData(text); }), words));
  }
}

TEST(MapFiles, TheLevelFollowsTheLastSlashOfEitherKind) {
  // The dot in the folder "maps.v2" must not end the name, and "7.old.json" counts only up to its
  // first dot.
  for (const char* path :
       {"D:\\maps.v2\\7.json", "/maps.v2/7.json", "C:/a\\b/7.old.json", "7.json"})
    EXPECT_EQ(LevelOfMapFile(path), 7) << path;
  // A number in the folder does not stand in for one missing from the file name.
  EXPECT_TRUE(test::Contains(test::ErrorOf([&] { LevelOfMapFile("/7/town.json"); }), "town.json"));
}

TEST(MapFiles, ThePictureIsSoughtInAFixedOrder) {
  const std::string map = test::TempPath("json/7.json");
  EXPECT_EQ(FindBackgroundFile(map), std::nullopt);
  EXPECT_EQ(ExpectedBackgroundFile(map), test::TempPath("json/7.png"));
  // The files are written from least to most preferred and none is removed, so each new one must
  // win over all those before it.
  for (const char* better : {"json/7.jpg", "json/7.png", "jpg/7.jpg", "png/7.png"}) {
    const std::string picture = test::WriteTempFile(better, "");
    EXPECT_EQ(FindBackgroundFile(map), picture);
  }
}

TEST(MapDataManager, ColoursWalkRoundTheHueCircle) {
  const Color red{1, 0, 0, 1}, none{1, 1, 1, 0};
  // Numbers from 1 up step round the hue circle: 14 steps for regions, 5 for lands, 12 for fixed
  // points. Region 8 is 7/14 round, which is cyan, and region 17 is 16/14, the same hue as region
  // 3. From 18 on regions are black, and numbers below 1 give transparent white.
  const std::pair<Color, Color> cases[] = {
      {MapDataManager::GetColorByRegion(0), none},
      {MapDataManager::GetColorByLand(-3), none},
      {MapDataManager::GetColorByRegion(1), red},
      {MapDataManager::GetColorByRegion(8), {0, 1, 1, 1}},
      {MapDataManager::GetColorByRegion(17), MapDataManager::GetColorByRegion(3)},
      {MapDataManager::GetColorByRegion(18), Color::Black()},
      {MapDataManager::GetColorByRegion(2147483647), Color::Black()},
      {MapDataManager::GetColorByLand(2), {0.8F, 1, 0, 1}},
      {MapDataManager::GetColorByLand(3), {0, 1, 0.4F, 1}},
      {MapDataManager::GetColorByLand(4), {0, 0.4F, 1, 1}},
      {MapDataManager::GetColorByLand(5), {0.8F, 0, 1, 1}},
      {MapDataManager::GetColorByLand(6), red},
      {MapDataManager::GetColorByFixedPoint(12), {1, 0, 0.5F, 1}},
      {MapDataManager::GetColorByFixedPoint(13), red},
  };
  for (int i = 0; const auto& [actual, expected] : cases)
    EXPECT_LT(glm::distance(actual.ToVec4(), expected.ToVec4()), 1e-5F) << "case " << i++;
}

}  // namespace
}  // namespace Map
