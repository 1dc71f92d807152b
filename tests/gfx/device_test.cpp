/*
 * Draws small scenes through the graphics device and checks the pixels, the logged errors and the
 * device's counters. Tests record commands into the fixture's buffer, and nothing is drawn until
 * Run executes it. Most materials are built from a single shader expression, so the expected
 * colour can be worked out by hand. Global values, temporaries and counters belong to the device
 * rather than to one draw, and several tests rely on what earlier commands left there.
 */
#include "platform/gfx/device.h"

#include "platform/gfx/shapes.h"
#include "platform/gfx/target_pool.h"
#include "tests/support/drawing/drawing_test.h"

namespace engine {
namespace {

using namespace test;

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

std::shared_ptr<Material> MaterialOf(std::string_view source) {
  return std::make_shared<Material>(Shader::Parse("Test", source));
}

// A material that writes one expression, after some directives and declarations.
std::shared_ptr<Material> Writing(std::string_view color, std::string_view head = "") {
  return MaterialOf(fmt::format("{}\n@fragment\nvoid main() {{ outColor = {}; }}", head, color));
}

// Without a camera, a quad of this placement covers the target at the given depth.
Mat4 Covering(float z) { return Compose({0, 0, z}, kNoRotation, {2, 2, 1}); }

class DeviceTest : public DrawingTest {
 protected:
  DeviceTest() : DrawingTest(16, 16) {}

  // Resets the buffer after executing it, so the next Run does not replay these commands.
  void Run() {
    Device::Execute(cmd);
    cmd.Reset();
  }
  // Runs everything recorded so far, not just its own blit, so a test can record a global or a
  // fill first and see its effect here. The middle pixel of the 16 by 16 screen stands for the
  // whole.
  Color Blitted(const Material& material, int pass = kAllPasses) {
    cmd.Blit(Texture2D::Black(), TargetId::Camera(), material, pass);
    Run();
    return ScreenColor(8, 8);
  }
  void Fill(TargetId target, Color color) {
    cmd.SetTarget(std::move(target));
    cmd.Clear(color, true);
  }

