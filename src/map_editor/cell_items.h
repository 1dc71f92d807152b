// How a painted cell looks. Each of its six layers is shown by an item: an object with a sprite
// and, where the layer's values are numbered, a label below it.
#pragma once

#include <string>

#include "map/map_data.h"
#include "map_editor/engine_names.h"

namespace Map {

// The numbers are also those of the layers' toggles and of the tools that paint them.
enum class Layer { Land = 1, Region, FixedPoint, Area, Treasure, Puzzle };

inline constexpr float kLandAlpha = 0.5F;
inline constexpr float kRegionAlpha = 0.8F;
inline constexpr float kTagAlpha = 0.7F;  // area, treasure and puzzle

// The share of the cell's width that the layer's diamond or mark takes.
float GetScale(Layer layer);
// In whole pixels.
Vec2 ItemSize(Layer layer, const MapHeader& map);

// The colour with that alpha; a transparent one stays so.
Color Translucent(Color color, float alpha);
// Empty for 0.
std::string TagText(int id);

// Colours and labels the item for a value of its layer; 0 makes it invisible.
void ShowValueOnItem(Layer layer, int value, SceneObject& item);

}  // namespace Map
