/*
 * Draws small scenes through the pipeline and checks single pixels of them. Many tests change one
 * setting between two calls of Drawn, which runs a frame and reads the colour at a world point, so
 * later expectations build on the settings made before them. Squares reach one unit to each side
 * of their centre; points further out show what lies behind.
 */
#include "platform/pipeline/light.h"
#include "platform/pipeline/line_renderer.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/particle_renderer.h"
#include "tests/pipeline/pipeline_test.h"
#include "tests/support/inline_scene.h"

namespace engine {
namespace {

using test::IsColor;
using Cameras = PipelineTest;
using Renderers = PipelineTest;

// The camera's scale of 7 must not affect the view. ScreenToWorld gets the whole vector back, z
// included, since a pixel alone does not tell how far away the point was.
TEST_F(Cameras, ScreenPointsAgreeWithWhatIsDrawn) {
  AddSquare(kRed, {3, 2, 4});
  camera.transform().SetWorldAngles({-5, 10, 20});
  camera.transform().SetLocalScale(Vec3(7));
  for (const bool orthographic : {true, false}) {
    camera.orthographic = orthographic;
    test::RunFrames();
    const Vec3 screen = camera.WorldToScreen({3, 2, 4});
    EXPECT_THAT(test::ScreenColor(RoundToInt(screen.x), RoundToInt(screen.y)), IsColor(kRed));
    EXPECT_LT(glm::distance(camera.ScreenToWorld(screen), Vec3(3, 2, 4)), 0.001F);
  }
}

TEST_F(Cameras, SeeOnlyTheirLayers) {
  AddSquare(kRed, {0, 0, 0}, LayerNamed("UI"));
  camera.background = kBlue;
  camera.layers = LayerMask::Of(0);
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  // A mask may mix numbers and names. Names are matched by case, so "ui" is an error although "UI"
  // is listed.
  camera.layers = FromJson<LayerMask>(Json::Parse(R"([0, "UI"])"));
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_TRUE(test::Contains(test::ErrorOf([] { LayerNamed("ui"); }), "lists no \"ui\""));
}

TEST_F(Cameras, AStackDrawsInListOrderOverItsBase) {
  camera.background = kBlue;
  camera.layers = {};
  Camera& red = AddCamera("Red");
  Camera& green = AddCamera("Green");
  red.layers = LayerMask::Of(1);
  green.layers = LayerMask::Of(2);
  AddSquare(kRed, Vec3(0), 1);
  AddSquare(kGreen, Vec3(0), 2);

  // Later cameras draw over earlier ones, so red wins. The base has no layers and gives just its
  // blue background, which survives at (4, 4) because an overlay does not clear it.
  camera.stack = {green, red};
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_THAT(Drawn(4, 4), IsColor(kBlue));
  // The stack goes on listing red while it is disabled and green after it is destroyed; both must
  // be skipped.
  red.SetEnabled(false);
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  green.object().DestroyNow();
  EXPECT_THAT(Drawn(), IsColor(kBlue));

  camera.stack.clear();
  red.SetEnabled(true);
  red.overlay = true;
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  camera.SetEnabled(false);
  EXPECT_THAT(Drawn(), IsColor(Color::Black()));
}

// The view stays ten units high and its width follows the target: 40 x 20 pixels show 20 x 10
// units, two pixels a unit. So x = 8 lands at 20 + 8 * 2 = 36, though the screen's view ends at 5.
// Render draws at once, even for a disabled camera.
TEST_F(Cameras, RenderOnceIntoATextureOfAnotherShape) {
  AddSquare(kRed, {8, 0, 0});
  camera.SetEnabled(false);
  camera.target = std::make_shared<RenderTexture>(TargetDescriptor{40, 20});
  camera.Render();
  const Image picture = camera.target->Read();
  EXPECT_THAT(picture.At(36, 10).ToColor(), IsColor(kRed));
  EXPECT_THAT(picture.At(20, 10).ToColor(), IsColor(Color::Black()));
}

TEST_F(Cameras, SwappingThePipelineAssetChangesTheResolutionButNotTheOverlays) {
  const auto widthAsColor = MaterialOf(
      "@fragment\nvoid main() { outColor = vec4(_TargetSize.x / 100.0, 0.0, 0.0, 1.0); }");
  SpriteRenderer& square = AddSquare(kRed);
  square.SetCommonMaterial(widthAsColor);
  RenderPipeline::overlays().Connect(camera, [&](CommandBuffer& cmd) {
    // Overlays are placed in pixels: Drawn(4, 4) reads at 50 + 4 * 10 = 90, and the quad is 0.01
    // across, so 800 makes it 8 pixels wide. Its red stays at 100 / 100 while the scene, drawn 50
    // pixels wide, shows 0.5.
    cmd.DrawMesh(square.sprite->Quad(), Compose({90, 90, 0}, kNoRotation, Vec3(800)),
                 *widthAsColor);
  });
  const auto low = std::make_shared<PipelineAsset>();
  low->renderScale = 0.5F;
  RenderPipeline::SetAsset(low);
  EXPECT_THAT(Drawn(), IsColor({0.5F, 0, 0, 1}));
  EXPECT_THAT(Drawn(4, 4), IsColor(kRed));
  RenderPipeline::SetAsset(nullptr);
  EXPECT_THAT(Drawn(), IsColor(kRed));
}

// Red starts on top because it is nearer. Then queue beats distance, order beats queue and layer
// beats order, so a key decides just where the stronger ones tie.
TEST_F(Renderers, SortByLayerThenOrderThenQueueThenDistance) {
  SpriteRenderer& red = AddSquare(kRed, {0, 0, -1});
  SpriteRenderer& green = AddSquare(kGreen);
  EXPECT_THAT(Drawn(), IsColor(kRed));
  green.material()->SetQueue(kTransparentQueue + 1);
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  red.sortingOrder = 1;
  EXPECT_THAT(Drawn(), IsColor(kRed));
  green.SetSortingLayer("MapCell");
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  EXPECT_THROW(green.SetSortingLayer("Nowhere"), Error);
}

TEST_F(Renderers, SpritesShareADrawThatIsRebuiltOnlyWhenOneChanges) {
  for (int i = 0; i < 50; ++i) AddSquare(kGreen, {-3, 0, 0});
  SpriteRenderer& square = AddSquare(kRed);
  // This frame builds the shared mesh, so the next one must upload and create nothing.
  test::RunFrames();
  const DeviceStats before = Device::stats();
  test::RunFrames();
  EXPECT_LE(Device::stats().drawCalls - before.drawCalls, 2);
  EXPECT_EQ(Device::stats().meshUploads, before.meshUploads);
  EXPECT_EQ(Device::stats().glObjectsCreated, before.glObjectsCreated);

  square.color = kBlue;
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  square.transform().SetPosition({3, 0, 0});
  EXPECT_THAT(Drawn(3, 0), IsColor(kBlue));
  // A pivot one height below the picture lifts the two-unit square to y = 2 to 4. The change is in
  // the sprite, not in the renderer, and must still cause a rebuild.
  square.sprite->pivot = {0.5F, -1};
  EXPECT_THAT(Drawn(3, 3), IsColor(kBlue));
}

// At 100 pixels a unit the whole picture spans x = -2 to 2, red on the left and blue on the right.
// The part is the blue half; its pivot in the middle of its right edge puts it at x = -2 to 0, so
// (1, 3) stays black.
TEST_F(Renderers, ASpriteIsAWholePictureOrAPartOfOne) {
  test::AddResource("art/flag.svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="200">
      <rect width="200" height="200" fill="#f00"/><rect x="200" width="200" height="200" fill="#00f"/></svg>)");
  test::LoadWith<Camera>(R"(
      {"position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"components": [{"type": "SpriteRenderer", "sprite": "art/flag"}]},
      {"position": [0, 3], "components": [{"type": "SpriteRenderer",
        "sprite": {"texture": "art/flag", "area": [200, 0, 200, 200], "pivot": [1, 0.5]}}]})");
  EXPECT_THAT(Drawn(-1, 0), IsColor(kRed));
  EXPECT_THAT(Drawn(1, 0), IsColor(kBlue));
  EXPECT_THAT(Drawn(-1, 3), IsColor(kBlue));
  EXPECT_THAT(Drawn(1, 3), IsColor(Color::Black()));
}

// The first call of material() makes the copy and later calls return the same one. An instantiated
// object must not share it, or changing one would recolour the other.
TEST_F(Renderers, AnOwnMaterialIsCopiedOnceAndChangesNobodyElse) {
  SpriteRenderer& own = AddSquare(Color::White());
  AddSquare(Color::White(), {3, 0, 0});
  own.material()->Set("_Color", kRed);
  EXPECT_EQ(own.material(), own.material());
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_THAT(Drawn(3, 0), IsColor(Color::White()));

  auto& copy = own.object().Instantiate().RequireComponent<SpriteRenderer>();
  EXPECT_NE(copy.material(), own.material());
}

TEST_F(Renderers, MeshesHideWhatIsBehindThemAndTakeTheLights) {
  auto& lamp = test::LoadWith<Light>(R"(
      {"position": [0, 0, -10], "components": [{"type": "Camera"}]},
      {"scale": [9, 9, 1], "components": [{"type": "MeshFilter", "mesh": "meshes/quad"}, {"type": "MeshRenderer"}]},
      {"position": [0, 0, -5], "components": [{"type": "Light", "kind": "Spot", "color": "#00ff00", "range": 1000}]},
      {"components": [{"type": "Light", "color": "#ff0000", "intensity": 0.5}]})");
  AddSquare(kBlue, {0, 0, 1});
  // The red light gives 0.5 everywhere on the quad, while the spot's cone covers the centre but
  // not x = 3. As a point light it arrives there at a slant, with a cosine of 5 / sqrt(9 + 25),
  // about 0.86. Blue stays 0 because the square lies behind the quad.
  EXPECT_THAT(Drawn(), IsColor({0.5F, 1, 0, 1}));
  EXPECT_THAT(Drawn(3, 0), IsColor({0.5F, 0, 0, 1}));
  lamp.kind = LightKind::Point;
  EXPECT_THAT(Drawn(3, 0), IsColor({0.5F, 0.85F, 0, 1}));
}

TEST_F(Renderers, ALineFollowsItsPointsAlsoWhenOneIsRepeated) {
  auto& line = SceneObject::Create("Line").AddComponent<LineRenderer>();
  // The repeated point makes a segment of no length and so of no direction; the stretch after it
  // must still be drawn.
  line.points = {{-3, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 3, 0}};
  line.width = 0.6F;
  line.color = kRed;
  EXPECT_THAT(Drawn(-2, 0), IsColor(kRed));
  EXPECT_THAT(Drawn(0, 2), IsColor(kRed));
  EXPECT_THAT(Drawn(-2, 2), IsColor(Color::Black()));
  // The points now count from the object's position, which moves the stretch at y = 0 up to y = 2.
  line.worldSpace = false;
  line.transform().SetPosition({0, 2, 0});
  EXPECT_THAT(Drawn(-2, 2), IsColor(kRed));
  line.points.resize(1);
  EXPECT_THAT(Drawn(-2, 2), IsColor(Color::Black()));
}

TEST_F(Renderers, ParticlesStreamAtTheirRateAndFadeWithTheirMaterial) {
  auto& stream = SceneObject::Create("Stream").AddComponent<ParticleRenderer>();
  // Without spread, and with equal start and end values, the pixels read below depend neither on
  // chance nor on a particle's age.
  stream.velocitySpread = Vec3(0);
  stream.startSize = stream.endSize = 1;
  stream.startColor = stream.endColor = kGreen;
  test::RunFor(3);
  EXPECT_NEAR(static_cast<double>(stream.particleCount()), 40, 1);
  EXPECT_THAT(Drawn(0, 1.5F), IsColor(kGreen));
  EXPECT_THAT(Drawn(0, 3), IsColor(Color::Black()));
  stream.material()->Set("_MainAlpha", 0.0F);
  EXPECT_THAT(Drawn(0, 1.5F), IsColor(Color::Black()));
}

}  // namespace
}  // namespace engine
