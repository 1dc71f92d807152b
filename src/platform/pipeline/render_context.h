// What a render pass works with: the facts about the camera being rendered, and the means to draw.
#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/gfx/command_buffer.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/layer_mask.h"

namespace engine {

class VisibleItems;

struct RenderingData {
  // The name of the camera's object, by which features tell cameras apart.
  const std::string& cameraName() const;

  Camera& camera;
  // The camera's pixel size times the pipeline's render scale, with its format and depth.
  TargetDescriptor descriptor;
  TargetId colorTarget = TargetId::Camera();
};

// The pass tags that a camera draws by itself.
inline const PropertyId kUnlitTag = "Unlit";
inline const PropertyId kLitTag = "Lit";
inline const PropertyId kFlatTag = "Flat";

// Both go by sorting layer, sorting order and queue first.
enum class DrawOrder {
  Opaque,       ///< Then from the front to the back.
  Transparent,  ///< Then from the back to the front.
};
ENGINE_ENUM(DrawOrder, Opaque, Transparent)

// Both ends are included. The default holds every queue.
struct QueueRange {
  static constexpr QueueRange Opaque() { return {.last = kLastOpaqueQueue}; }
  static constexpr QueueRange Transparent() { return {.first = kLastOpaqueQueue + 1}; }

  int first = std::numeric_limits<int>::min();
  int last = std::numeric_limits<int>::max();
};

struct FilteringSettings {
  QueueRange queues;
  LayerMask layers = LayerMask::All();
};

struct DrawingSettings {
  // A renderer is drawn with each pass of its shader that has one of these tags, in this order.
  std::vector<PropertyId> tags;
  DrawOrder order = DrawOrder::Transparent;
  // When set, a renderer that has such a pass is drawn once with this in its place. It keeps its
  // own "_MainTex", so that the override can follow its outline.
  std::shared_ptr<Material> overrideMaterial;
  int overridePass = 0;
};

// Both operations take effect at once, in the order of the calls.
class RenderContext {
 public:
  explicit RenderContext(VisibleItems& visible) : visible_(visible) {}

  void Submit(const CommandBuffer& cmd);
  // Draws what the camera sees into the current target, in a buffer named "Renderers" followed by
  // the tags. Nothing is submitted when no renderer matches.
  void DrawRenderers(const DrawingSettings& drawing, const FilteringSettings& filter = {});

 private:
  VisibleItems& visible_;
};

}  // namespace engine
