// Boost.Graph's A* over the same cells, with the seeker's heuristic and step limit.
#pragma once

#include <functional>

#include "tests/map/support/terrain.h"

// The graph is built here, once. A call of the result searches and returns the path's length.
std::function<size_t(Map::CellKey, Map::CellKey)> MakeBoostSearch(
    const Map::fixtures::Terrain& terrain, int maxStep);
