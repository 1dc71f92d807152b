#include <malloc.h>

#include <cmath>
#include <random>

#include "bench/map/boost_search.h"
#include "bench/support/bench.h"
#include "map/a_star_road_seeker.h"
#include "map/map_data.h"

namespace {

using namespace Map;
using fixtures::Terrain;

struct Trip {
  CellKey from, to;
};

std::vector<Trip> RandomTrips(const Terrain& terrain) {
  std::mt19937 random(7);
  std::uniform_int_distribution coordinate(0, terrain.side() - 1);
  const auto walkableCell = [&] {
    while (true) {
      const CellKey cell{coordinate(random), coordinate(random)};
      if (terrain.walkable(cell.x, cell.y)) return cell;
    }
  };
  std::vector<Trip> trips(20);
  for (Trip& trip : trips) trip = {walkableCell(), walkableCell()};
  return trips;
}

double TimeTrips(const std::vector<Trip>& trips,
                 engine::FunctionRef<void(CellKey, CellKey)> search) {
  return bench::Time([&] {
    for (const Trip& trip : trips) search(trip.from, trip.to);
  });
}

double TimeSeeker(const Terrain& terrain, const std::vector<Trip>& trips) {
  const auto nodes = terrain.ToNodes();
  AStarRoadSeeker seeker(nodes);
  RoadPath path;
  return TimeTrips(trips, [&](CellKey from, CellKey to) {
    seeker.SeekPath(false, nodes->At(from), nodes->At(to), path);
  });
}

double TimeLiteral(const Terrain& terrain, const std::vector<Trip>& trips) {
  fixtures::LiteralSearch search = terrain.ToLiteral();
  return TimeTrips(trips, [&](CellKey from, CellKey to) {
    search.Run(false, search.Find(from.x, from.y), search.Find(to.x, to.y),
               AStarRoadSeeker::MaxStep);
  });
}

double TimeBoost(const Terrain& terrain, const std::vector<Trip>& trips) {
  const auto search = MakeBoostSearch(terrain, AStarRoadSeeker::MaxStep);
  return TimeTrips(trips, [&](CellKey from, CellKey to) { search(from, to); });
}

double TimeMapFile(int cellCount) {
  MapData map;
  for (int i = 0; i < cellCount; ++i) {
    GridData cell(CellKey{i / 400 + i % 400, i % 400 - i / 400});
    cell.Land = i % 6;
    cell.Region = i % 11;
    map.GridDataDictionary.Add(cell.cell(), cell);
  }
  // Without the trim a small map would be repeated in memory that is still mapped, and a large one
  // would not. A real load always starts cold.
  return bench::Time([] { malloc_trim(0); },
                     [&] { MapData::AnalysisMapData(map.ToMapSaveData().ToFileText()); });
}

}  // namespace

BENCH(PathSearch) {
  double overLiteral = 1, overBoost = 1, maps = 0;
  for (const auto generate : {Terrain::Rooms, Terrain::Caves, Terrain::Maze}) {
    for (const int side : {256, 512}) {
      const Terrain terrain = generate(side, 1);
      const std::vector<Trip> trips = RandomTrips(terrain);
      const double seeker = TimeSeeker(terrain, trips);
      overLiteral *= TimeLiteral(terrain, trips) / seeker;
      overBoost *= TimeBoost(terrain, trips) / seeker;
      ++maps;
    }
  }
  bench::AtLeast("literal search / seeker", std::pow(overLiteral, 1 / maps), 8);
  bench::AtLeast("Boost.Graph astar_search / seeker", std::pow(overBoost, 1 / maps), 2);
}

BENCH(ShortPathSearch) {
  const std::vector<Trip> trip{{{3, 3}, {14, 9}}};
  const double ratio = TimeSeeker(Terrain::Open(512), trip) / TimeSeeker(Terrain::Open(32), trip);
  bench::AtMost("short search on 512 x 512 / on 32 x 32", ratio, 1.2);
}

BENCH(MapFile) {
  const double ratio = TimeMapFile(200'000) / TimeMapFile(20'000);
  bench::AtMost("writing and reading 200,000 cells / 20,000", ratio, 12);
}
