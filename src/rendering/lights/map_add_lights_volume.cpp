/*
 * Describes the fields of the map's lighting types, and copies the manager's size into the volume
 * stack's one shared component. With several managers, the last one to update in a frame decides
 * the size.
 */
#include "rendering/lights/map_add_lights_volume.h"

#include "platform/base/describe.h"

using namespace engine;

ENGINE_DESCRIBE(MapAddLightsVolume) {
  ENGINE_FIELDS(Enable, D2NIntensity, LightingIntensity, AmbientColor, LightColor);
  ENGINE_FIELDS(AttenThresold, AttenSmoothness, AttenIntensity, LightMap, BGLightMap, Mask);
  ENGINE_FIELDS(MapSize, IsChangeMap);
}

ENGINE_DESCRIBE(EditMapAddLightsVolume) {
  ENGINE_FIELDS(Enable, AmbientColor, NightFromDayLUT, Occlusion);
}

ENGINE_DESCRIBE(MapLightsManager) { ENGINE_FIELDS(mapSizeX, mapSizeY); }

void MapLightsManager::SetMapSize() {
  VolumeStack::Get<MapAddLightsVolume>()->MapSize = {mapSizeX, mapSizeY};
}
