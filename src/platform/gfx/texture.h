// Textures that shaders sample. They reach the GPU when they are first drawn with, so they can be
// made and loaded without a window. (0, 0) is the bottom left corner.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/assets/asset.h"
#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/gfx/gl_object.h"
#include "platform/gfx/image.h"

namespace engine {

enum class Filter { Point, Bilinear };
ENGINE_ENUM(Filter, Point, Bilinear)

enum class Wrap { Clamp, Repeat, Mirror };
ENGINE_ENUM(Wrap, Clamp, Repeat, Mirror)

class Texture : public Asset {
  ENGINE_CLASS(Texture, Asset)

 public:
  enum class Shape { Flat, Solid, Cube };

  virtual int width() const = 0;
  virtual int height() const = 0;
  Vec2 size() const { return Vec2(width(), height()); }
  Shape shape() const { return shape_; }

  // Binds the texture to the active unit, uploading what has changed. For the device.
  void Bind();

  Filter filter = Filter::Bilinear;
  Wrap wrap = Wrap::Clamp;

 protected:
  explicit Texture(Shape shape) : shape_(shape) {}

  // Gives the bound GL texture its storage and content.
  virtual void Upload() = 0;
  void RequestUpload() { stale_ = true; }
  std::uint32_t glId() const { return object_.id(); }

 private:
  Shape shape_;
  GlObject object_{GlObject::Kind::Texture};
  bool stale_ = true;
  Filter appliedFilter_ = Filter::Bilinear;
  Wrap appliedWrap_ = Wrap::Clamp;
};

// A picture whose pixels stay readable and writable. PNG, JPEG and SVG files load as this.
class Texture2D : public Texture {
  ENGINE_CLASS(Texture2D, Texture)

 public:
  Texture2D() : Texture2D(1, 1) {}
  // Transparent black.
  Texture2D(int width, int height) : Texture2D(Image(width, height)) {}
  explicit Texture2D(Image image);

  // Shared, opaque, one pixel.
  static const std::shared_ptr<Texture2D>& White();
  static const std::shared_ptr<Texture2D>& Black();

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }

  // A coordinate outside the texture follows `wrap`.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, const Color& color);

  const Image& image() const { return image_; }
  // For changing many pixels.
  Image& EditImage() { return image_; }
  // Makes the changes to the pixels show in what is drawn from now on.
  void Apply() { RequestUpload(); }
  // Replaces the picture and applies it.
  void SetImage(Image image);

 private:
  void Upload() override;

  Image image_;
};

// A block of colours, such as a colour look-up table: `sampler3D` in shaders.
class Texture3D : public Texture {
  ENGINE_CLASS(Texture3D, Texture)

 public:
  // `strip` holds the square slices side by side, from z = 0 on the left.
  explicit Texture3D(Image strip = Image(1, 1));

  int width() const override { return strip_.height(); }
  int height() const override { return strip_.height(); }
  int depth() const { return strip_.width() / strip_.height(); }

 private:
  void SetStrip(Image strip);
  void Upload() override;

  Image strip_;
};

// Six faces around the origin, looked up by direction: `samplerCube` in shaders.
class TextureCube : public Texture {
  ENGINE_CLASS(TextureCube, Texture)

 public:
  // `strip` holds the square faces side by side: +x, -x, +y, -y, +z, -z. A square picture is used
  // for all six.
  explicit TextureCube(Image strip = Image(1, 1));

  int width() const override { return strip_.height(); }
  int height() const override { return strip_.height(); }

 private:
  void SetStrip(Image strip);
  void Upload() override;

  Image strip_;
};

}  // namespace engine
