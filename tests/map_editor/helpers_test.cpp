// The editor's parts that work without its scene.
#include <gmock/gmock.h>

#include "map/map_data_manager.h"
#include "map_editor/grid_geometry.h"
#include "map_editor/item_pools.h"
#include "map_editor/map_player.h"
#include "map_editor/msg_manager.h"
#include "map_editor/road_grid.h"
#include "map_editor/scale_texcoord.h"
#include "platform/assets/built_in_resources.h"
#include "platform/gfx/material.h"
#include "platform/scene/template.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tests/support/test_support.h"

namespace Map {
namespace {

using testing::ElementsAre;

TEST(GridGeometry, ConvertsBetweenTheFourKindsOfPoint) {
  const GridGeometry grid({0, 0, 60, 30, 1200, 600});
  // Cell (x, y) has its centre at ((x - y) * 30, (x + y) * 15), so (2, 1) gives (30, 45).
  EXPECT_EQ(grid.getCenterPointByWordPoint({2, 1}), Vec2(30, 45));
  EXPECT_EQ(grid.getGridPointByCenterPoint({30, 45}), (GridPoint{1, 1}));
  EXPECT_EQ(grid.getCenterPointByGridPoint({1, 1}), Vec2(30, 45));
  // Column 1 lies half a cell lower, 30 + 15 = 45. Column -1 shifts the other way, 30 - 15 = 15.
  EXPECT_EQ(grid.getCenterPointByGridPoint({-1, 1}), Vec2(-30, 15));
  EXPECT_EQ(grid.getWordPointByCenterPoint({30, 45}), (CellKey{2, 1}));
  // A pixel lies in the diamond for which |dx| / 30 + |dy| / 15 is below 1: for (29, 1) that sum
  // is 1.03 from cell (0, 0) but 0.97 from (1, 0). (30, 0) and (-30, 0) are corners where cells
  // meet, and the cell to the left gets them.
  const std::pair<Vec2, CellKey> pixels[] = {{{30, 45}, {2, 1}},
                                             {{0, 0}, {0, 0}},
                                             {{29, 1}, {1, 0}},
                                             {{30, 0}, {0, 0}},
                                             {{-30, 0}, {-1, 1}}};
  for (const auto& [pixel, cell] : pixels) EXPECT_EQ(grid.getWorldPointByPixel(pixel), cell);
}

// Widths run one by one up to 70, then in steps of 13 to 200. For an odd width the height is
// rounded down, 61 to 30, so cells are no longer exactly twice as wide as high, and Cells() may
// need more than the plain lattice.
TEST(GridGeometry, EveryPixelHasACellAndOnlyOddWidthsNeedMoreThanTheLattice) {
  for (int width = 40; width <= 200; width += width < 70 ? 1 : 13) {
    const GridGeometry grid({0, 0, width, width / 2, 1200, 600});
    CellMap<bool> cells;
    for (const CellKey cell : grid.Cells()) cells.Add(cell, true);
    int uncovered = 0;
    for (int x = 0; x < 1200; x += 11)
      for (int y = 0; y < 600; y += 7)
        uncovered += !cells.Contains(grid.getWorldPointByPixel(Vec2(x, y) + 0.4F));
    EXPECT_EQ(uncovered, 0) << width;

    CellMap<bool> lattice;
    for (int col = 0; col <= 2 * grid.lastColumnPair(); ++col)
      for (int row = 0; row <= grid.lastRow(); ++row)
        lattice.TryAdd(grid.getWordPointByCenterPoint(grid.getCenterPointByGridPoint({col, row})),
                       true);
    // The lattice must be the beginning of Cells(), in the same order, with extra cells after it.
    // For width 60 there are none: 43 columns of 22 rows make 946.
    EXPECT_TRUE(std::equal(lattice.begin(), lattice.end(), cells.begin())) << width;
    EXPECT_TRUE(width % 2 == 1 || cells.size() == lattice.size()) << width;
    EXPECT_TRUE(width != 60 || cells.size() == 946);
    EXPECT_TRUE(width != 61 || cells.size() > lattice.size());
  }
}

// Keeps the calls to all listeners in one list, so that their order across objects can be checked.
// Leave empties the handlers of LandChange while a send is under way.
class Listener : public SceneComponent {
 public:
  static Listener& Named(const char* name) {
    return SceneObject::Create(name).AddComponent<Listener>();
  }

  void Hear(int number) { heard.push_back(object().name() + std::to_string(number)); }
  void Leave(int) { MsgManager::Instance().UnRegister(MsgName::LandChange); }

