/*
 * Holds the real path seekers to a plain reference search: both work on the same grid and must
 * agree on path, step count and the scores left in the nodes. TwinGrids keeps the two grids in
 * step and runs one search at a time, while CompareOnRandomGrids repeats this over many seeds and
 * counts the kinds of search met. The other tests pin down small routes, step limits, shared nodes
 * and refused input.
 */
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>

#include "map/a_star_road_seeker.h"
#include "tests/map/support/literal_search.h"
#include "tests/map/support/terrain.h"
#include "tests/support/test_support.h"

namespace Map {
namespace {

using Result = AStarRoadSeeker::Result;
using fixtures::LiteralNode;
using fixtures::LiteralSearch;
using fixtures::Terrain;

std::string Cells(const RoadPath& path) {
  std::string text;
  for (const RoadNodePtr& node : path) text += (text.empty() ? "" : " ") + node->cell().ToString();
  return text;
}

// Wraps the cells in road nodes just to get the same text form; scores and parents are not carried
// over.
std::string Cells(const std::vector<LiteralNode*>& path) {
  RoadPath nodes;
  for (const LiteralNode* node : path)
    nodes.push_back(std::make_shared<RoadNode>(CellKey{node->x, node->y}, node->pass));
  return Cells(nodes);
}

// One random grid held twice: by a real seeker and by the literal search.
template <class Seeker>
class TwinGrids {
 public:
  explicit TwinGrids(unsigned seed) : random_(seed) {
    // Between 0 and 59 percent of the cells are blocked. About one cell in twenty is left out
    // altogether, which a search must treat differently from a blocked one when flying.
    const int blockedPercent = Below(60);
    for (int x = 0; x < side_; ++x)
      for (int y = 0; y < side_; ++y)
        if (Below(20)) Add({x - kOffset, y - kOffset}, Below(100) >= blockedPercent);
  }

  // Changes the grid a little, searches both ways, and returns what kind of search that was.
  std::string CompareOneSearch() {
    SetPass(AnyCell(), Below(2));
    // A node added after the seeker was built must be found by it too, since both hold the same
    // dictionary.
    if (const CellKey cell = AnyCell(); !nodes_->Contains(cell)) Add(cell, true);
    const bool isFly = Below(4) == 0;
    // The literal search keeps pointers to these, so they have to outlive the run below.
    LiteralNode outsiders[2];
    const auto [start, literalStart] = Pick(outsiders[0], /*mayShadow=*/!kPlain);
    const auto [target, literalTarget] = Pick(outsiders[1], /*mayShadow=*/true);
    // Blocking all the neighbours of the target makes searches that run out of nodes more
    // frequent.
    if (Below(6) == 0) WallIn(target->cell());

    // The seeker is not told this limit; equal step counts show that it stops at the number of
    // nodes by itself.
    const int limit = static_cast<int>(nodes_->size());
    const auto expected = literal_.Run(isFly, literalStart, literalTarget, limit, kPlain);
    RoadPath path;
    const auto result = seeker_.SeekPathWithDebug(isFly, start, target, path);

    EXPECT_EQ(Cells(path), Cells(expected.path));
    EXPECT_EQ(result.Result == Result::Reachable, expected.found);
    EXPECT_EQ(result.Step, expected.steps);
    ExpectSameNodeValues();
    // The literal search returns exactly the limit when it is cut short and a smaller count when
    // its open list runs empty.
    if (!expected.found) return expected.steps >= limit ? "limit" : "exhausted";
    return !target->Pass ? "blocked target" : isFly ? "flying" : "walking";
  }

 private:
  static constexpr bool kPlain = std::is_same_v<Seeker, AStarRoadSeeker2>;
  static constexpr int kOffset = 5;  // puts negative coordinates on the grid

  // Takes the engine's numbers directly, because the standard fixes them for a seed but leaves the
  // results of its distributions to each library.
  int Below(int limit) { return static_cast<int>(random_() % limit); }
  CellKey AnyCell() { return {Below(side_) - kOffset, Below(side_) - kOffset}; }

  void Add(CellKey cell, bool pass) {
    nodes_->Add(cell, std::make_shared<RoadNode>(cell, pass));
    literal_.Add(cell.x, cell.y, pass);
  }

  void SetPass(CellKey cell, bool pass) {
    // One assignment sets both twins, so they cannot drift apart. Cells not on the grid are passed
    // over, as happens when WallIn works at an edge.
    if (nodes_->Contains(cell)) nodes_->At(cell)->Pass = literal_.Find(cell.x, cell.y)->pass = pass;
  }

  void WallIn(CellKey cell) {
    // The index covers a 3 x 3 block by row and column; 4 gives the offsets 0 and 0, the target
    // itself, which stays as it is.
    for (int i = 0; i < 9; ++i)
      if (i != 4) SetPass({cell.x + i / 3 - 1, cell.y + i % 3 - 1}, false);
  }

  // Mostly a node of the grid; else a node from outside, which may shadow one of the grid's.
  std::pair<RoadNodePtr, LiteralNode*> Pick(LiteralNode& outsider, bool mayShadow) {
    const CellKey cell = AnyCell();
    if (nodes_->Contains(cell) && !(mayShadow && Below(15) == 0))
      return {nodes_->At(cell), literal_.Find(cell.x, cell.y)};
    // The outsider has the cell of a possible grid node but is another object, which tells apart
    // comparing nodes by cell and by identity.
    outsider = {cell.x, cell.y, Below(2) == 0};
    return {std::make_shared<RoadNode>(cell, outsider.pass), &outsider};
  }

