// Pictures, meshes and shader files: all that works without a window.

#include <gmock/gmock.h>

#include "platform/assets/built_in_resources.h"
#include "platform/base/error.h"
#include "platform/gfx/material.h"
#include "platform/gfx/shapes.h"
#include "tests/support/test_support.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The picture is uneven on purpose: one odd pixel in a corner shows a flip in either direction.
// The fill has colour under an alpha of 0 and the odd pixel has an alpha of 25, so colours must
// come back without having been multiplied by alpha.
TEST(Image, PngRoundTripsAndFilesStartAtTheTop) {
  Image image(3, 2, {1, 2, 3, 0});
  image.At(2, 0) = {200, 100, 50, 25};
  const Image decoded = Image::Decode(image.EncodePng(), "a.png");
  EXPECT_EQ(decoded.width(), 3);
  EXPECT_TRUE(std::equal(image.pixels().begin(), image.pixels().end(), decoded.pixels().begin()));

  const Image svg = Image::Decode(
      AsBytes(R"(<svg width="2" height="2"><rect width="2" height="1" fill="#f00"/></svg>)"), "b");
  // The rectangle covers the upper half of the drawing and is found at y = 1, so row 0 is the
  // bottom row of a picture.
  EXPECT_EQ(svg.At(0, 1), (Pixel{255, 0, 0, 255}));
  EXPECT_EQ(svg.At(0, 0).a, 0);
}

TEST(Image, WhatDoesNotDecodeIsAnErrorWithTheName) {
  Bytes cut = Image(64, 64).EncodePng();
  // Half a PNG still begins with the PNG signature, so this case fails later in decoding than the
  // plain text does.
  cut.resize(cut.size() / 2);
  for (const Bytes& bytes : {Bytes(), ToBytes("plain text"), ToBytes("<svg"), cut}) {
    EXPECT_THAT([&] { Image::Decode(bytes, "bad.png"); },
                ThrowsMessage<Error>(HasSubstr("bad.png")));
  }
  EXPECT_THROW(Image(0, 1), Error);
  // Columns of a picture 2 wide are 0 and 1, so 2 is the first one outside. The crop below starts
  // inside but would need columns 1 and 2.
  EXPECT_THROW(Image(2, 2).At(2, 0), Error);
  EXPECT_THROW(Image(2, 2).Crop(1, 0, 2, 1), Error);
}

TEST(Image, AnOversizedPictureIsRefusedByItsHeaderAlone) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes inside the literals; a plain C string would end at the
  // first one. No pixel data follows either header.
  for (const std::string_view header :
       {"\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\xEA\x60\0\0\xC3\x50"sv,
        "\xFF\xD8\xFF\xC4\0\4..\xFF\xC2\0\x11\x08\xC3\x50\xEA\x60"sv}) {
    EXPECT_THAT([&] { Image::Decode(AsBytes(header), "huge"); },
                ThrowsMessage<Error>(HasSubstr("huge: a picture cannot be 60000 x 50000")));
  }
}

TEST(Texture2D, PixelsOutsideFollowTheWrapMode) {
  Texture2D texture(3, 1);
  // Red holds the column number, so each digit of a row below names the column that was read.
  for (std::uint8_t x = 0; x < 3; ++x) texture.EditImage().At(x, 0).r = x;
  // The digits stand for x = -4 to 5. Repeat takes -4 to column 2, since -4 + 6 = 2. Mirror shows
  // the edge column twice: -1 reads 0, -2 reads 1, and 3 reads 2 again.
  const std::pair<Wrap, std::string> cases[] = {
      {Wrap::Clamp, "0000012222"}, {Wrap::Repeat, "2012012012"}, {Wrap::Mirror, "2210012210"}};
  for (const auto& [wrap, expected] : cases) {
    texture.wrap = wrap;
    std::string row;
    // y = -7 is outside as well, but with a single row each mode has to end at row 0.
    for (int x = -4; x < 6; ++x) row += std::to_string(Pixel::From(texture.GetPixel(x, -7)).r);
    EXPECT_EQ(row, expected);
  }
}

TEST(Shapes, TrianglesRunClockwiseAroundTheirNormals) {
  using enum MeshShape;
  for (const MeshShape shape : {Quad, Plane, Cube, Sphere, Cylinder, Cone}) {
    const auto mesh = MakeShape(shape);
    const auto corner = [&](std::size_t i) { return mesh->vertices()[mesh->indices()[i]]; };
    for (std::size_t i = 0; i < mesh->indices().size(); i += 3) {
      // The cross product of two edges gives the side a triangle faces, and it must agree with the
      // normal. The small negative bound lets rounding errors and triangles without area pass.
      const Vec3 facing = glm::cross(corner(i + 1).position - corner(i).position,
                                     corner(i + 2).position - corner(i).position);
      ASSERT_GT(glm::dot(facing, corner(i).normal), -1e-6) << static_cast<int>(shape);
      // The shapes surround the origin, so a normal must not point back towards it. A flat shape
      // through the origin gives 0, which passes too.
      ASSERT_GT(glm::dot(corner(i).position, corner(i).normal), -1e-6) << static_cast<int>(shape);
    }
    EXPECT_NEAR(mesh->bounds().size().x, 1, 1e-5);
  }
}

TEST(Shader, AMalformedDirectiveNamesItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"\n@blend sometimes", "Bad.shader:2: \"sometimes\" is none of: off, alpha"},
      {"@include absent", "Bad.shader:1: there is no file shaders/include/absent.glsl"},
      {"@default _A 1 x", "\"x\""},
      {"@default _A 1 2 3 4 5", "one to four"},
      {"@queue", "expected one word"},
      {"@frgament", "no directive @frgament"}};
  for (const auto& [source, message] : cases) {
    EXPECT_THAT([source = source] { Shader::Parse("Bad", source); },
                ThrowsMessage<Error>(HasSubstr(message)));
  }
  // Looking up an unknown shader gives null rather than an error; it is a material naming one that
  // fails to load.
  EXPECT_EQ(Shader::Find("No/Such"), nullptr);
}

TEST(Material, LoadsFromItsFile) {
  // The picture is registered with its extension, while the material refers to it as "dot".
  test::AddResource("dot.svg", R"(<svg width="4" height="2"/>)");
  test::AddResource("good.json", R"({"type": "Material", "shader": "Engine/Copy", "queue": 3001,
    "keywords": ["A"], "values": {"_Speed": 2, "_Size": [3, 4], "_Color": "#ff0000",
    "_MainTex": {"type": "Texture2D", "picture": "dot", "wrap": "Repeat"}}})");
  const auto material = BuiltIn().Require<Material>("good");
  EXPECT_EQ(material->shader(), Shader::Find("Engine/Copy"));
  EXPECT_EQ(material->queue(), 3001);
  EXPECT_TRUE(material->HasKeyword("A"));
  EXPECT_EQ(material->Get("_Speed").AsInt(), 2);
  // Components left out of a list become 0, and a colour written without alpha is opaque.
  EXPECT_EQ(material->Get("_Size").AsVector(), Vec4(3, 4, 0, 0));
  EXPECT_EQ(material->Get("_Color").AsColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(material->Get("_MainTex").AsTexture()->size(), Vec2(4, 2));
  EXPECT_EQ(material->Get("_MainTex").AsTexture()->wrap, Wrap::Repeat);

  test::AddResource("bad.json", R"({"type": "Material", "shader": "No/Such"})");
  EXPECT_THAT([] { BuiltIn().Require<Material>("bad"); },
              ThrowsMessage<Error>(HasSubstr("No/Such")));
}

}  // namespace
}  // namespace engine
