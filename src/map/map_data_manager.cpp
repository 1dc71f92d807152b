/*
 * Sets up the state before the first map, and gives kinds and regions their colours by spreading
 * their numbers round the hue circle.
 */
#include "map/map_data_manager.h"

#include "platform/base/application.h"

namespace Map {
namespace {

using engine::Color;

constexpr Color kNoColor{1, 1, 1, 0};

// At full saturation and value. The hue is not wrapped.
Color FromHue(float hue) {
  // A hue of 0.25 becomes 1.5: sector 1, with rising and falling both 0.5, hence {0.5, 1, 0}.
  const int sector = engine::FloorToInt(hue * 6);
  const float rising = hue * 6 - static_cast<float>(sector), falling = 1 - rising;
  switch (sector) {
    case 0:
    case 6:
      return {1, rising, 0};
    case 1:
      return {falling, 1, 0};
    case 2:
      return {0, 1, rising};
    case 3:
      return {0, falling, 1};
    case 4:
      return {rising, 0, 1};
    case 5:
      return {1, 0, falling};
    default:
      return Color::Black();
  }
}

Color ColorOfKind(int kind, size_t kindCount) {
  if (kind <= 0) return kNoColor;
  // Dividing by the count without kind 0 keeps the last kind short of a full turn: of six kinds, 1
  // gets hue 0 and 5 gets 4/5.
  return FromHue(static_cast<float>(kind - 1) / static_cast<float>(kindCount - 1));
}

}  // namespace

MapDataManager::MapDataManager() : MapDictionary(engine::Application::persistentFolder + "/Map/") {
  MapID = -1;
}

Color MapDataManager::GetColorByRegion(int region) {
  return region <= 0 ? kNoColor : FromHue(static_cast<float>(region - 1) * (1.0F / 14));
}

Color MapDataManager::GetColorByLand(int land) { return ColorOfKind(land, LandDescribe.size()); }

Color MapDataManager::GetColorByFixedPoint(int fixedPoint) {
  return ColorOfKind(fixedPoint, FixedTouchDescribe.size());
}

}  // namespace Map
