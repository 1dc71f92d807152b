#include "bench/map/boost_search.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>

namespace {

using Map::CellKey;
using Map::fixtures::Terrain;
// The library's general graph, which like the seeker's dictionary can change between searches.
using Graph =
    boost::adjacency_list<boost::vecS, boost::vecS, boost::directedS, boost::no_property, int>;
using Vertex = Graph::vertex_descriptor;

void AddEdges(const Terrain& terrain, Graph& graph) {
  const int side = terrain.side();
  for (int from = 0; from < side * side; ++from) {
    for (int i = 0; i < 9; ++i) {
      const int x = from / side + i / 3 - 1, y = from % side + i % 3 - 1;
      if (i != 4 && terrain.walkable(x, y)) add_edge(from, x * side + y, i % 2 ? 10 : 14, graph);
    }
  }
}

// An exception is the library's way to end a search.
struct Stopped {
  Vertex at;
};

struct StopAtTarget : boost::default_astar_visitor {
  void examine_vertex(Vertex vertex, const Graph&) {
    if (vertex == target || --stepsLeft <= 1) throw Stopped{vertex};
  }

  Vertex target;
  int stepsLeft;
};

class BoostSearch {
 public:
  BoostSearch(const Terrain& terrain, int maxStep)
      : side_(terrain.side()), maxStep_(maxStep), graph_(static_cast<size_t>(side_) * side_) {
    AddEdges(terrain, graph_);
  }

  size_t operator()(CellKey from, CellKey to) {
    const auto manhattan = [&](Vertex vertex) {
      const int index = static_cast<int>(vertex);
      return 10 * (std::abs(index / side_ - to.x) + std::abs(index % side_ - to.y));
    };
    size_t length = 0;
    try {
      boost::astar_search(graph_, VertexOf(from), manhattan,
                          boost::visitor(StopAtTarget{{}, VertexOf(to), maxStep_})
                              .weight_map(get(boost::edge_bundle, graph_))
                              .predecessor_map(parents_.data())
                              .distance_map(costs_.data())
                              .rank_map(ranks_.data())
                              .color_map(colours_.data()));
    } catch (const Stopped& stopped) {
      for (Vertex at = stopped.at; at != parents_[at]; at = parents_[at]) ++length;
    }
    return length;
  }

 private:
  Vertex VertexOf(CellKey cell) const { return cell.x * side_ + cell.y; }

  int side_;
  int maxStep_;
  Graph graph_;
  std::vector<Vertex> parents_ = std::vector<Vertex>(num_vertices(graph_));
  std::vector<int> costs_ = std::vector<int>(num_vertices(graph_));
  std::vector<int> ranks_ = costs_;
  std::vector<boost::default_color_type> colours_{num_vertices(graph_)};
};

}  // namespace

std::function<size_t(CellKey, CellKey)> MakeBoostSearch(const Terrain& terrain, int maxStep) {
  const auto search = std::make_shared<BoostSearch>(terrain, maxStep);
  return [search](CellKey from, CellKey to) { return (*search)(from, to); };
}
