// The map that is being edited, the names of the kinds of things on it, and their colours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "framework/singleton.h"
#include "map/map_data.h"
#include "platform/base/math.h"

namespace Map {

// The header, the cells and the region tables are those of MapData. Before the first map they are
// empty, and MapID is -1.
class MapDataManager : public Singleton<MapDataManager>, public MapData {
 public:
  static constexpr int kUnsavedLevel = -1;

  // Indexed by GridData::Land.
  static constexpr std::array<std::string_view, 6> LandDescribe = {"平原", "森林", "山",
                                                                   "河流", "屏障", "禁飞区"};
  // Indexed by the keys of RegionData's tables: the names, and a one-character mark for each.
  static constexpr std::array<std::string_view, 8> RandomTouchDescribe = {
      "怪物", "资源", "NPC", "隐藏物体", "门派弟子", "区域剧情", "空气墙", "世界玩家"};
  static constexpr std::array<std::string_view, 8> RandomTouchDescribe1 = {"怪", "资", "N",  "隐",
                                                                           "门", "剧", "墙", "玩"};
  // Indexed by GridData::Touch.
  static constexpr std::array<std::string_view, 13> FixedTouchDescribe = {
      "无",       "怪物",     "资源",       "NPC",      "门派传送点",   "传送点",      "隐藏物体",
      "剧情触发", "交互物品", "副本传送门", "副本宝箱", "随机宗门入口", "潜行小游戏怪"};

  // Values from 1 on walk round the hue circle, and turn black a sixth of a turn after its end.
  // 0 and below are transparent white.
  static engine::Color GetColorByRegion(int region);
  static engine::Color GetColorByLand(int land);
  static engine::Color GetColorByFixedPoint(int fixedPoint);

  int MainLevel = kUnsavedLevel;    // names the map's files
  int SecondLevel = kUnsavedLevel;  // asked for when saving, but not stored
  int RowCount = 0;
  int ColCount = 0;
  std::string MapDictionary;  // the map folder, with a closing slash
  std::optional<std::string> BgFilePath;

 private:
  friend class Singleton<MapDataManager>;
  MapDataManager();
};

// The values of GridData::Land.
enum LandKind { kPlain, kForest, kMountain, kRiver, kBarrier, kNoFlyZone };

}  // namespace Map
