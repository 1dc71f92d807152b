// What each feature records, for which cameras, and under which switch.

#include <fmt/format.h>

#include "tests/support/features/feature_test.h"

namespace {

using Texts = std::vector<std::string>;

// Compares what a feature records in a frame, as lines of text, with a table of expected
// recordings. Every row of kRecordings runs as a test of its own: its feature, volume and squares
// are loaded with each camera of kCameras in turn, and the frame must hold the row's lines or, for
// a camera the row does not list, nothing. As whole lines are compared, a changed order, name,
// size or format fails the row. kCameras has to stand before the table, since rows copy it while
// the globals are initialised.
const Texts kCameras = {"obj_mapCamera", "CombatCamera", "UICamera", "BaseCamera", "Other"};

// The squares of a row can also show what is not drawn. In AreaDefaults the tag matches, but
// without a layerMask the square on layer 0 is left out, so no Renderers line is expected. Nor do
// they have to stand in the order of the draws: Hair lists HairBuffer first, yet FaceBuffer must
// be drawn first, which shows that the order comes from the passes and not from the objects.
struct Recording {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores only, as GoogleTest demands.
  const char* name;
  // JSON for one entry of the stage's feature list. Camera names in it are matched exactly:
  // BloomArea lists "uicamera", and UICamera must still get no pass.
  const char* feature;
  // What switches the feature on, if anything does.
  std::string volume;
  // Those of kCameras that get the pass.
  Texts cameras;
  // Objects, by pass tag and layer.
  std::vector<std::pair<std::string, int>> squares;
  // The whole frame in the order of recording, with the commands of a line parted by semicolons.
  // Sizes come from the camera's 1079x719 with fractions cut off: a half is 539x359, a third
  // 359x239, a quarter 269x179 and a sixth 179x119. Targets with a "take" go by their name, while
  // textures that a pass keeps appear by size, as in "texture 269x179". A line may end after its
  // colon: in MeshLightWithoutLights the pass runs but has nothing to record.
  Texts lines;
};

// GoogleTest finds this overload by itself when it prints a parameter. PrintToStringParamName
// builds the test's name from the same text, so printing more than the name, such as the JSON with
// its braces and spaces, would make that name invalid.
void PrintTo(const Recording& recording, std::ostream* out) { *out << recording.name; }

// NOLINTBEGIN(bugprone-suspicious-missing-comma): long lines are written in pieces.
const Recording kRecordings[] = {
    {"Outline",
     R"({"type": "Outline2dMaskRenderFeature", "_outlineMat": {"shader": "Plain"}})",
     "",
     {"obj_mapCamera"},
     {{"Outline2dMask", 11}, {"Outline2dCulling", 10}},
     {"Configure: take Outline2dMask 1079x719 R8 bilinear; target Outline2dMask; clear (0, 0, 0, "
      "1)",
      "Renderers Outline2dMask: draw Outline2dMask pass 0",
      "Renderers Outline2dCulling: draw Outline2dCulling pass 0",
      "Outline2dPass: publish _Outline2dMask = Outline2dMask; take OutlineRT 1079x719 Default "
      "point; blit camera -> OutlineRT; blit OutlineRT -> camera with Plain; release OutlineRT",
      "Clean up: release Outline2dMask"}},
    {"OutlineWithoutMaterial",
     R"({"type": "Outline2dMaskRenderFeature"})",
     "",
     {"obj_mapCamera"},
     {},
     {"Configure: take Outline2dMask 1079x719 R8 bilinear; target Outline2dMask; clear (0, 0, 0, "
      "1)",
      "Outline2dPass: publish _Outline2dMask = Outline2dMask", "Clean up: release Outline2dMask"}},
    {"BloomArea",
     R"({"type": "BloomAreaRenderFeature", "camNameList": ["Other", "uicamera"]})",
     "",
     {"Other"},
     {{"BloomArea", 3}},
     {"Configure: take _BloomAreaHandle 539x359 R11G11B10 bilinear; target _BloomAreaHandle; "
      "clear (0, 0, 0, 1)",
      "Renderers BloomArea: draw BloomArea pass 0",
      "Render CustomMask Pass: publish _BloomAreaMask = _BloomAreaHandle",
      "Clean up: release _BloomAreaHandle"}},
    {"Ice",
     R"({"type": "CustomIceRenderFeature"})",
     "",
     {"obj_mapCamera", "Other"},
     {{"CustomIce", 3}},
     {"Configure: take CustomIceHandle 539x359 R8 bilinear; target CustomIceHandle; clear (0, 0, "
      "0, 1)",
      "Renderers CustomIce: draw CustomIce pass 0",
      "Render CustomIceMask Pass: publish _CustomIceMask = CustomIceHandle"}},
    {"Ghost",
     R"({"type": "CustomMaskRenderFeature"})",
     "",
     {"obj_mapCamera", "Other"},
     {{"RoleGhost", 3}},
     {"Configure: take CustomGhostMaskHandle 539x359 Rgba8 bilinear; target "
      "CustomGhostMaskHandle; clear (0, 0, 0, 1)",
      "Renderers RoleGhost: draw RoleGhost pass 0",
      "Render CustomMask Pass: publish _RoleGhostMask = CustomGhostMaskHandle"}},
    {"Hair",
     R"({"type": "HairRenderFeature", "_faceLayer": [1], "_hairLayer": [2]})",
     "",
     kCameras,
     {{"HairBuffer", 2}, {"FaceBuffer", 1}},
     {"Configure: take hairMask 1079x719 R8 point depth 24; target hairMask; clear (0, 0, 0, 1) "
      "depth",
      "Renderers FaceBuffer: draw FaceBuffer pass 0",
      "Renderers HairBuffer: draw HairBuffer pass 0",
      ": begin HairMaskPass; publish _HairMask = hairMask; end", "Clean up: release hairMask"}},
    {"AreaDefaults",
     R"({"type": "CustomAreaRenderFeature", "customAreaConfiguration":
         {"renderCameraNameList": ["Other"], "shaderTags": ["One"]}})",
     "",
     {"Other"},
     {{"One", 0}},
     {"Configure: take _AreaHandle 1079x719 DefaultHdr bilinear; target _AreaHandle; clear (0, 0,"
      " 0, 1)",
      "DefaultAreaRenderPass: publish defaultAreaRT = _AreaHandle",
      "Clean up: release _AreaHandle"}},
    {"Area",
     R"({"type": "CustomAreaRenderFeature", "customAreaConfiguration":
         {"renderCameraNameList": ["Other"], "renderPassName": "Mine", "rtName": "_Mine",
         "clearColor": [0, 0, 1, 0], "shaderTags": ["Two", "One"], "layerMask": [3],
         "depthBuffer": 16, "ratio": 0.5, "filterMode": "Point", "renderTextureFormat":
         "Rgb565"}})",
     "",
     {"Other"},
     {{"One", 3}},
     {"Configure: take _AreaHandle 539x359 Rgb565 point depth 16; target _AreaHandle; clear (0, "
      "0, 1, 0) depth",
      "Renderers Two One: draw One pass 0", "Mine: publish _Mine = _AreaHandle",
      "Clean up: release _AreaHandle"}},
    {"Tone",
     R"({"type": "ToneMappingRenderFeature"})",
     R"({"type": "ToneMappingVolume", "Enable": true, "Mask": [3]})",
     {"obj_mapCamera", "CombatCamera", "BaseCamera", "Other"},
     {{"AlphaBuffer", 3}},
     {"Configure: take toneMapppingMask 1079x719 Default bilinear; target toneMapppingMask; clear"
      " (0, 0, 0, 1)",
      "Renderers AlphaBuffer: draw AlphaBuffer pass 0",
      "ToneMappingPass: publish _ToneMappingMask = toneMapppingMask",
      "Clean up: release toneMapppingMask"}},
    {"CombatTone",
     R"({"type": "CombatToneMappingRenderFeature"})",
     R"({"type": "CombatToneMappingVolume", "Enable": true, "Mask": [3]})",
     {"CombatCamera"},
     {{"CombatAlphaBuffer", 3}},
     {"Configure: take combatToneMapppingMask 359x239 Default bilinear; target "
      "combatToneMapppingMask; clear (0, 0, 0, 1)",
      "Renderers CombatAlphaBuffer: draw CombatAlphaBuffer pass 0",
      "CombatToneMappingPass: publish _CombatRoleMask = combatToneMapppingMask",
      "Clean up: release combatToneMapppingMask"}},
    {"FullScreenMask",
     R"({"type": "FullScreenMaskRenderFeature", "maskMat": {"shader": "Plain"}, "cameraNames":
         ["Other"]})",
     R"({"type": "GameMaskVolume", "Enable": true, "GameStageLayerMask": [3],
         "OcclusionLayerMask": [3]})",
     {"Other"},
     {{"Flat", 3}},
     {"Configure: take FullScreenMaskHandle 1079x719 Rgba8 point depth 32; target "
      "FullScreenMaskHandle; clear (0, 0, 0, 1) depth",
      "Renderers Unlit Lit Flat: draw Plain pass 0", "Renderers Unlit Lit Flat: draw Plain pass 1",
      "Render FullScreenMask Pass: begin Render FullScreenMask Pass; publish _MaskRT = "
      "FullScreenMaskHandle; end",
      "Clean up: release FullScreenMaskHandle"}},
    {"Grab",
     R"({"type": "GrabScreenRenderFeature", "settings": {"CamNameList": ["Other",
         "UICamera"]}})",
     "",
     {"UICamera", "Other"},
     {},
     {"Configure: take GrabScreenHandle 269x179 Rgba8 bilinear; target GrabScreenHandle; clear "
      "(0, 0, 0, 1)",
      "GrabScreenPass: blit camera -> texture 269x179; publish _GrabScreenTex = texture 269x179",
      "Clean up: release GrabScreenHandle"}},
    {"ClearGrab",
     R"({"type": "ClearGrabScreenRenderFeature"})",
     "",
     {"obj_mapCamera", "CombatCamera", "UICamera", "Other"},
     {},
     {"Configure: take ClearGrabScreenTarget 1x1 Default bilinear; target ClearGrabScreenTarget; "
      "clear (0, 0, 0, 1)",
      "Clean up: release ClearGrabScreenTarget"}},
    {"ShadowsWithoutLights",
     R"({"type": "ProjShadowRenderFeature"})",
     R"({"type": "ProjShadowVolume", "Enable": true, "ShadowMask": [3]})",
     kCameras,
     {{"ProjShadow", 3}},
     {"Configure: take ShadowMapHandle 539x359 R8 bilinear; target ShadowMapHandle; clear (1, 1, "
      "1, 1)",
      "Render Shadow Pass: global _PlanePoint = (0, 0, 0, 0); global _PlaneNormal = (0, 0, 0, 0);"
      " global _ProjShadowCol = (0, 0, 0, 0); global _ShadowGradient = 0; global "
      "_EnvironmentColor = (0, 0, 0, 1)",
      "Render Shadow Pass: publish _ShadowRT = ShadowMapHandle",
      "Clean up: release ShadowMapHandle"}},
    {"Ssr",
     R"({"type": "SSRRenderFeature", "_mat": {"shader": "Plain"}})",
     R"({"type": "SSRVolume", "Active": true})",
     kCameras,
     {},
     {"Render SSR Effects: take _ssrTempRT 539x359 R11G11B10 bilinear; blit camera -> _ssrTempRT "
      "with Plain pass 0; publish _SSRPreTexture = _ssrTempRT; blit camera -> texture 1079x719 "
      "with Plain pass 1; publish _SSRTexture = texture 1079x719; release _ssrTempRT"}},
    {"DepthNormals",
     R"({"type": "DepthNormalsFeature", "depthNormalsMaterial": {"shader": "Plain"}})",
     R"({"type": "SSRVolume", "Active": true})",
     {"CombatCamera"},
     {{"OnlyNormals", 3}},
     {"Configure: take _CustomCameraNormalsTexture 1079x719 Rgba8 point depth 32; target "
      "_CustomCameraNormalsTexture; clear (0, 0, 0, 1) depth",
      "Render DepthNormals Prepass: begin Render DepthNormals Prepass",
      "Renderers OnlyNormals: draw Plain pass 0",
      "Render DepthNormals Prepass: publish _CustomCameraNormalsTexture = "
      "_CustomCameraNormalsTexture; end",
      "Clean up: release _CustomCameraNormalsTexture"}},
    {"PlaneReflection",
     R"({"type": "PlaneReflectionRenderFeature", "Mask": [3]})",
     R"({"type": "PlaneReflectionVolume", "Enable": true, "ReflectionPlanePos": [1, 2, 3]})",
     kCameras,
     {{"Reflection", 3}},
     {"Configure: take PlaneReflectionHandle 539x359 R11G11B10 point; target "
      "PlaneReflectionHandle; clear (0, 0, 0, 0)",
      "Renderers Reflection: draw Reflection pass 0",
      "PlaneReflectionPass: global _ReflectionPlanePos = (1, 2, 3, 0); publish "
      "_PlaneReflectionTexture = PlaneReflectionHandle",
      "Clean up: release PlaneReflectionHandle"}},
    {"AdditionalLight",
     R"({"type": "AdditionalVolumetricLightRenderFeature", "_mat": {"shader": "Plain"},
         "_combineMat": {"shader": "Engine/Copy"}, "_blurMat": {"shader": "Plain"}})",
     R"({"type": "AdditionalVolumetricLightVolume", "Enable": true})",
     kCameras,
     {},
     {"AdditionalVolumetricLightRenderPass: take AdditionalVolumetricLightRT 179x119 R11G11B10 "
      "bilinear; take CombineVolumetricLightRT 1079x719 R11G11B10 bilinear; blit camera -> "
      "AdditionalVolumetricLightRT with Plain; publish _VolumetricLightMap = "
      "AdditionalVolumetricLightRT; take tempBlurRT1 539x359 Default bilinear; blit camera -> "
      "tempBlurRT1; take tempBlurRT 539x359 Default bilinear; blit camera -> tempBlurRT with "
      "Plain pass 0; publish _VolumetricLightMap = tempBlurRT; blit camera -> tempBlurRT1 with "
      "Plain pass 1; publish _VolumetricLightMap = tempBlurRT1; release tempBlurRT; blit camera "
      "-> CombineVolumetricLightRT; blit CombineVolumetricLightRT -> camera with Engine/Copy; "
      "release AdditionalVolumetricLightRT; release CombineVolumetricLightRT; release "
      "tempBlurRT1"}},
    {"MeshLightWithoutLights",
     R"({"type": "MeshVolumetricLightRenderFeature", "_mat": {"shader": "Plain"},
         "_cameraName": "Other"})",
     R"({"type": "MeshVolumetricLightVolume", "Enable": true})",
     {"Other"},
     {},
     {"MeshVolumetricLightRenderPass: "}},
    {"ZoomLight",
     R"({"type": "ZoomVolumetricLightRenderFeature", "mat": {"shader": "Engine/Copy"},
         "maskMat": {"shader": "Plain"}, "CameraName": "Other"})",
     R"({"type": "ZoomVolumetricLightVolume", "Enable": true, "layerMask": [3]})",
     {"Other"},
     {{"Lit", 3}},
     {"Configure: take ZoomVolumetricLightMask 1079x719 Rgba8 point depth 24; target "
      "ZoomVolumetricLightMask; clear (0, 0, 0, 1) depth",
      "Renderers Lit: draw Plain pass 0",
      "ZoomVolumetricLightRenderPass: begin MapAddLightsRenderPass; publish "
      "_ZoomVolumetricLightMask = ZoomVolumetricLightMask; end; take ZoomVolumetricLightTempRT "
      "1079x719 Default point; blit camera -> ZoomVolumetricLightTempRT; blit "
      "ZoomVolumetricLightTempRT -> camera with Engine/Copy; release ZoomVolumetricLightTempRT",
      "Clean up: release ZoomVolumetricLightMask"}},
    {"LightShafts",
     R"({"type": "VolumetricLightTutorial", "setting": {"shader": "shaders/Plain"}})",
     "",
     kCameras,
     {},
     {"VolumetricLightTutorial: take Temp 1079x719 Default point; blit camera -> Temp with Plain "
      "pass 0; take b1 539x359 Rgba8 bilinear; take b2 539x359 Rgba8 bilinear; blit Temp -> b1 "
      "with Plain pass 1; blit b1 -> b2 with Plain pass 1; blit b2 -> b1 with Plain pass 1; blit "
      "b1 -> b2 with Plain pass 1; blit b2 -> b1 with Plain pass 1; publish _LightTex = b1; blit "
      "camera -> Temp with Plain pass 2; blit Temp -> camera; release Temp; release b1; release "
      "b2"}},
};
// NOLINTEND(bugprone-suspicious-missing-comma)