  CommandBuffer cmd{"Test buffer"};
  std::shared_ptr<Mesh> quad = MakeShape(MeshShape::Quad);
};

TEST_F(DeviceTest, EachFormatKeepsWhatItCan) {
  // Written doubled and read halved, so only the float formats keep the red above 1.
  const std::pair<Format, Color> cases[] = {
      {Format::Default, {0.5, 0.25, 0.1, 0.2}},   {Format::Rgba8, {0.5, 0.25, 0.1, 0.2}},
      {Format::Rgb565, {0.5, 0.25, 0.1, 0.5}},    {Format::R8, {0.5, 0, 0, 0.5}},
      {Format::R11G11B10, {0.8, 0.25, 0.1, 0.5}}, {Format::DefaultHdr, {0.8, 0.25, 0.1, 0.2}},
      {Format::RgbaHalf, {0.8, 0.25, 0.1, 0.2}}};
  // Red is written as 1.6. A format limited to 1 reads back half of 1, which is 0.5, and a float
  // format gives 0.8. Formats without alpha read it as 1, so 0.5 appears in place of 0.2, and R8
  // has no green or blue to return.
  for (const auto& [format, expected] : cases) {
    const auto target = std::make_shared<RenderTexture>(TargetDescriptor{3, 5, format, 16});
    cmd.Blit(Texture2D::Black(), target, *Writing("vec4(1.6, 0.5, 0.2, 0.4)"));
    cmd.Blit(target, TargetId::Camera(), *Writing("0.5 * texture(_MainTex, vUv)"));
    Run();
    EXPECT_THAT(ScreenColor(8, 8), IsColor(expected)) << EnumName(format);
    // The far corner of the 3 by 5 target, so a wrong row length would show. Reading back yields
    // bytes, so even the float formats' 1.6 comes out as 255.
    EXPECT_EQ(target->Read().At(2, 4).r, 255) << EnumName(format);
  }
}

TEST_F(DeviceTest, ABlitDrawsWithTheMaterialAsItWasRecorded) {
  const auto material = Writing("texture(_MainTex, vUv) + _Add", "uniform vec4 _Add;");
  Fill(TargetId::Camera(), Color::Black());
  for (const Color& color : {kRed, kBlue}) {
    material->Set("_Add", color);
    // Source and target are the same, so each blit adds its colour to what the last one left:
    // black, then red, then red and blue.
    cmd.Blit(TargetId::Camera(), TargetId::Camera(), *material);
  }
  // Set after recording and before running. If draws read the live material, both would add green
  // instead of red and blue.
  material->Set("_Add", kGreen);
  Run();
  EXPECT_THAT(ScreenColor(0, 0), IsColor({1, 0, 1, 1}));
}

TEST_F(DeviceTest, ValuesComeFromTheDrawThenTheMaterialThenGlobalsThenDefaults) {
  const auto material = Writing("vec4(_V, 0, 0, 1)", "@default _V 0.2\nuniform float _V;");
  // Each step adds a stronger source for _V: the shader's default 0.2, the global 0.4, the
  // material's 1 and last the draw's own 0.6.
  EXPECT_NEAR(Blitted(*material).r, 0.2, 0.01);
  cmd.SetGlobal("_V", 0.4F);
  EXPECT_NEAR(Blitted(*material).r, 0.4, 0.01);
  material->Set("_V", 1);
  EXPECT_NEAR(Blitted(*material).r, 1, 0.01);

  const auto own = std::make_shared<ShaderValues>();
  own->Set("_V", 0.6F);
  cmd.DrawMesh(quad, Covering(0), *material, {.values = own});
  Run();
  EXPECT_NEAR(ScreenColor(8, 8).r, 0.6, 0.01);
}

TEST_F(DeviceTest, NothingIsLeftOverFromAnotherMaterialOfTheShader) {
  const auto first = Writing("vec4(_F[2], _V[1].y, _One, 1)",
                             "uniform float _F[3]; uniform vec4 _V[2]; uniform float _One;");
  // Cloned before any value is set, so the second material starts with none of the first one's.
  const auto second = first->Clone();
  // Five values for an array of three: the first three are used, so _F[2] is 1 and the surplus is
  // ignored.
  first->Set("_F", std::vector<float>{0, 0, 1, 1, 1});
  first->Set("_V", std::vector<Vec4>(2, Vec4(1)));
  first->Set("_One", 1);
  // Gives only _F[0]; the shader reads _F[2], _V and _One, which must all be zero. A GL program
  // keeps its uniforms between draws, so without a reset the first material's white would show
  // here.
  second->Set("_F", std::vector<float>{1});
  EXPECT_THAT(Blitted(*first), IsColor(Color::White()));
  EXPECT_THAT(Blitted(*second), IsColor(Color::Black()));
}

// The driver names the type of each uniform; one that no value can be sent to is named by its
// number.
TEST_F(DeviceTest, AUniformOfAKindThatCannotBeSetIsLoggedWithItsType) {
  const auto material = Writing("vec4(_M[0], 1)", "uniform mat3 _M;");
  material->Set("_M", 1);
  Blitted(*material);
  EXPECT_EQ(CountLogged("the uniform _M is of a type that cannot be set (GL type 0x8b5b)"), 1);
}

TEST_F(DeviceTest, PassesRunInOrderWithTheirOwnState) {
  const auto material = MaterialOf(R"(
@pass
@fragment
void main() { outColor = vec4(1, 0, 0, 1); }
@pass Glow
@blend alpha
@fragment
void main() { outColor = vec4(0, 0, 1, 0.25); })");
  // The second pass lays blue over red at alpha 0.25: red keeps 0.75 and blue gets 0.25.
  EXPECT_THAT(Blitted(*material), IsColor({0.75, 0, 0.25, 1}));
  EXPECT_THAT(Blitted(*material, 0), IsColor(kRed));
  // The unnamed first pass answers to "Unlit", and names are matched by exact case.
  EXPECT_EQ(material->shader()->FindPass("Unlit"), 0);
  EXPECT_EQ(material->shader()->FindPass("Glow"), 1);
  EXPECT_EQ(material->shader()->FindPass("glow"), std::nullopt);
}

TEST_F(DeviceTest, EachKeywordVariantIsCompiledOnceOnFirstUse) {
  const auto material = Writing("vec4(R, G, 0, 1)", R"(
@keywords R G
#ifndef R
#define R 0
#endif
#ifndef G
#define G 0
#endif)");
  // Making the material only parses the shader; compiling waits for the first draw.
  EXPECT_EQ(Device::stats().shaderCompiles, 0);
  material->SetKeyword("R", true);
  EXPECT_THAT(Blitted(*material), IsColor(kRed));
  cmd.SetKeyword("G", true);
  EXPECT_THAT(Blitted(*material), IsColor({1, 1, 0, 1}));
  cmd.SetKeyword("G", false);
  // A keyword that the shader does not declare must not ask for a new variant. The two compiles
  // counted are R alone and R with G, and the last draw reuses the first.
  cmd.SetKeyword("UNRELATED", true);
  EXPECT_THAT(Blitted(*material), IsColor(kRed));
  EXPECT_EQ(Device::stats().shaderCompiles, 2);
}

TEST_F(DeviceTest, AShaderThatDoesNotCompileIsOneErrorLineAndTheFrameGoesOn) {
  expectedShaderFailures = 1;
  const auto broken = Writing("nonsense", "@include noise\n");
  // The second frame uses the broken shader again and must add no second error, while the green
  // blit after it still draws.
  for (int frame = 0; frame < 2; ++frame) {
    cmd.Blit(Texture2D::White(), TargetId::Camera(), *broken);
    EXPECT_THAT(Blitted(*Writing("vec4(0, 1, 0, 1)")), IsColor(kGreen));
  }
  EXPECT_THAT(LoggedErrors(), ElementsAre(AllOf(HasSubstr("Test.shader:4"), HasSubstr("nonsense"),
                                                testing::Not(HasSubstr("\n")))));
}

TEST_F(DeviceTest, ACommandThatCannotRunIsNamedAndSkipped) {
  const auto green = Writing("vec4(0, 1, 0, 1)");
  cmd.BeginScope("Inner");
  // No temporary of this name was taken. The error must give the buffer and the scope it was
  // recorded in.
  cmd.Blit("Missing", TargetId::Camera());
  cmd.EndScope();
  cmd.Blit(TargetId::Camera(), Texture2D::White());
  cmd.Blit(Texture2D::White(), TargetId::Camera(), *green, 1);
  const auto unsettable = Writing("vec4(_Places[1], 1)", "uniform vec3 _Places[2];");
  unsettable->Set("_Places", std::vector<Vec4>(2, Vec4(1)));
  cmd.Blit(Texture2D::White(), TargetId::Camera(), *unsettable);
  // Six indices from the third on would reach 9, past the quad's 6.
  cmd.DrawMesh(quad, Mat4(1), *green, {.range = {3, 6}});
  // Two vertices allow the indices 0 and 1, so index 2 is out of range.
  cmd.DrawMesh(std::make_shared<Mesh>(std::vector<Vertex>(2), std::vector{0U, 1U, 2U}), Mat4(1),
               *green);
  EXPECT_THAT(Blitted(*green), IsColor(kGreen));
  EXPECT_THAT(LoggedErrors(),
              ElementsAre(HasSubstr("Test buffer / Inner: blit Missing -> camera"),
                          HasSubstr("only a render texture"), HasSubstr("has no pass 1"),
                          HasSubstr("_Places is an array"), HasSubstr("outside a mesh of 6"),
                          HasSubstr("has the index 2")));
}

TEST_F(DeviceTest, DepthAndCullingLimitMeshes) {
  const auto solid = Writing("vColor", "@depth write\n@cull back");
  Fill(TargetId::Camera(), Color::Black());
  // Covers the left half only: one unit wide around x = -0.5.
  cmd.DrawMesh(quad, Compose({-0.5, 0, -0.5}, kNoRotation, {1, 2, 1}), *solid, {.tint = kRed});
  // The negative width reverses the winding, so plain back-face culling would drop this quad.
  cmd.DrawMesh(quad, Compose({0, 0, 0.5}, kNoRotation, {-2, 2, 1}), *solid, {.tint = kGreen});
  // Nearest of the three and large enough to cover everything, but turned away from the viewer. If
  // culling failed, both pixels would be blue.
  cmd.DrawMesh(quad, Compose({0, 0, -0.9}, FromEuler({0, 180, 0}), Vec3(2)), *solid,
               {.tint = kBlue});
  Run();
  EXPECT_THAT(ScreenColor(7, 8), IsColor(kRed));
  EXPECT_THAT(ScreenColor(8, 8), IsColor(kGreen)) << "a mirrored mesh still faces the viewer";

  // Depth maps z from -1..1 to 0..1: red at -0.5 gives 0.25 and green at 0.5 gives 0.75.
  Blitted(*Writing("texture(_SceneDepth, vUv)"));
  EXPECT_NEAR(ScreenColor(7, 8).r, 0.25, 0.01);
  EXPECT_NEAR(ScreenColor(8, 8).r, 0.75, 0.01);
}

TEST_F(DeviceTest, TexturesShowTheirPixelsOnceApplied) {
  const auto texture = std::make_shared<Texture2D>(2, 2);
  texture->filter = Filter::Point;
  // The second round changes a texture that has been drawn already, so Apply must send the pixels
  // again. Texel (1, 0) fills the screen from x = 8 and below y = 8, which holds (12, 4) but not
  // (12, 12).
  for (const Color& color : {kRed, kGreen}) {
    texture->SetPixel(1, 0, color);
    texture->Apply();
    cmd.Blit(texture, TargetId::Camera());
    Run();
    EXPECT_THAT(ScreenColor(12, 4), IsColor(color));
    EXPECT_THAT(ScreenColor(12, 12), IsColor(Color::Clear()));
  }
}

TEST_F(DeviceTest, SolidAndCubeTexturesAreCutFromStrips) {
  Image strip(12, 2);
  // The strip is six 2 by 2 squares side by side. Depth 2.5 / 6 is the middle of slice 2, and its
  // second column is x = 2 * 2 + 1 = 5.
  strip.At(5, 1) = Pixel::From(kRed);
  // The sampled direction points mainly along +Z, face 4 in GL's order; its first column is x = 4
  // * 2 = 8.
  strip.At(8, 1) = Pixel::From(kGreen);
  const auto material =
      Writing("texture(_Solid, vec3(0.75, 0.75, 2.5 / 6.0)) + texture(_Cube, vec3(-0.5, 0.5, 1))",
              "uniform sampler3D _Solid; uniform samplerCube _Cube;");
  material->Set("_Solid", std::make_shared<Texture3D>(strip));
  material->Set("_Cube", std::make_shared<TextureCube>(strip));
  EXPECT_THAT(Blitted(*material), IsColor({1, 1, 0, 1}));
  // A 2D texture cannot serve a cube sampler, so the default white is sampled and added to the
  // red.
  material->Set("_Cube", Texture2D::Black());
  EXPECT_THAT(Blitted(*material), IsColor(Color::White())) << "the wrong shape counts as none";
}

TEST_F(DeviceTest, TemporariesOfOneNameStayApartUntilTheCameraEnds) {
  Device::BeginCamera(Device::screen());
  for (const auto& [global, color] : {std::pair("_A", kRed), std::pair("_B", kBlue)}) {
    // Takes the same name twice without a release. The second target must be a new one, because _A
    // still shows the first; sharing one would make the sum plain blue.
    cmd.TakeTemporary("Shared", {0, -3});
    Fill("Shared", color);
    cmd.Publish(global, "Shared");
  }
  const auto sum = Writing("texture(_A, vUv) + texture(_B, vUv)", "uniform sampler2D _A, _B;");
  EXPECT_THAT(Blitted(*sum), IsColor({1, 0, 1, 1}));
  EXPECT_EQ(Device::stats().temporariesHeld, 2);
  Device::EndCamera();
  EXPECT_EQ(Device::stats().temporariesHeld, 0);
}

TEST_F(DeviceTest, AGlobalNeverShowsWhatOthersDrewIntoItsReleasedTarget) {
  const auto show =
      Writing("texture(_Mask, vUv)", "@default _Mask black\nuniform sampler2D _Mask;");
  cmd.TakeTemporary("Mask", {4, 4});
  Fill("Mask", kRed);
  cmd.Publish("_Mask", "Mask");
  EXPECT_THAT(Blitted(*show), IsColor(kRed));
  // Draws into Mask with a shader that samples it through _Mask. The sampler gets the default
  // black instead, so black is what ends up in the target.
  cmd.Blit(Texture2D::White(), "Mask", *show);
  EXPECT_THAT(Blitted(*show), IsColor(Color::Black()))
      << "a target is not sampled while drawn into";

  Fill("Mask", kRed);
  cmd.ReleaseTemporary("Mask");
  EXPECT_THAT(Blitted(*show), IsColor(kRed));
  // Same size as the released target, so the pool can hand out that texture again. The global must
  // then fall back to black and not show the green.
  cmd.TakeTemporary("Other", {4, 4});
  Fill("Other", kGreen);
  EXPECT_THAT(Blitted(*show), IsColor(Color::Black()));
}

TEST_F(DeviceTest, SteadyFramesCreateNothingAndIdleTargetsAreFreed) {
  const auto frame = [&](int side) {
    cmd.TakeTemporary("Copy", {side, side, Format::Default, 24});
    cmd.Blit(TargetId::Camera(), "Copy");
    cmd.ReleaseTemporary("Copy");
    Run();
    Device::EndFrame();
  };
  frame(8);
  // Taken after one full frame, when everything a steady frame needs exists. The next twenty
  // frames must create nothing more.
  const DeviceStats first = Device::stats();
  for (int i = 0; i < 20; ++i) frame(8);
  EXPECT_EQ(Device::stats().glObjectsCreated, first.glObjectsCreated);

  // Each new size needs a target of its own, 31 in all, and none of them is asked for again.
  for (int side = 9; side < 40; ++side) frame(side);
  // One frame more than the idle limit, so that even the last of those sizes has passed it and the
  // live count is back where it was.
  for (int i = 0; i <= TargetPool::kIdleFrames; ++i) frame(8);
  EXPECT_EQ(Device::stats().glObjectsAlive, first.glObjectsAlive);
}

}  // namespace
}  // namespace engine
