/*
 * Collects each widget's quads in the widget's own space, then turns them into clipped triangles
 * in pixels. Between BeginWidget and EndWidget a widget selects a batch with Use or UseText and
 * adds quads; only EndWidget writes vertices and indices. Neighbouring widgets share a batch where
 * texture and material allow it, which keeps the number of draw calls down.
 */
#include "platform/ui/painter.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/text/font.h"

namespace engine {
namespace {

// Made on first use and then shared, so that Use can tell the kit's own batches by comparing
// pointers.
const std::shared_ptr<Material>& KitMaterial() {
  static const std::shared_ptr<Material> material = Painter::MakeMaterial();
  return material;
}

bool DrawsText(const Material& material) { return material.shader() == KitMaterial()->shader(); }

// The bias keeps edges that lie on half pixels from falling either way with the rounding errors.
Vec2 NearestPixel(Vec2 point) { return glm::floor(point + 0.51F); }

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
  return {Lerp(a.position, b.position, t), a.normal, Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t),
          a.extra};
}

// The part of a convex polygon where `side` * (position[axis] - edge) is not negative.
std::vector<Vertex> CutAt(const std::vector<Vertex>& polygon, int axis, float edge, float side) {
  std::vector<Vertex> kept;
  kept.reserve(polygon.size() + 1);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& from = polygon[i];
    const Vertex& to = polygon[(i + 1) % polygon.size()];
    // With the edge at 10 and `side` 1, a line from 4 to 16 gives a = -6 and b = 6, so the new
    // vertex lies halfway, at 10. A vertex right on the edge has a = 0: it is kept, and the
    // product of 0 adds no second one.
    const float a = side * (from.position[axis] - edge);
    const float b = side * (to.position[axis] - edge);
    if (a >= 0) kept.push_back(from);
    if (a * b < 0) kept.push_back(Mix(from, to, a / (a - b)));
  }
  return kept;
}

}  // namespace

std::shared_ptr<Material> Painter::MakeMaterial() {
  auto material = Material::FromShader("Widgets/Default");
  material->Set("_GlyphTex", std::shared_ptr<Texture>(Font::Get().texture()));
  return material;
}

