/*
 * Checks scripts that turn numbers into geometry: curve samples, angles, fan meshes, ink stamps,
 * and tests on lines and outlines. The component tests build a small scene from inline JSON or by
 * hand, change a public field, run frames and read back what the script gave to its material, mesh
 * or log. The brush and line tests call the functions directly with tables of cases. Expected
 * values are literals, so a change of formula, rounding or range end shows up as a different
 * number.
 */
#include <climits>

#include "platform/assets/built_in_resources.h"
#include "platform/pipeline/particle_renderer.h"
#include "rendering/scripts/draw_line.h"
#include "rendering/scripts/radar.h"
#include "rendering/scripts/shader_feeds.h"
#include "rendering/scripts/yi_bi_hua_util.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"

namespace {

using namespace engine;
using namespace test;

TEST(VertexBezier, HandsItsSamplesToItsOwnMaterialAndResamplesOnlyUnderTest) {
  auto& curve = LoadWith<VertexBezier>(R"({"components": [
      {"type": "MeshRenderer", "material": "showcase/bezier"},
      {"type": "VertexBezier", "Count": 4, "MidPos0": [1, 0], "MidPos1": [2, 0], "EndPos": [3, 0]}]})");
  EXPECT_EQ(LogLines().size(), 4U);
  // Moved while Test is off, so the path read below must still have y = 0.
  curve.MidPos0.y = 8;
  RunFrames();
  const auto own = curve.object().RequireComponent<MeshRenderer>().material();
  EXPECT_EQ(own->Get("_BezierCount").AsInt(), 4);
  // Evenly spaced control points make x = 3t. Four samples at t = 0.25, 0.5, 0.75 and 1 give these
  // values; the start point is left out.
  EXPECT_EQ(own->Get("_BezierPath"),
            ShaderValue(
                std::vector<Vec4>{{0.75, 0, 0, 0}, {1.5, 0, 0, 0}, {2.25, 0, 0, 0}, {3, 0, 0, 0}}));
  // The shared material must stay unset, or other users of it would receive this curve too.
  EXPECT_FALSE(BuiltIn().Require<Material>("showcase/bezier")->Get("_BezierPath").isSet());
  curve.Test = true;
  RunFrames();
  // At t = 0.5 the first middle point weighs 3 * 0.25 * 0.5 = 0.375, and 8 * 0.375 = 3.
  EXPECT_EQ(own->Get("_BezierPath").AsVectors()[1], Vec4(1.5, 3, 0, 0));
}

TEST(MeshRootPos, HandsItsWorldPositionToItsParticles) {
  auto& particles = LoadWith<ParticleRenderer>(R"({"position": [1, 1, 1], "children": [
      {"position": [1, 2, 3], "components": [{"type": "ParticleRenderer"}, {"type": "MeshRootPos"}]}]})");
  RunFrames();
  // Parent (1, 1, 1) plus child (1, 2, 3): the world position, not the local one.
  EXPECT_EQ(particles.commonMaterial()->Get("_RootPos").AsVector(), Vec4(2, 3, 4, 0));
}

TEST(LakeMoonAngle, IsClockwiseFromStraightUp) {
  auto& script = LoadWith<LakeMoonAngle>(R"({"name": "moon"},
      {"name": "lake", "position": [5, 5], "components": [{"type": "Camera"},
        {"type": "SpriteRenderer", "material": "showcase/moon_lake"},
        {"type": "LakeMoonAngle", "moon": "moon", "mapCam": "lake", "lake": "lake"}]})");
  // The lake is at (5, 5) and the angle is atan2(dx, dy): (9, 5) gives atan2(4, 0) = pi / 2. z
  // plays no part, and a moon right on the lake gives 0.
  const std::pair<Vec3, float> cases[] = {{{9, 5, 0}, kPi / 2}, {{5, 0, 0}, kPi},
                                          {{5, 5, 0}, 0},       {{0, 5, 7}, -kPi / 2},
                                          {{5, 5, 9}, 0},       {{6, 6, 30}, kPi / 4}};
  for (const auto& [position, angle] : cases) {
    script.moon->transform().SetPosition(position);
    RunFrames();
    EXPECT_NEAR(BuiltIn().Require<Material>("showcase/moon_lake")->Get("_MoonAngle").AsFloat(),
                angle, 1e-5);
  }
  // The script still refers to the moon here and must get through a frame without an error.
  script.moon->DestroyNow();
  RunFrames();
  EXPECT_TRUE(LoggedErrors().empty());
}

