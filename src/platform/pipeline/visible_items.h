// What one camera sees: gathered once, then filtered and sorted for each draw of its passes.
#pragma once

#include <array>
#include <vector>

#include "platform/pipeline/render_context.h"
#include "platform/pipeline/renderer.h"

namespace engine {

class Batcher;

class VisibleItems {
 public:
  VisibleItems(const Camera& camera, Batcher& batcher);

  void Record(CommandBuffer& cmd, const DrawingSettings& drawing, const FilteringSettings& filter);

 private:
  struct Entry {
    // Into `items_`.
    std::size_t index;
    int layer;
    SortingKey sorting;
    int queue;
    float distance;
  };

  const std::vector<Entry>& Sorted(DrawOrder order);
  std::vector<const DrawItem*> Select(const DrawingSettings& drawing,
                                      const FilteringSettings& filter);

  Batcher& batcher_;
  std::vector<DrawItem> items_;
  std::vector<Entry> entries_;
  // By DrawOrder; each is made when it is first needed.
  std::array<std::vector<Entry>, 2> sorted_;
};

}  // namespace engine
