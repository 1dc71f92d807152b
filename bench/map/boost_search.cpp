#include "bench/map/boost_search.h"

#include <boost/graph/astar_search.hpp>
#include <boost/graph/compressed_sparse_row_graph.hpp>

namespace {

using Map::CellKey;
using Map::fixtures::Terrain;
// The library's fastest graph for edges that do not change.
using Graph = boost::compressed_sparse_row_graph<boost::directedS, boost::no_property, int>;
using Vertex = Graph::vertex_descriptor;

Graph ToGraph(const Terrain& terrain) {
  const int side = terrain.side();
  std::vector<std::pair<int, int>> edges;
  std::vector<int> costs;
  for (int from = 0; from < side * side; ++from) {
    for (int i = 0; i < 9; ++i) {
      const int x = from / side + i / 3 - 1, y = from % side + i % 3 - 1;
      if (i == 4 || !terrain.walkable(x, y)) continue;
      edges.emplace_back(from, x * side + y);
      costs.push_back(i % 2 ? 10 : 14);
    }
  }
  return Graph(boost::edges_are_sorted, edges.begin(), edges.end(), costs.begin(), side * side);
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
      : side_(terrain.side()), maxStep_(maxStep), graph_(ToGraph(terrain)) {}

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
  return BoostSearch(terrain, maxStep);
}
