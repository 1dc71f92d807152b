// Pictures in main memory, and their files.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/error.h"
#include "platform/base/math.h"

namespace engine {

// Eight bits a channel; the colour is not multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;

  // Clamps each channel to 0..1 and rounds it.
  static Pixel From(const Color& color);
  Color ToColor() const;
  bool operator==(const Pixel&) const = default;
};

// Bytes that give no picture, or a picture of a size that cannot be drawn.
class PictureError : public Error {
 public:
  enum class Kind {
    Empty,        // no bytes at all
    NoPicture,    // bytes of no format that is read
    BadSize,      // see the width and height
    Truncated,    // a picture of the format, cut short
    Undecodable,  // a picture of the format, damaged
  };

  // `message` is the English reason; `detail` the decoder's own words, if any; `format` the
  // format that the bytes claim, such as "PNG", if any.
  PictureError(std::string message, Kind kind, int width = 0, int height = 0,
               std::string detail = {}, std::string format = {})
      : Error(std::move(message)),
        kind_(kind),
        width_(width),
        height_(height),
        detail_(std::move(detail)),
        format_(std::move(format)) {}

  Kind kind() const { return kind_; }
  int width() const { return width_; }
  int height() const { return height_; }
  const std::string& detail() const { return detail_; }
  const std::string& format() const { return format_; }

 private:
  Kind kind_;
  int width_, height_;
  std::string detail_;
  std::string format_;
};

// Row 0 is the bottom row, as on the screen and in texture coordinates.
class Image {
 public:
  // Throws when a side is below 1 or beyond Window::kMaxSide.
  Image(int width, int height, Pixel fill = {});

  // Reads PNG, JPEG or SVG. Throws an error that starts with `name` when the bytes are none.
  static Image Decode(ByteView bytes, std::string_view name);
  Bytes EncodePng() const;

  int width() const { return width_; }
  int height() const { return height_; }
  std::span<Pixel> pixels() { return pixels_; }
  std::span<const Pixel> pixels() const { return pixels_; }

  // Throws outside the picture.
  Pixel& At(int x, int y);
  const Pixel& At(int x, int y) const;

  // The part whose bottom left corner is (x, y). Throws when it reaches outside the picture.
  Image Crop(int x, int y, int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace engine
