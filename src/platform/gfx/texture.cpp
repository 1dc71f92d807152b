/*
 * Keeps pictures in main memory and copies them to OpenGL textures on demand. Replacing the
 * content makes no GL call and only marks the texture as stale. The next Bind creates the GL
 * object if needed, sets the sampling where it differs from what was last applied, and calls the
 * subclass's Upload. Flat textures own a plain image; solid and cube textures cut squares out of a
 * strip while uploading.
 */
#include "platform/gfx/texture.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/base/error.h"
#include "platform/gfx/gl.h"

namespace engine {
namespace {

constexpr int kCubeFaces = 6;

GLenum GlTarget(Texture::Shape shape) {
  if (shape == Texture::Shape::Flat) return GL_TEXTURE_2D;
  return shape == Texture::Shape::Solid ? GL_TEXTURE_3D : GL_TEXTURE_CUBE_MAP;
}

// Acts on whatever texture is bound to `target`, so glBindTexture has to come first.
void ApplySampling(GLenum target, Filter filter, Wrap wrap) {
  const GLint glFilter = filter == Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint glWrap = wrap == Wrap::Clamp    ? GL_CLAMP_TO_EDGE
                       : wrap == Wrap::Repeat ? GL_REPEAT
                                              : GL_MIRRORED_REPEAT;
  // UploadImage and Texture3D::Upload fill level 0 only. GL's default minifying filter also wants
  // the smaller levels and would treat the texture as incomplete.
  for (const GLenum name : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glTexParameteri(target, name, glFilter);
  for (const GLenum name : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(target, name, glWrap);
}

// Maps a coordinate into 0 to size - 1. With 4 pixels, Repeat turns -1 into 3. Mirror has a period
// of 8, so 4 becomes 3, and -1 becomes 7 and then 0.
int Wrapped(int coordinate, int size, Wrap wrap) {
  if (wrap == Wrap::Clamp) return std::clamp(coordinate, 0, size - 1);
  const int period = wrap == Wrap::Repeat ? size : 2 * size;
  // The remainder of a negative number is negative in C++, hence the added period and the second
  // remainder.
  const int offset = (coordinate % period + period) % period;
  return offset < size ? offset : period - 1 - offset;
}

void UploadImage(GLenum target, const Image& image) {
  glTexImage2D(target, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
}

Image SquareOf(const Image& strip, int index) {
  const int side = strip.height();
  return strip.Crop(index * side, 0, side, side);
}

std::shared_ptr<Asset> ImportPicture(const AssetFile& file) {
  return std::make_shared<Texture2D>(Image::Decode(file.bytes, file.path));
}

const AssetImporter kImporters[] = {{".png", Texture2D::StaticType(), ImportPicture},
                                    {".svg", Texture2D::StaticType(), ImportPicture},
                                    {".jpg", Texture2D::StaticType(), ImportPicture}};

// The field "picture": the texture that gives its pixels. It is not kept.
template <class T, class Take>
void DescribePicture(TypeBuilder<T>& type, Take take) {
  // Reading the property gives null. Setting it copies the picture's pixels, so later edits to
  // that picture do not reach this texture; setting null leaves the pixels as they are.
  type.Property(
      "picture", [](const T&) { return std::shared_ptr<Texture2D>(); },
      [take](T& texture, const std::shared_ptr<Texture2D>& picture) {
        if (picture) std::invoke(take, texture, picture->image());
      });
}

}  // namespace

ENGINE_DESCRIBE(Texture) { ENGINE_FIELDS(filter, wrap); }
ENGINE_DESCRIBE(Texture2D) { DescribePicture(type, &Texture2D::SetImage); }
ENGINE_DESCRIBE(Texture3D) { DescribePicture(type, &Texture3D::SetStrip); }
ENGINE_DESCRIBE(TextureCube) { DescribePicture(type, &TextureCube::SetStrip); }

void Texture::Bind() {
  const bool created = object_.Ensure();
  glBindTexture(GlTarget(shape_), object_.id());
  // A new GL object starts with GL's own sampling, so the applied values say nothing about it yet.
  if (created || filter != appliedFilter_ || wrap != appliedWrap_) {
    ApplySampling(GlTarget(shape_), filter, wrap);
    appliedFilter_ = filter;
    appliedWrap_ = wrap;
  }
  if (std::exchange(stale_, false)) Upload();
}

Texture2D::Texture2D(Image image) : Texture(Shape::Flat), image_(std::move(image)) {}

const std::shared_ptr<Texture2D>& Texture2D::White() {
  static const auto white = std::make_shared<Texture2D>(Image(1, 1, {255, 255, 255, 255}));
  return white;
}

const std::shared_ptr<Texture2D>& Texture2D::Black() {
  static const auto black = std::make_shared<Texture2D>(Image(1, 1, {0, 0, 0, 255}));
  return black;
}

Color Texture2D::GetPixel(int x, int y) const {
  return image_.At(Wrapped(x, width(), wrap), Wrapped(y, height(), wrap)).ToColor();
}

// Changes the copy in main memory only; Apply has to follow before the next Bind uploads it.
void Texture2D::SetPixel(int x, int y, const Color& color) {
  image_.At(Wrapped(x, width(), wrap), Wrapped(y, height(), wrap)) = Pixel::From(color);
}

void Texture2D::SetImage(Image image) {
  image_ = std::move(image);
  Apply();
}

void Texture2D::Upload() { UploadImage(GL_TEXTURE_2D, image_); }

Texture3D::Texture3D(Image strip) : Texture(Shape::Solid), strip_(1, 1) {
  SetStrip(std::move(strip));
}

// The height is the side of a slice: 1024 x 32 pixels make 32 slices, while 100 x 32 leave a
// remainder of 4 and throw. The check comes first, so a refused strip leaves the old one in place.
void Texture3D::SetStrip(Image strip) {
  if (strip.width() % strip.height() != 0)
    throw Error("{} x {} pixels are no row of square slices", strip.width(), strip.height());
  strip_ = std::move(strip);
  RequestUpload();
}

void Texture3D::Upload() {
  // Reserves the whole block first. A row of the strip runs through all slices, so its memory
  // cannot be handed over as one block and each slice is cut out and sent alone.
  glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, width(), height(), depth(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  for (int z = 0; z < depth(); ++z) {
    glTexSubImage3D(GL_TEXTURE_3D, 0, 0, 0, z, width(), height(), 1, GL_RGBA, GL_UNSIGNED_BYTE,
                    SquareOf(strip_, z).pixels().data());
  }
}

TextureCube::TextureCube(Image strip) : Texture(Shape::Cube), strip_(1, 1) {
  SetStrip(std::move(strip));
}

void TextureCube::SetStrip(Image strip) {
  if (strip.width() != strip.height() && strip.width() != kCubeFaces * strip.height())
    throw Error("{} x {} pixels are neither one square face nor six", strip.width(),
                strip.height());
  strip_ = std::move(strip);
  RequestUpload();
}

void TextureCube::Upload() {
  const int faces = strip_.width() / strip_.height();
  // A single square gives `faces` = 1, so face % 1 picks it six times; a full strip gives 6 and
  // each face its own square.
  for (int face = 0; face < kCubeFaces; ++face) {
    // Cube faces, unlike other textures, start with their top row.
    Image image = SquareOf(strip_, face % faces);
    // Swaps the rows of the cut-out copy, not of `strip_`. With 5 rows, 0 trades with 4 and 1 with
    // 3, and the middle one stays.
    for (int y = 0; y < height() / 2; ++y)
      std::swap_ranges(&image.At(0, y), &image.At(0, y) + width(), &image.At(0, height() - 1 - y));
    UploadImage(GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, image);
  }
}

}  // namespace engine