// The filter and renderer go on before the radar. The callback sets the fields before the fan is
// built, which is why tests can read the triangles without running a frame.
Radar& RadarOf(int vertexCount, const std::string& name = "radar") {
  SceneObject& object = SceneObject::Create(name);
  object.AddComponent<MeshFilter>();
  object.AddComponent<MeshRenderer>();
  return object.AddComponent<Radar>([&](Radar& radar) {
    radar.vertices.resize(vertexCount, Vec3(9));
    radar.scale = 2;
  });
}

TEST(Radar, BuildsAFanWhosePointsFollowTheirValues) {
  Radar& radar = RadarOf(7);
  // Vertex 0 is the centre and 1 to 6 are the rim, so the last triangle closes the fan by
  // returning to vertex 1.
  EXPECT_EQ(radar.triangles, (std::vector{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 1}));
  EXPECT_EQ(CountLogged("value "), 12);
  EXPECT_EQ(radar.meshRenderer->sortingOrder, 1);
  radar.vertices[2].z = 0.5;
  RunFrames();
  const Mesh& mesh = *radar.meshFilter->commonMesh;
  EXPECT_EQ(mesh.indices().size(), 18U);
  EXPECT_EQ(mesh.vertices()[1].position, Vec3(90, 0, 2));
  // z holds a point's value. At 60 degrees, (22.5, 38.97) has length 45 for a value of 0.5, while
  // the value 2 above gives 90 and not 180: the length stops growing in between.
  EXPECT_LT(glm::distance(mesh.vertices()[2].position, Vec3(22.5, 38.97, 0.5)), 0.01);

  // Seven rim points lie 360 / 7 = 51.43 degrees apart, cut to 51, so the last is at 6 * 51 = 306.
  // atan2 returns that as -54, hence the added 360.
  const Vec3 last = RadarOf(8).vertices.back();
  EXPECT_NEAR(glm::degrees(std::atan2(last.y, last.x)) + 360, 306, 0.02);
}

TEST(Radar, SaysOnceWhatItLacksAndWorksWhenThatArrives) {
  const Radar& early = RadarOf(4, "chart");
  RunFrames(3);
  // Bears the name that the chart's error asks for, which lets the chart build its mesh, but has
  // too few vertices itself. Running three frames each time shows that neither error repeats.
  RadarOf(1);
  RunFrames(3);
  ASSERT_EQ(LoggedErrors().size(), 2U);
  EXPECT_TRUE(Contains(LoggedErrors()[0], "\"radar\""));
  EXPECT_TRUE(Contains(LoggedErrors()[1], "at least 2 vertices"));
  EXPECT_EQ(early.mesh->vertices().size(), 4U);
}

const YiBiHuaUtil& Brush() { return *YiBiHuaUtil::Instance(); }

// Rows from the top; '#' is a pixel with ink.
std::string Inked(const Texture2D& paper) {
  std::string picture;
  // Row 0 is the bottom of the paper, so the rows are read downwards. The loop's step adds the bar
  // after a row is complete.
  for (int y = paper.height() - 1; y >= 0; --y, picture += '|') {
    for (int x = 0; x < paper.width(); ++x) picture += paper.GetPixel(x, y).a > 0 ? '#' : '.';
  }
  return picture;
}

TEST(YiBiHuaUtil, StampsTheDiscAsFarAsItLiesOnThePaper) {
  // The stamp includes centre - radius but stops before centre + radius: for (2, 2) with radius 2,
  // row 0 gets ink and row 4 does not. The INT_MIN and INT_MAX cases would overflow an int if
  // centre and radius were simply added.
  const std::tuple<int, int, int, const char*> cases[] = {
      {2, 2, 2, "....|.###|####|.###|..#.|"},
      {0, 0, 2, "....|....|....|##..|##..|"},
      {1, 1, 0, "....|....|....|....|....|"},
      {INT_MIN, INT_MAX, 3, "....|....|....|....|....|"},
      {1, 1, INT_MAX, "####|####|####|####|####|"}};
  for (const auto& [x, y, radius, expected] : cases) {
    Texture2D paper(4, 5);
    Brush().DrawInk(paper, nullptr, nullptr, x, y, radius, 1, 0, false);
    EXPECT_EQ(Inked(paper), expected) << x << ", " << y << ", " << radius;
  }
}