  void ExpectSameNodeValues() {
    // All nodes are compared, not just those on the path. Scores from earlier searches stay in
    // them, so a difference can also stem from a previous round.
    for (const auto& [cell, node] : *nodes_) {
      const LiteralNode& twin = *literal_.Find(cell.x, cell.y);
      ASSERT_EQ(std::tie(node->F, node->G, node->H, node->S),
                std::tie(twin.f, twin.g, twin.h, twin.s))
          << "at " << cell.ToString();
    }
  }

  // The order of these members matters: side_ draws from random_ in its initializer, and seeker_
  // is built from nodes_.
  std::mt19937 random_;
  int side_ = 1 + Below(16);
  std::shared_ptr<RoadNodeDictionary> nodes_ = std::make_shared<RoadNodeDictionary>();
  Seeker seeker_{nodes_};
  LiteralSearch literal_;
};

template <class Seeker>
std::map<std::string, int> CompareOnRandomGrids(unsigned gridCount) {
  std::map<std::string, int> kinds;
  // Stops after the first seed that fails, and the trace names that seed so the grid can be built
  // again.
  for (unsigned seed = 0; seed < gridCount && !testing::Test::HasFailure(); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TwinGrids<Seeker> grids(seed);
    // Several searches on one grid check that what a search leaves behind does not disturb the
    // next.
    for (int search = 0; search < 3; ++search) ++kinds[grids.CompareOneSearch()];
  }
  return kinds;
}

TEST(RoadSeeker, MatchesTheLiteralSearchOnRandomGrids) {
  // 3000 grids give 9000 searches. The counts guard against a change in the random set-up that
  // would leave a kind nearly untested.
  auto kinds = CompareOnRandomGrids<AStarRoadSeeker>(3000);
  for (const char* kind : {"walking", "flying", "blocked target", "exhausted", "limit"})
    EXPECT_GT(kinds[kind], 100) << "too few searches of the kind: " << kind;
}

TEST(RoadSeeker, ThePlainVariantMatchesItsLiteralSearch) {
  EXPECT_GT(CompareOnRandomGrids<AStarRoadSeeker2>(500)["walking"], 100);
}

TEST(RoadSeeker, CrossesOpenGroundDiagonallyAndLogsTheEffort) {
  const auto nodes = Terrain::Open(3).ToNodes();
  RoadPath path;
  EXPECT_EQ(AStarRoadSeeker(nodes).SeekPath(false, nodes->At({0, 0}), nodes->At({2, 2}), path),
            Result::Reachable);
  EXPECT_EQ(Cells(path), "0_0 1_1 2_2");
  // One diagonal step costs 14. Two straight steps of 10 remain by H, so F is 14 + 20 = 34, while
  // S counts the same rest as one diagonal, 14.
  EXPECT_EQ(path[1]->ToString(), "Cx:1 Cy:1 F:34 G:14 H:20 S:14");
  EXPECT_EQ(path[2]->G, 28);
  EXPECT_EQ(path[2]->Parent.lock(), path[1]);
  // The three steps are the start, the middle and the target, each taken from the open list once.
  EXPECT_EQ(test::CountLogged(" step:3 allCount:9"), 1);
}

TEST(RoadSeeker, GivesUpAtItsStepLimitNearTheTarget) {
  const Terrain maze = Terrain::Maze(256, 1);
  const auto nodes = maze.ToNodes();
  LiteralSearch literal = maze.ToLiteral();
  // The target lies outside the 256 x 256 maze and can never be reached, so the search runs until
  // its limit and returns a path towards the target instead.
  LiteralNode literalTarget{300, 300, true};
  const auto target = std::make_shared<RoadNode>(CellKey{300, 300}, true);
  RoadPath path;

  EXPECT_EQ(AStarRoadSeeker(nodes).SeekPath(false, nodes->At({0, 0}), target, path),
            Result::Unreachable);
  EXPECT_EQ(test::CountLogged(" step:10000 "), 1);
  EXPECT_EQ(Cells(path), Cells(literal.Run(false, literal.Find(0, 0), &literalTarget, 10000).path));

  EXPECT_EQ(AStarRoadSeeker2(nodes).SeekPath(false, nodes->At({0, 0}), target, path),
            Result::Unreachable);
  // The plain variant gives up after 1000 steps, not 10000.
  EXPECT_EQ(Cells(path), Cells(literal.Run(false, literal.Find(0, 0), &literalTarget, 1000).path));
}

TEST(RoadSeeker, SeekersCanShareNodes) {
  const auto nodes = Terrain::Open(4).ToNodes();
  RoadPath path;
  AStarRoadSeeker(nodes).SeekPath(false, nodes->At({0, 0}), nodes->At({3, 0}), path);
  // The way back runs over nodes that still hold the scores and parents of the way out; none of
  // these may leak into the new path.
  AStarRoadSeeker(nodes).SeekPath(false, nodes->At({3, 0}), nodes->At({0, 0}), path);
  EXPECT_EQ(Cells(path), "3_0 2_0 1_0 0_0");
}

TEST(RoadSeeker, RefusesNullNodesAndCellsOutOfRange) {
  const auto nodes = Terrain::Open(2).ToNodes();
  const RoadNodePtr origin = nodes->At({0, 0});
  // Coordinates at the limits of int must be refused, both as start and as target.
  const auto faraway = std::make_shared<RoadNode>(CellKey{INT_MAX, INT_MIN}, true);
  AStarRoadSeeker seeker(nodes);
  RoadPath path;
  for (const RoadNodePtr& bad : {RoadNodePtr(), faraway}) {
    EXPECT_THROW(seeker.SeekPath(false, bad, origin, path), engine::Error);
    EXPECT_THROW(seeker.SeekPath(false, origin, bad, path), engine::Error);
  }
  EXPECT_THROW(AStarRoadSeeker(nullptr), engine::Error);
}

}  // namespace
}  // namespace Map