class Recordings : public FeatureTest, public testing::WithParamInterface<Recording> {};

// Tries a row in up to three situations: with cameras it lists, with cameras it does not list and,
// if it has a volume, without that volume. The checks are EXPECT and not ASSERT, so a mismatch
// with one camera does not hide the results of the others.
TEST_P(Recordings, AreMadeForTheirCamerasWhileSwitchedOn) {
  const Recording& expected = GetParam();
  Texts squares;
  // Each pair gives one square with a single tag. The objects are the same for all cameras, so
  // their text is built once, before the loop.
  for (const auto& [tag, layer] : expected.squares) squares.push_back(Square({tag}, layer));

  // All of kCameras is tried and not just the row's own list, as a pass that shows up for a wrong
  // camera is as much a failure as one that is missing. The stage is loaded again for each camera,
  // so both frames of the inner loop belong to the same loaded feature.
  for (const std::string& camera : kCameras) {
    // The fields stand in the order features, volumes, camera, objects. The squares are entries of
    // one JSON list and so need commas between them; a row without squares adds no objects.
    Load({expected.feature, expected.volume, camera, fmt::format("{}", fmt::join(squares, ", "))});
    // In the Grab row, UICamera and Other are found and must get the lines, while CombatCamera is
    // not and must give an empty frame. The order of the row's list does not matter here.
    const bool served = std::count(expected.cameras.begin(), expected.cameras.end(), camera) > 0;
    // Twice, as the clean-up of one frame must leave the pass fit for the next.
    for (int frame = 0; frame < 2; ++frame)
      EXPECT_EQ(Frame(), served ? expected.lines : Texts()) << camera;
  }
  // A row such as Outline has no volume that could be taken away, so the loop has already checked
  // all there is.
  if (expected.volume.empty()) return;
  // The first listed camera was served in the loop, so with it an empty frame is the work of the
  // missing volume and not of the camera. A row with a volume therefore has to list at least one
  // camera, since front() of an empty vector is undefined. The squares are left out too, as an
  // empty frame also rules out the Configure and publish lines, which need no object.
  Load({.features = expected.feature, .camera = expected.cameras.front()});
  EXPECT_EQ(Frame(), Texts()) << "without the volume";
}

// Makes one test of each row, named for example
// Features/Recordings.AreMadeForTheirCamerasWhileSwitchedOn/Outline, so that a single feature can
// be picked with a filter. A row added to the table is run without any change here.
INSTANTIATE_TEST_SUITE_P(Features, Recordings, testing::ValuesIn(kRecordings),
                         testing::PrintToStringParamName());

}  // namespace
