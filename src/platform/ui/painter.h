// Turns the quads of a panel's widgets into one mesh in the pixels of the camera's target. Fading,
// clipping and snapping to pixels all happen here, so they work with any material.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/gfx/mesh.h"
#include "platform/ui/geometry.h"

namespace engine {

class Material;
class MeshEffect;
class Texture;

// A run of the mesh that is one draw call.
struct PaintBatch {
  std::shared_ptr<Material> material;
  // Null while the run holds only text.
  std::shared_ptr<Texture> texture;
  IndexRange indices;
};

class Painter {
 public:
  // A material of the kit's own shader.
  static std::shared_ptr<Material> MakeMaterial();

  // Empties `mesh` and `batches`, and fills them from then on.
  Painter(Mesh& mesh, std::vector<PaintBatch>& batches, const Rect& clip);

  // Each widget's quads stand between these two.
  void BeginWidget(const Affine& toPixels, Color tint);
  void EndWidget(std::span<MeshEffect* const> effects);

  // How many pixels a unit of the widget is high.
  float pixelsPerUnit() const { return glm::length(toPixels_.yAxis); }
  // The nearest point of the widget's space that is the corner of a pixel.
  Vec2 Snap(Vec2 point) const;
  // Puts the corners of all this widget's quads on whole pixels, unless it is turned.
  void SnapQuads() { snap_ = toPixels_.isUpright(); }
  // Cuts off what this widget draws outside `area`.
  void ClipTo(const Rect& area);
  // Around the part of the widget's space that is not cut off.
  Rect visibleArea() const;

  // For the widget's images. A null material stands for the kit's own.
  void Use(const std::shared_ptr<Texture>& texture, const std::shared_ptr<Material>& material);
  void AddImage(const Rect& area, const Rect& uv, Color color) { AddQuad(area, uv, color, false); }

  // For the widget's glyphs and solid rectangles.
  void UseText();
  // `texels` counts pixels of the glyph texture.
  void AddGlyph(const Rect& area, const Rect& texels, Color color) {
    AddQuad(area, texels, color, true);
  }
  void AddSolid(const Rect& area, Color color);

 private:
  void AddQuad(const Rect& area, const Rect& uv, Color color, bool glyph);
  void StartBatch(const std::shared_ptr<Material>& material);
  // Adds a convex polygon that is in pixels.
  void Emit(std::span<const Vertex> corners);
  void EmitClipped(std::span<const Vertex> quad);

  std::vector<Vertex>& vertices_;
  std::vector<std::uint32_t>& indices_;
  std::vector<PaintBatch>& batches_;
  const Rect panelClip_;

  Affine toPixels_;
  Color tint_;
  Rect clip_;
  bool snap_ = false;
  std::vector<Vertex> quads_;
};

}  // namespace engine