  static inline std::vector<std::string> heard;
};

// A handler registered twice is called twice, and unregistering takes away only the later entry,
// which leaves a, b, then a's Leave and another b. Send 2 still reaches that last b although Leave
// has emptied the list by then; send 3 reaches nobody.
TEST(MsgManager, CallsTheHandlersThatWereRegisteredWhenTheSendBegan) {
  MsgManager& bus = MsgManager::Instance();
  Listener &a = Listener::Named("a"), &b = Listener::Named("b");
  for (Listener* listener : {&a, &b, &a})
    bus.Register(MsgName::LandChange, *listener, &Listener::Hear);
  // This handler was not registered, so the call must change nothing.
  bus.UnRegister(MsgName::LandChange, a, &Listener::Leave);
  bus.Send(MsgName::LandChange, 1);
  EXPECT_THROW(bus.Send(MsgName::LandChange), engine::Error);

  bus.UnRegister(MsgName::LandChange, a, &Listener::Hear);
  bus.Register(MsgName::LandChange, a, &Listener::Leave);
  bus.Register(MsgName::LandChange, b, &Listener::Hear);
  for (const int number : {2, 3}) bus.Send(MsgName::LandChange, number);
  EXPECT_THAT(Listener::heard, ElementsAre("a1", "b1", "a1", "a2", "b2", "b2"));
}

// An inactive listener is passed over with a logged error, a destroyed one without a word.
TEST(MsgManager, SkipsInactiveAndDestroyedComponents) {
  Listener &asleep = Listener::Named("asleep"), &gone = Listener::Named("gone");
  for (Listener* listener : {&asleep, &gone})
    MsgManager::Instance().Register(MsgName::AreaChange, *listener, &Listener::Hear);
  asleep.object().SetActive(false);
  gone.DestroyNow();
  test::RunFrames();
  MsgManager::Instance().Send(MsgName::AreaChange, 1);
  EXPECT_THAT(Listener::heard, ElementsAre());
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("asleep is On disable inAreaChange"));
}

TEST(ItemPools, HandOutTheLongestParkedItemOrElseAFreshCopy) {
  SceneObject &original = SceneObject::Create("item"), &parking = SceneObject::Create("parking");
  ItemPools pools;
  pools.CreatePool("land", original, parking, 2);
  parking.child(1).DestroyNow();
  SceneObject& first = pools.GetPoolItem("land", original, parking, {1, 2, 0});
  EXPECT_TRUE(first.activeItself() && &first == &parking.child(0));
  pools.RemovePoolItem("land", first, parking);
  EXPECT_FALSE(first.activeItself());

  // The pool holds the destroyed copy and behind it `first`, which was put back last. The calls
  // therefore give a fresh copy along with the one logged error, then `first`, then a fresh copy
  // from the empty pool. A fresh copy has no parent, while a parked one stays under `parking`.
  EXPECT_EQ(pools.GetPoolItem("land", original, parking, Vec3(0)).parent(), nullptr);
  EXPECT_EQ(&pools.GetPoolItem("land", original, parking, Vec3(0)), &first);
  EXPECT_EQ(pools.GetPoolItem("land", original, parking, Vec3(0)).parent(), nullptr);
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("对象池错误"));
}

// A sector is 45 degrees wide and centred on a multiple of 45: (30, 15) points to 26.6, which is
// above 22.5 and so falls in sector 1.
TEST(MapPlayer, FacesTheSectorOfItsStep) {
  const std::pair<Vec2, int> steps[] = {{{1, 0}, 0},     {{30, 15}, 1}, {{0, 1}, 2}, {{-1, 0}, 4},
                                        {{-30, -15}, 5}, {{1, -1}, 7},  {{0, 0}, 0}};
  for (const auto& [step, sector] : steps) {
    EXPECT_EQ(MapPlayer::getMapPlayerDirection(MapPlayer::VectorAngle(step, {1, 0})),
              MapPlayerDirection{sector});
  }
  // An angle exactly between two sectors belongs to neither and falls back to Right.
  for (const float boundary : {22.5F, 112.5F, 337.5F})
    EXPECT_EQ(MapPlayer::getMapPlayerDirection(boundary), MapPlayerDirection::Right);
}

SceneObject& MakeRoadGrid() {
  return engine::BuiltIn().Require<Template>("mapEditor/road_grid")->Instantiate();
}

TEST(RoadGrid, FadesOnlyPaintedLayersAndBringsThemBack) {
  // Init sizes the sprites by the map's cells, so the header must be set before it.
  static_cast<MapHeader&>(MapDataManager::Instance()) = {0, 0, 61, 30, 1, 1};
  RoadGrid& grid = MakeRoadGrid().RequireComponent<RoadGrid>();
  const auto alphas = [&] {
    return std::array{grid.landSprite->alpha(), grid.regionSprite->alpha(),
                      grid.fixedPointSprite->alpha(), grid.areaSprite->alpha()};
  };
  grid.Init();
  EXPECT_EQ(grid.landSprite->size(), Vec2(54, 27));
  grid.setLandColor(Color::White());
  grid.setRegionColor(Color::White(), 5);
  grid.setAreaColor(Color::Clear(), 0);
  grid.setFixedPointColor(Color::White());
  EXPECT_EQ(grid.regionId->text() + grid.areaId->text(), "5");
  grid.showInfo({0, 1, 0, 0});
  // 0.01 is a painted layer that is switched off and 0 one with nothing painted, which is why the
  // area stays at 0 even when all four are switched on.
  EXPECT_THAT(alphas(), ElementsAre(0.01F, 0.8F, 0.01F, 0));
  grid.showInfo({1, 1, 1, 1});
  EXPECT_THAT(alphas(), ElementsAre(0.5F, 0.8F, 1, 0));
  for (const int id : {2, 4}) grid.showInfo_old(id);
  EXPECT_TRUE(grid.regionSprite->running() && !grid.landSprite->running());
}

TEST(ScaleTexcoord, TellsTheMaterialWhereTheSpriteLies) {
  SceneObject& point = MakeRoadGrid().Require("fix");
  point.AddComponent<ScaleTexcoord>();
  test::RunFrames();
  // Size and offset arrive as shares of an atlas of 256 x 128. Division by a power of two is exact
  // in a float, so the values can be compared for equality.
  const engine::Material& material = *point.RequireComponent<Sprite>().atlas()->material();
  for (const auto& [name, share] : {std::pair{"_WidthRate", 60 / 256.0F},
                                    {"_HeightRate", 60 / 128.0F},
                                    {"_XOffset", 2 / 256.0F},
                                    {"_YOffset", 66 / 128.0F}})
    EXPECT_EQ(material.Get(name).AsFloat(), share) << name;
}

}  // namespace
}  // namespace Map
