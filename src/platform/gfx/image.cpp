#include "platform/gfx/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string_view>
#include <utility>

#include "platform/base/error.h"
#include "platform/system/window.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

bool IsValidSize(int width, int height) {
  return std::min(width, height) >= 1 && std::max(width, height) <= Window::kMaxSide;
}

// Zero when the bytes end first.
int BigEndian(ByteView bytes, std::size_t at, std::size_t length) {
  if (at + length > bytes.size()) return 0;
  std::int64_t number = 0;
  for (const std::uint8_t byte : bytes.subspan(at, length)) number = number << 8 | byte;
  return static_cast<int>(std::min<std::int64_t>(number, INT_MAX));
}

// The width and height in the header of a PNG or JPEG file; zeros when there is no such header.
std::pair<int, int> DeclaredSize(ByteView bytes) {
  if (AsText(bytes).starts_with("\x89PNG"))
    return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
  if (!AsText(bytes).starts_with("\xFF\xD8")) return {};
  // A segment is a marker and a length. Those of C0 to CF that are no tables describe the frame.
  for (std::size_t at = 2; BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const int marker = BigEndian(bytes, at + 1, 1);
    if (marker >> 4 == 0xC && marker != 0xC4 && marker != 0xCC)
      return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
  }
  return {};
}

// The row of a surface, which runs from the top, that holds row `y` of an image.
void* RowOf(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + std::ptrdiff_t{surface.h - 1 - y} * surface.pitch;
}

// Pictures come from downloads and from users, so the library's many other decoders stay unused.
// A PNG or JPEG file is known by its first bytes, so that one cut short is still taken for one.
struct Decoder {
  const char* format;
  bool (*recognises)(std::string_view bytes, SDL_RWops* stream);
  SDL_Surface* (*decode)(SDL_RWops* stream);
  // Whether the bytes end where a picture of this format ends.
  bool (*complete)(std::string_view bytes);
};

constexpr Decoder kDecoders[] = {
    {"PNG", [](std::string_view bytes, SDL_RWops*) { return bytes.starts_with("\x89PNG"); },
     IMG_LoadPNG_RW, [](std::string_view bytes) { return bytes.find("IEND") != bytes.npos; }},
    {"JPEG", [](std::string_view bytes, SDL_RWops*) { return bytes.starts_with("\xFF\xD8\xFF"); },
     IMG_LoadJPG_RW,
     [](std::string_view bytes) {
       return bytes.substr(0, bytes.find_last_not_of('\0') + 1).ends_with("\xFF\xD9");
     }},
    {"SVG", [](std::string_view, SDL_RWops* stream) { return IMG_isSVG(stream) != 0; },
     IMG_LoadSVG_RW, [](std::string_view bytes) { return bytes.rfind("</svg") != bytes.npos; }},
};

const Decoder* DecoderFor(std::string_view bytes, SDL_RWops* stream) {
  for (const Decoder& decoder : kDecoders)
    if (decoder.recognises(bytes, stream)) return &decoder;
  return nullptr;
}

// A frame of its own, so that a stack walked out of the picture library, which keeps no frame
// pointers, still passes through Image::Decode: the leak checker knows the library's losses there.
[[gnu::noinline]] SDL_Surface* DecodeSurface(const Decoder& decoder, SDL_RWops* stream) {
  return decoder.decode(stream);
}

std::size_t AppendToBytes(SDL_RWops* stream, const void* data, std::size_t size,
                          std::size_t count) {
  auto& bytes = *static_cast<Bytes*>(stream->hidden.unknown.data1);
  const auto* first = static_cast<const Bytes::value_type*>(data);
  bytes.insert(bytes.end(), first, first + size * count);
  return count;
}

// With a name, the error starts with it.
PictureError Named(std::string_view name, PictureError error) {
  if (!name.empty()) error.AddPlace(std::string(name));
  return error;
}

PictureError SizeError(std::string_view name, int width, int height) {
  return Named(name, PictureError(fmt::format("a picture cannot be {} x {} pixels", width, height),
                                  PictureError::Kind::BadSize, width, height));
}

}  // namespace

Pixel Pixel::From(const Color& color) {
  return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const { return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F}; }

Image::Image(int width, int height, Pixel fill) : width_(width), height_(height) {
  if (!IsValidSize(width, height)) throw SizeError("", width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Image Image::Decode(ByteView bytes, std::string_view name) {
  if (bytes.empty())
    throw Named(name, PictureError("0 bytes are no picture", PictureError::Kind::Empty));
  if (bytes.size() > INT_MAX)
    throw Named(name, PictureError(fmt::format("{} bytes are no picture", bytes.size()),
                                   PictureError::Kind::NoPicture));
  // The decoders fill the whole surface before they read a pixel, so a few damaged bytes could
  // cost gigabytes.
  if (const auto [width, height] = DeclaredSize(bytes); std::max(width, height) > Window::kMaxSide)
    throw SizeError(name, width, height);
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  const Decoder* decoder = DecoderFor(AsText(bytes), stream);
  const Surface loaded(decoder ? DecodeSurface(*decoder, stream) : nullptr, SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!decoder)
    throw Named(name, PictureError("not a PNG, JPEG or SVG file", PictureError::Kind::NoPicture));
  if (!loaded) {
    const bool cut = !decoder->complete(AsText(bytes));
    throw Named(
        name, PictureError(fmt::format("cannot decode the {} picture{}: {}", decoder->format,
                                       cut ? ", which is cut short" : "", SDL_GetError()),
                           cut ? PictureError::Kind::Truncated : PictureError::Kind::Undecodable, 0,
                           0, SDL_GetError(), decoder->format));
  }
  if (!IsValidSize(loaded->w, loaded->h)) throw SizeError(name, loaded->w, loaded->h);

  const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                     SDL_FreeSurface);
  if (!rgba) {
    throw Named(
        name, PictureError(fmt::format("cannot convert the picture: {}", SDL_GetError()),
                           PictureError::Kind::Undecodable, 0, 0, SDL_GetError(), decoder->format));
  }
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < image.height_; ++y)
    std::copy_n(static_cast<const Pixel*>(RowOf(*rgba, y)), image.width_, &image.At(0, y));
  return image;
}

Bytes Image::EncodePng() const {
  const Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface) throw Error("cannot encode a PNG: {}", SDL_GetError());
  for (int y = 0; y < height_; ++y)
    std::copy_n(&At(0, y), width_, static_cast<Pixel*>(RowOf(*surface, y)));

  Bytes bytes;
  SDL_RWops stream{};
  stream.write = AppendToBytes;
  stream.hidden.unknown.data1 = &bytes;
  if (IMG_SavePNG_RW(surface.get(), &stream, 0) != 0)
    throw Error("cannot encode a PNG: {}", SDL_GetError());
  return bytes;
}

const Pixel& Image::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw Error("pixel ({}, {}) is outside a picture of {} x {}", x, y, width_, height_);
  return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

Pixel& Image::At(int x, int y) { return const_cast<Pixel&>(std::as_const(*this).At(x, y)); }

Image Image::Crop(int x, int y, int width, int height) const {
  Image part(width, height);
  if (x < 0 || y < 0 || x > width_ - width || y > height_ - height) {
    throw Error("{} x {} pixels at ({}, {}) reach outside a picture of {} x {}", width, height, x,
                y, width_, height_);
  }
  for (int row = 0; row < height; ++row) std::copy_n(&At(x, y + row), width, &part.At(0, row));
  return part;
}

}  // namespace engine