Painter::Painter(Mesh& mesh, std::vector<PaintBatch>& batches, const Rect& clip)
    : vertices_(mesh.EditVertices()),
      indices_(mesh.EditIndices()),
      batches_(batches),
      panelClip_(clip) {
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

void Painter::BeginWidget(const Affine& toPixels, Color tint) {
  toPixels_ = toPixels;
  tint_ = tint;
  // Clip and snapping start afresh, so what one widget sets does not reach the next.
  clip_ = panelClip_;
  snap_ = false;
  quads_.clear();
}

void Painter::EndWidget(std::span<MeshEffect* const> effects) {
  // A widget that added no quads may not have opened a batch either, and the code below needs a
  // last batch.
  if (quads_.empty()) return;
  // Effects run before the transform and the tint, while positions are still in the widget's
  // units.
  for (MeshEffect* effect : effects) Guarded([&] { effect->Modify(quads_); });
  for (Vertex& vertex : quads_) {
    const Vec2 pixel = toPixels_.Point(vertex.position);
    vertex.position = Vec3(snap_ ? NearestPixel(pixel) : pixel, 0);
    vertex.color = vertex.color * tint_;
  }
  for (std::size_t i = 0; i < quads_.size(); i += 4) EmitClipped({&quads_[i], 4});
  // The count is taken from the start of the batch, so a batch shared by several widgets grows
  // with each. All quads of a widget go to the batch that is last by now.
  IndexRange& run = batches_.back().indices;
  run.count = static_cast<int>(indices_.size()) - run.first;
}

Vec2 Painter::Snap(Vec2 point) const {
  const std::optional<Affine> fromPixels = toPixels_.Inverse();
  if (!fromPixels || !toPixels_.isUpright()) return point;
  const Vec2 pixel = toPixels_.Point(point);
  // Only the small shift to the pixel corner is mapped back, and added to the point as it was
  // given.
  return point + fromPixels->Vector(NearestPixel(pixel) - pixel);
}

void Painter::ClipTo(const Rect& area) { clip_ = Intersection(clip_, toPixels_.Bounds(area)); }

Rect Painter::visibleArea() const {
  const std::optional<Affine> fromPixels = toPixels_.Inverse();
  return fromPixels ? fromPixels->Bounds(clip_) : Rect();
}

void Painter::Use(const std::shared_ptr<Texture>& texture,
                  const std::shared_ptr<Material>& material) {
  const std::shared_ptr<Material>& wanted = material ? material : KitMaterial();
  if (!batches_.empty()) {
    const PaintBatch& last = batches_.back();
    if (last.texture == texture && last.material == wanted) return;
    // A text batch has no texture yet, so it takes the image's and keeps its index range: text
    // followed by an image stays one draw call.
    if (!last.texture && DrawsText(*wanted)) {
      batches_.back() = {wanted, texture, last.indices};
      return;
    }
  }
  StartBatch(wanted);
  batches_.back().texture = texture;
}

void Painter::UseText() {
  // Text can join a batch that already has an image texture, since each vertex says in `extra`
  // whether it belongs to a glyph.
  if (batches_.empty() || !DrawsText(*batches_.back().material)) StartBatch(KitMaterial());
}

void Painter::StartBatch(const std::shared_ptr<Material>& material) {
  batches_.push_back({material, nullptr, {static_cast<int>(indices_.size()), 0}});
}

void Painter::AddSolid(const Rect& area, Color color) {
  // The texel rectangle has no size, so all four corners sample the same point of the glyph
  // texture.
  AddGlyph(area, Rect::Between(Font::kSolidTexel, Font::kSolidTexel), color);
}

void Painter::AddQuad(const Rect& area, const Rect& uv, Color color, bool glyph) {
  // Written as a negation so that a size that is not a number is dropped too.
  if (!(area.width > 0 && area.height > 0)) return;
  // The corners go round the outline, as CutAt and the triangle fan in Emit require.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    quads_.push_back({.position = Vec3(area.min() + corner * area.size(), 0),
                      .uv = uv.min() + corner * uv.size(),
                      .color = color,
                      .extra = Vec4(glyph ? 1 : 0, 0, 0, 0)});
  }
}

void Painter::EmitClipped(std::span<const Vertex> quad) {
  Vec2 min = quad[0].position;
  Vec2 max = min;
  for (const Vertex& vertex : quad) {
    min = glm::min(min, Vec2(vertex.position));
    max = glm::max(max, Vec2(vertex.position));
  }
  const Rect bounds = Rect::Between(min, max);
  if (Encloses(clip_, bounds)) return Emit(quad);
  if (!Overlap(clip_, bounds)) return;

  std::vector<Vertex> polygon(quad.begin(), quad.end());
  for (const int axis : {0, 1}) {
    // Each side is cut only if the quad reaches past it. A turned quad can overlap by its bounds
    // and still be cut to nothing; Emit then adds nothing.
    if (min[axis] < clip_.min()[axis]) polygon = CutAt(polygon, axis, clip_.min()[axis], 1);
    if (max[axis] > clip_.max()[axis]) polygon = CutAt(polygon, axis, clip_.max()[axis], -1);
  }
  Emit(polygon);
}

void Painter::Emit(std::span<const Vertex> corners) {
  const auto first = static_cast<std::uint32_t>(vertices_.size());
  vertices_.insert(vertices_.end(), corners.begin(), corners.end());
  // A fan around the first corner: five corners starting at vertex 8 give (8, 9, 10), (8, 10, 11)
  // and (8, 11, 12).
  for (std::uint32_t i = 2; i < corners.size(); ++i)
    indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

}  // namespace engine
