// Textures that can be drawn into.
#pragma once

#include "platform/gfx/texture.h"

namespace engine {

enum class Format {
  Default,     // Stored as Rgba8.
  DefaultHdr,  // Stored as RgbaHalf.
  Rgba8,       // 32-bit ARGB.
  Rgb565,
  R8,
  R11G11B10,  // Packed unsigned floats.
  RgbaHalf,
};
ENGINE_ENUM(Format, Default, DefaultHdr, Rgba8, Rgb565, R8, R11G11B10, RgbaHalf)

struct TargetDescriptor {
  // A side below 1 counts as 1.
  int width = 1;
  int height = 1;
  Format format = Format::Default;
  // 0 for none; any other value gives 24 bits of depth and 8 of stencil.
  int depthBits = 0;
  Filter filter = Filter::Point;

  bool operator==(const TargetDescriptor&) const = default;
};

// Starts transparent black, and keeps its size and format for life.
class RenderTexture : public Texture {
  ENGINE_CLASS(RenderTexture, Texture)

 public:
  // Throws when a side is beyond Window::kMaxSide.
  explicit RenderTexture(const TargetDescriptor& descriptor = {});

  const TargetDescriptor& descriptor() const { return descriptor_; }
  int width() const override { return descriptor_.width; }
  int height() const override { return descriptor_.height; }

  // Waits for the drawing to finish and reads the colours back, clamped to 0..1.
  Image Read();

  // Makes this the GL framebuffer, with its depth buffer attached or not. For the device.
  void BindAsTarget(bool withDepth);
  // The GL texture of the depth buffer, or 0. For the device.
  std::uint32_t depthId() const { return depth_.id(); }

 private:
  void Upload() override;
  void CreateFramebuffers();

  TargetDescriptor descriptor_;
  GlObject depth_{GlObject::Kind::Texture};
  GlObject colorFramebuffer_{GlObject::Kind::Framebuffer};
  GlObject depthFramebuffer_{GlObject::Kind::Framebuffer};
};

}  // namespace engine