TEST(YiBiHuaUtil, InkAddsUpThroughTheMaskThatApplies) {
  const Texture2D key(Image(1, 1, {51, 0, 0, 255}));
  const Texture2D noise(Image(1, 1, {102, 0, 0, 255}));
  // The masks hold 51 / 255 = 0.2 and 102 / 255 = 0.4, which scale the opacity of 0.3 to 0.06 and
  // 0.12. A key point without a key mask falls back to the noise; an ordinary point does not fall
  // back to the key mask.
  const std::tuple<const Texture2D*, const Texture2D*, bool, float> cases[] = {
      {nullptr, nullptr, true, 0.3},
      {&key, &noise, true, 0.06},
      {&key, &noise, false, 0.12},
      {nullptr, &noise, true, 0.12},
      {&key, nullptr, false, 0.3}};
  for (const auto& [keyInk, noiseInk, isKeyPoint, alpha] : cases) {
    Texture2D paper(1, 1);
    Brush().DrawInk(paper, keyInk, noiseInk, 0, 0, 1, 0.3, 0, isKeyPoint);
    const float grey = alpha * 0.8F;
    EXPECT_THAT(paper.GetPixel(0, 0), IsColor({grey, grey, grey, alpha}, 0.003));
    // Stamps add up linearly: the weakest case reaches 21 * 0.06 = 1.26. Alpha must stop at 1, and
    // grey, which is stored multiplied by alpha, at 0.8.
    for (int i = 0; i < 20; ++i)
      Brush().DrawInk(paper, keyInk, noiseInk, 0, 0, 1, 0.3, 0, isKeyPoint);
    EXPECT_THAT(paper.GetPixel(0, 0), IsColor({0.8, 0.8, 0.8, 1}, 0.003));
  }
}

TEST(YiBiHuaUtil, TheMaskTurnsAndItsWrapModeDecidesBeyondItsEdge) {
  Texture2D mask(10, 10);
  for (std::uint8_t x = 0; x < 10; ++x) {
    // The value spells out its texel, column in the tens and row in the units, so 48 means column
    // 4, row 8.
    for (std::uint8_t y = 0; y < 10; ++y) mask.EditImage().At(x, y).r = 10 * x + y;
  }
  const auto sampled = [&](int x, int y, float radians) {
    return RoundToInt(255 * Brush().GetDrawTexMask(x, y, radians, 20, mask));
  };
  EXPECT_EQ(sampled(-20, -20, 0), 0);
  EXPECT_EQ(sampled(0, 0, 0), 55);
  // A quarter turn takes (14, 2) to (-2, 14). With radius 20 on ten texels, column (-2 + 20) / 4 =
  // 4.5 and row (14 + 20) / 4 = 8.5 are cut to 4 and 8.
  EXPECT_EQ(sampled(14, 2, kPi / 2), 48);
  // Turned by 45 degrees, the row comes to about -1.9. Clamping gives row 0; under Repeat it is
  // cut to -1 and wraps to row 9.
  EXPECT_EQ(sampled(-20, -19, kPi / 4), 40);
  mask.wrap = Wrap::Repeat;
  EXPECT_EQ(sampled(-20, -19, kPi / 4), 49);
}

TEST(DrawLine, FindsTheFirstCrossingOfSegmentsThatAreNotNeighbours) {
  // A segment is named by the index of its end point. In the second line, segments 2 and 4 also
  // cross, at (5, 5), but the pair with the earliest first segment wins. The last two lines stop
  // short of a crossing at (6, 4) and double back on a neighbour.
  const std::pair<std::vector<Vec2>, std::vector<int>> cases[] = {
      {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, -5}}, {1, 4}},
      {{{-5, 0}, {0, 0}, {10, 10}, {10, 0}, {0, 10}, {-2, -9}}, {1, 5}},
      {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, {}},
      {{{0, 0}, {10, 10}, {10, 0}, {6, 4}}, {}},
      {{{0, 0}, {5, 0}, {0, 0}}, {}}};
  for (const auto& [line, expected] : cases) {
    std::vector<Vec3> points;
    for (const Vec2 point : line) points.emplace_back(point, 0);
    // Starts with a stale entry, to show that the result is emptied even when nothing crosses.
    std::vector<int> result{7};
    EXPECT_EQ(DrawLine::Test(points, result), !expected.empty());
    EXPECT_EQ(result, expected);
  }
}

TEST(DrawLine, APointIsInsideAnOutlineThatIsClosedByHand) {
  std::vector<Vec2> outline{{10, 10}, {10, 0}, {0, 0}, {0, 6}};
  EXPECT_FALSE(DrawLine::pointInPolygon({5, 5}, outline));
  outline.push_back(outline.front());
  EXPECT_TRUE(DrawLine::pointInPolygon({5, 5}, outline));
  // The closing edge slopes from (0, 6) to (10, 10) and is at y = 8 above x = 5, so (5, 9) is
  // outside although it is below the highest corner. A point on the right edge counts as outside.
  for (const Vec2 outside : {Vec2(5, 9), Vec2(5, -1), Vec2(10, 5)})
    EXPECT_FALSE(DrawLine::pointInPolygon(outside, outline));
}

}  // namespace
