// What each effect records and hands to its materials, for which cameras, and under which switch.

#include <fmt/format.h>

#include "platform/base/text.h"
#include "platform/pipeline/volume.h"
#include "platform/scene/scene.h"
#include "tests/support/features/feature_test.h"

using namespace engine;

namespace {

using Texts = std::vector<std::string>;

// Each effect is tried with each of these names. The last differs from the combat camera in case
// alone and catches a comparison that ignores it.
const Texts kCameras = {"obj_mapCamera", "MapCam",     "CombatCamera", "SceneCamera",
                        "UICamera",      "BaseCamera", "combatcamera"};
const Texts kMap = {"obj_mapCamera"};
// This and the other lists are used by kRecordings below. They are initialised in the order they
// stand in, so they have to stay above the table.
const Texts kCombat = {"CombatCamera"};
const Texts kCombatAndScene = {"CombatCamera", "SceneCamera"};

// One row of the table: how to load an effect, and the text and values it should produce. The
// fields without a default have to be given in each row; a row without tuning is run again with
// the volume's defaults.
struct Recording {
  // Becomes the end of the test's name, so it has to be unique and made of letters and digits, as
  // GoogleTest demands.
  const char* name;
  // A '$' stands for a material.
  std::string feature;
  // The class of the volume that switches the effect, if one does.
  std::string volume;
  // Those of kCameras that get the effect.
  Texts cameras;
  // The complete text that Frame returns for the one pass of the effect, beginning with the pass's
  // name. It is compared as a whole, so the order of the blits and releases counts too.
  std::string buffer;
  // The material's values under the volume's defaults.
  const char* defaults;
  // Other values for the volume, and what the material gets then.
  const char* tuning = "{}";
  // Needs to list just the values worth checking, since names left out are not looked at. Many
  // tunings go beyond a limit on purpose: FishEye asks for a _FactorX of 0.3 and gets 0.15, while
  // its 0.1 for _FactorY passes unchanged.
  const char* tuned = "{}";
};

// GoogleTest finds this by the type of its argument and prints the name in failure messages
// instead of the raw bytes. It has to stay in the namespace of Recording to be found.
void PrintTo(const Recording& recording, std::ostream* out) { *out << recording.name; }

// The text of the common kind of effect: copy the camera to a temporary target, draw it back
// through the material, release the target. Effects with more targets, or ones that keep theirs,
// spell out their text in the table.
std::string Through(std::string_view buffer, std::string_view target, std::string_view kind) {
  return fmt::format(
      "{0}: take {1} {2}; blit camera -> {1}; blit {1} -> camera with Plain; release {1}", buffer,
      target, kind);
}

// Gives the members without the outer braces, which LoadEffect adds. "scanEffect" turns into a
// member "scanEffectProperties" that holds the material; the doubled braces are fmt's way to write
// a single one.
std::string FinalPost(std::string_view record) {
  return fmt::format(R"("type": "FinalPostRenderFeature", "{}Properties": {{"mat": $}})", record);
}

// One material unless the caller says otherwise. The argument is the inside of a JSON array, so
// "$, $, $" gives three materials and an empty text gives none.
std::string Spare(std::string_view pass, std::string_view materials = "$") {
  return fmt::format(R"("type": "SparePassFeature", "pass": "{}", "materials": [{}])", pass,
                     materials);
}

// Target sizes follow from a camera of 1079x719 with fractions dropped: a half is 539x359, a
// quarter 269x179, an eighth 134x89. A blit written "with Plain pass 1" names the shader pass it
// uses. A temporary target that a later pass has to sample, such as the one BlurGlass publishes,
// has no release in its text. Colours given with three numbers come out with an alpha of 1.
const Recording kRecordings[] = {
    {"Scan", FinalPost("scanEffect"), "ScanEffectVolume", kMap,
     Through("ScanEffect Render Feature", "ScanEffectRT", "1079x719 R11G11B10 bilinear"),
     R"({"_CameraSize": 5, "_ScreenSize_Manual": [1079, 719], "_Center": [0.5, 0.5],
         "_Disturb_Dir_Speed": [1, 1, 0.5, 0.5], "_DisturbIntensity": 0.2, "_ScanLenU": 0.68,
         "_ScanLenV": 1.06, "_ScanBrightCol": [0.48, 0.68, 1, 1], "_ScanLen": 0.1,
         "_ScanDarkCol": [0.31, 0.31, 0.31, 1], "_ScanSmoothThresold": 0.02, "_WaveRadius": 100,
         "_WaveStrength": 5, "_WaveSmoothThresold0": 0.016, "_WaveSmoothThresold1": 0})",
     R"({"ScanSmoothThresold": 9, "WaveSmoothThresold0": 9, "WaveSmoothThresold1": 9})",
     R"({"_ScanSmoothThresold": 0.05, "_WaveSmoothThresold0": 0.1, "_WaveSmoothThresold1": 0.05})"},
    {"TransferStage", FinalPost("transferStage"), "TransferStageVolume", kMap,
     Through("TransferStagePass", "TransferStageTempRT", "1079x719 Rgb565 bilinear"),
     R"({"_WaveProgress": 0, "_WaveRadius": 0, "_WaveStrength": 0, "_Amplitude": 0, "_WaveWidth": 0,
         "_WaveIntensity": 0})",
     R"({"_WaveProgress": 999, "_WaveRadius": 999, "_WaveStrength": 9, "_Amplitude": 8,
         "_WaveWidth": 999, "_WaveIntensity": 999})",
     R"({"_WaveProgress": 2, "_WaveRadius": 10, "_WaveStrength": 9, "_Amplitude": 8,
         "_WaveWidth": 1, "_WaveIntensity": 100})"},
    {"Retro", FinalPost("retroFilter"), "RetroFilterVolume", kMap,
     Through("RetroFilterPass", "RetroFilterTempRT", "1079x719 Rgb565 bilinear"),
     R"({"_Intensity": 0})", R"({"_Intensity": 9})", R"({"_Intensity": 1})"},
    {"BattleFlash", FinalPost("battleFlash"), "BattleFlashVolume", kCombatAndScene,
     Through("BattleFlashPass", "BattleFlashTempRT", "1079x719 Rgb565 point"),
     R"({"_Intensity": 0})", R"({"_Intensity": 9})", R"({"_Intensity": 1})"},
    {"MapDof", FinalPost("mapDof"), "MapDofVolume", kMap,
     "MapDofPass: take MapDofTempRT 1079x719 DefaultHdr bilinear; blit camera -> MapDofTempRT; "
     "publish _OriginCameraColorTarget = MapDofTempRT; "
     "take destination0 539x359 DefaultHdr bilinear; blit camera -> destination0; "
     "take destination1 539x359 DefaultHdr bilinear; "
     "blit destination0 -> destination1 with Plain pass 0; release destination0; "
     "take destination0 539x359 DefaultHdr bilinear; "
     "blit destination1 -> destination0 with Plain pass 1; release destination1; "
     "blit destination0 -> camera with Plain pass 2; release destination0; release MapDofTempRT",
     R"({"_CameraSize": 5, "_Range": 0.1, "_Smoothness": 1, "_RangeU": 1, "_RangeV": 1,
         "_PlayerPos": [0.5, 0.5], "_BlurSize": 1})",
     R"({"_Range": 9, "_Smoothness": -1, "_RangeU": 0.2, "_RangeV": 0.3})",
     R"({"_Range": 0.5, "_Smoothness": 0, "_RangeU": 0.2, "_RangeV": 0.3})"},
    {"StageCircle",
     FinalPost("stageEffect"),
     "StageEffectVolume",
     {"obj_mapCamera", "MapCam"},
     Through("StageEffect Render Feature", "StageEffectRT", "1079x719 R11G11B10 bilinear"),
     R"({"_Range": 0, "_Color": [1, 1, 1, 1], "_Center": [0.5, 0.5]})",
     R"({"range": 9, "color": [0, 1, 0]})",
     R"({"_Range": 1, "_Color": [0, 1, 0, 1]})"},
    {"UnderWater", FinalPost("underWater"), "UnderWaterVolume", kMap,
     Through("UnderWaterPass", "UnderWaterRT", "1079x719 DefaultHdr bilinear"),
     R"({"_Intensity": 1})", R"({"Intensity": -1})", R"({"_Intensity": 0})"},
    {"Vignette",
     R"("type": "LightEffectRenderFeature", "lightMat": $)",
     "LightEffectVolume",
     {"obj_mapCamera", "MapCam", "combatcamera"},
     Through("Render Light Pass", "LightEffectRTTemp", "1079x719 Default bilinear"),
     R"({"_CameraSize": 5, "_Center": [0.5, 0.5], "_WindowSize": [1079, 719], "_LightThesold": 0.134,
         "_LightSmoothness": 0.107, "_LightCurvity": 2, "_DarkSmoothness": 0.449,
         "_DarkIntensity": 0, "_SecondDarkIntensity": 1, "_DarkCurvity": 1, "_LightRangeU": 0.2,
         "_LightRangeV": 0.3, "_InSideAddLightsIntensity": 0.34})",
     R"({"_LightCurvity": 99, "_DarkCurvity": 99, "_DarkIntensity": 99, "_InSideAddLightsIntensity": 99})",
     R"({"_LightCurvity": 20, "_DarkCurvity": 1.5, "_DarkIntensity": 1, "_InSideAddLightsIntensity": 2})"},
    {"CustomEffect",
     R"("type": "CustomScreenEffectRenderFeature", "blitMat": $, "targetCameraNames": ["UICamera"],
        "screenEffectConfiguration": {"enable": true})",
     "",
     {"UICamera"},
     Through("DefaultRenderPass", "DefaultRenderPassRT", "1079x719 DefaultHdr bilinear"),
     "{}"},
    {"Snn", R"("type": "SNNRenderFeature", "mat": $)", "SNNVolume", kCameras,
     Through("SNNRenderPass", "SNNTempRT", "1079x719 Default point"), "{}"},
    {"Temp", R"("type": "TempRenderFeature")", "TempVolume", kCameras, "TempRenderPass: ", "{}"},
    {"Ink", Spare("Ink", R"({"shader": "Plain"}, $, {"shader": "Plain"})"), "ChineseInkVolume",
     kCameras,
     "ChineseInkPass: take ChineseInkTempRT 1079x719 Rgb565 bilinear; "
     "blit camera -> ChineseInkTempRT with Plain; publish _ChineseInkTex = ChineseInkTempRT; "
     "take ChineseInkedgeRT 1079x719 Rgb565 bilinear; blit camera -> ChineseInkedgeRT with Plain; "
     "publish _ChineseInkEdgeTex = ChineseInkedgeRT; take fastBlurRT 1079x719 Rgb565 bilinear; "
     "blit camera -> fastBlurRT; blit fastBlurRT -> camera with Plain; "
     "release ChineseInkTempRT; release ChineseInkedgeRT; release fastBlurRT",
     "{}"},
    {"FishEye", Spare("FishEye"), "FishEyeVolume", kCameras,
     Through("FishEyePass", "fishEyeTempRT", "1079x719 Default point"),
     R"({"_FactorX": 0, "_FactorY": 0})", R"({"_FactorX": 0.3, "_FactorY": 0.1})",
     R"({"_FactorX": 0.15, "_FactorY": 0.1})"},
    {"MapFilter", Spare("MapFilter"), "MapFilterVolume", kCameras,
     Through("MapFilterPass", "MapFilterTempRT", "1079x719 Default point"),
     R"({"_Color": [0, 0, 0, 0]})", R"({"Color": [1, 0, 0]})", R"({"_Color": [1, 0, 0, 1]})"},
    {"Outline", Spare("Outline"), "OutlineVolume", kCameras,
     Through("OutlinePass", "outlineTempRT", "1079x719 Default point"),
     R"({"_LineWidth": 0, "_Col": [0, 0, 0, 0]})", R"({"_lineWidth": 99, "_col": [1, 0, 0]})",
     R"({"_LineWidth": 10, "_Col": [1, 0, 0, 1]})"},
    {"ScanMask", Spare("ScanMask", ""), "", kCameras,
     "Render Mask Pass: take MaskRTTemp 1079x719 Default point; blit camera -> MaskRTTemp; "
     "blit MaskRTTemp -> camera with KRP/Mask/RenderScanEffectMask; release MaskRTTemp",
     "{}"},
    {"BoxBlur", R"("type": "BlurRenderFeature", "Mat": $, "CombineMat": $)", "DualBlur", kCombat,
     "Render BoxBlur: take originTempRT 1079x719 DefaultHdr bilinear; blit camera -> originTempRT; "
     "take combineBlurRTId 269x179 Default bilinear; blit camera -> combineBlurRTId with Plain; "
     "publish _BlurTex = combineBlurRTId; blit originTempRT -> camera with Plain; "
     "release combineBlurRTId; release originTempRT",
     R"({"_Thresold0": 0, "_Smoothness": 0, "_ViewPoint": [0.5, 0.5], "_ViewDistance": 1,
         "_ViewHeightOffset": 1, "_Rounded": 0})",
     R"({"_Thresold0": 9, "_Smoothness": 0.5, "_ViewDistance": 0.3, "_HeightOffset": 9, "_Rounded": true})",
     R"({"_Thresold0": 1, "_Smoothness": 0.5, "_ViewDistance": 0.3, "_ViewHeightOffset": 2, "_Rounded": 0})"},
    {"DualBlur", Spare("DualBlur", "$, $, $"), "DualBlur", kCameras,
     "Render DualBlur Effects: take originTempRT 1079x719 DefaultHdr bilinear; "
     "blit camera -> originTempRT with Plain; take combineBlurRTId 1079x719 DefaultHdr bilinear; "
     "take _TempTargetId 269x179 DefaultHdr bilinear; blit camera -> _TempTargetId; "
     "take _DownSampleRTId0 269x179 DefaultHdr bilinear; "
     "take _UpSampleRTId0 269x179 DefaultHdr bilinear; "
     "blit _TempTargetId -> _DownSampleRTId0 with Plain pass 0; "
     "take _DownSampleRTId1 134x89 DefaultHdr bilinear; "
     "take _UpSampleRTId1 134x89 DefaultHdr bilinear; "
     "blit _DownSampleRTId0 -> _DownSampleRTId1 with Plain pass 0; "
     "blit _DownSampleRTId1 -> _UpSampleRTId0 with Plain pass 1; "
     "blit _UpSampleRTId0 -> combineBlurRTId with Plain pass 0; "
     "publish _BlurTex = combineBlurRTId; blit originTempRT -> camera with Plain; "
     "release _DownSampleRTId0; release _UpSampleRTId0; release _DownSampleRTId1; "
     "release _UpSampleRTId1; release _TempTargetId; release combineBlurRTId; release originTempRT",
     R"({"_Offset": 5, "_Rounded": 0})", R"({"BlurRadius": 99, "_Rounded": true})",
     R"({"_Offset": 99, "_Rounded": 1})"},
    {"BlurGlass", R"("type": "BlurGlassRenderFeature")", "BlurGlassVolume", kCombat,
     "BlurGlassRenderPass: take blurGlassTempRT 539x359 RgbaHalf point depth 32; "
     "blit camera -> blurGlassTempRT; publish _BlurGlassTex = blurGlassTempRT",
     "{}"},
    {"MapFog", R"("type": "FogRenderFeature", "mat": $)", "FogVolume", kMap,
     "FogRenderPass: take FogTempRT 1079x719 DefaultHdr bilinear; blit camera -> FogTempRT; "
     "blit FogTempRT -> camera with Plain",
     R"({"_FogDensity": 0, "_FogColor": [1, 1, 1, 1], "_FogXSpeed": 0, "_FogYSpeed": 0,
         "_NoiseAmount": 0, "_DepthFogDensity": 0, "_PlayerPos": [0.5, 0.5]})",
     R"({"HeightFogDensity": 9, "FogXSpeed": 2, "FogYSpeed": 3, "NoiseAmount": 4, "DepthFogDensity": 0.5})",
     R"({"_FogDensity": 1, "_FogXSpeed": 2, "_FogYSpeed": 3, "_NoiseAmount": 4, "_DepthFogDensity": 0.5})"},
    {"SceneFog", R"("type": "SceneFogRenderFeature", "mat": $)", "SceneFogVolume", kCombat,
     "SceneFogRenderPass: take SceneFogTempRT 1079x719 DefaultHdr bilinear; "
     "blit camera -> SceneFogTempRT; blit SceneFogTempRT -> camera with Plain",
     R"({"_FogDensity": 0, "_FogColor": [1, 1, 1, 1], "_FogStart": 0, "_FogEnd": 0, "_DisturbStrength": 0})",
     R"({"HeightFogDensity": 9, "FogStart": 2, "FogEnd": 3, "DisturbStrength": 4})",
     R"({"_FogDensity": 1, "_FogStart": 2, "_FogEnd": 3, "_DisturbStrength": 4})"},
    {"Galaxy", R"("type": "GalaxyRenderFeature", "GalaxyMat": $)", "GalaxyVolume", kCombatAndScene,
     Through("Galaxy Render Pass", "galaxy tempRT", "1079x719 Default point"),
     R"({"_DissolveCenter": 0, "_Alpha": 0, "_dissolveIntensity": 0, "_dissolveEmission": [1, 1, 1, 1]})",
     R"({"_RotateSpeedY": 2, "_RotateSpeedX": 3, "_RotateAngleY": 4, "_RotateAngleX": 5,
         "_DisturbSpeedU": 6, "_DisturbSpeedV": 7, "_dissolveWidth": 8, "_Alpha": 9,
         "_dissolveIntensity": 9, "_dissolveSmoothness": 0.5, "RayDistance": 9})",
     R"({"_RotateSpeedY": 2, "_RotateSpeedX": 3, "_RotateAngleY": 4, "_RotateAngleX": 5,
         "_DisturbSpeedU": 6, "_DisturbSpeedV": 7, "_dissolveWidth": 8, "_Alpha": 9,
         "_dissolveIntensity": 1, "_dissolveSmoothness": 0.5, "_RayDistance": 1})"},
    {"RainScreen",
     R"("type": "WeatherRenderFeature", "rainMat": $, "renderCamera": "CombatCamera")",
     "RainScreenVolume", kCombat,
     Through("RainScreenRenderPass", "RainScreenTempRT", "539x359 DefaultHdr point depth 24"),
     "{}"},
    {"ZoomBlur",
     R"("type": "ZoomBlurRenderFeature", "mat": {"shader": "Plain"}, "CameraName": ["CombatCamera"])",
     "ZoomBlur", kCombat,
     "Render ZoomBlur Effects: publish _MainTex = camera; "
     "take _TempTargetId 1079x719 Default bilinear; blit camera -> _TempTargetId; "
     "blit _TempTargetId -> camera with Plain pass 0",
     R"({"_FocusPower": 0, "_FocusDetail": 5, "_OffsetU": 0, "_OffsetV": 0, "_ROffset": 1, "_BOffset": 1})",
     R"({"focusPower": 99, "focusDetail": 99, "offsetU": 9, "offsetV": -9, "ROffset": 9, "BOffset": -9})",
     R"({"_FocusPower": 10, "_FocusDetail": 99, "_OffsetU": 0.5, "_OffsetV": -0.5, "_ROffset": 5, "_BOffset": -5})"},
};

class Recordings : public FeatureTest, public testing::WithParamInterface<Recording> {
 protected:
  // Builds the feature and volume for the current row and loads them anew. The material text
  // replaces each '$', so "null" takes away all of them at once. The tuning is a JSON object with
  // members of the volume.
  void LoadEffect(std::string_view material, bool on, const char* tuning = "{}") {
    const Recording& recording = GetParam();
    std::string volume;
    // Two rows, CustomEffect and ScanMask, have no volume. For them the switch and the tuning have
    // no effect, and an empty text is loaded.
    if (!recording.volume.empty()) {
      Json json = Json::Parse(tuning);
      // Type and switch are set after the tuning is parsed, so the arguments decide them whatever
      // the tuning contains.
      json.Set("type", recording.volume);
      // The stage volume spells its switch with a small letter. Under the wrong spelling the
      // volume would stay at its default.
      json.Set(recording.volume == "StageEffectVolume" ? "enable" : "Enable", on);
      volume = json.Dump();
    }
    // The camera gets the first name that the effect serves, so a frame right after loading shows
    // the effect without renaming anything.
    Load({"{" + ReplaceAll(recording.feature, "$", material) + "}", volume,
          recording.cameras.front()});
  }

  // Checks the values that the blits were drawn with, not those the material holds afterwards. An
  // empty object has no members and checks nothing.
  void ExpectValues(const char* expected) {
    const Json values = Json::Parse(expected);
    for (const auto& [name, json] : values.members()) {
      // A plain number is treated as a list of one, so numbers, vectors and colours share the code
      // below.
      const Json::Items numbers = json.IsArray() ? json.items() : Json::Items{json};
      // Components that are not given count as 0: a _CameraSize of 5 is expected as (5, 0, 0, 0),
      // a screen size as (1079, 719, 0, 0). A list may hold four numbers at most.
      Vec4 wanted(0);
      for (std::size_t i = 0; i < numbers.size(); ++i)
        wanted[static_cast<int>(i)] = numbers[i].AsFloat();
      // Keeps back() from being called on an empty list. A failure here leaves this function but
      // not the test that called it.
      ASSERT_FALSE(BlitValues(name).empty()) << name;
      // The last blit that had the value is the one that counts, as an effect can blit several
      // times. Both sides are turned into text in the same way, so numbers are compared as they
      // print, and a failure shows them readably.
      EXPECT_EQ(ToJson(BlitValues(name).back().AsVector()).Dump(), ToJson(wanted).Dump()) << name;
    }
  }
};

// Goes through the states of one effect in turn: the cameras, the tuned values, no material, and
// switched off. Each new state begins with a fresh load, so nothing set for the one before is
// carried along.
TEST_P(Recordings, AreRightForEachCameraAndEmptyWhileSwitchedOff) {
  constexpr std::string_view kMaterial = R"({"shader": "Plain"})";
  const Recording& recording = GetParam();
  LoadEffect(kMaterial, true);
  for (const std::string& camera : kCameras) {
    // The scene stays loaded and the camera is renamed, which shows that the name is looked up per
    // frame and not once at creation.
    Scene::FindComponent<Camera>()->object().SetName(camera);
    const bool served = std::count(recording.cameras.begin(), recording.cameras.end(), camera) > 0;
    // Compares the whole list: a served camera gets exactly one buffer, and another camera must
    // not get even an empty one.
    EXPECT_EQ(Frame(), served ? Texts{recording.buffer} : Texts{}) << camera;
    if (served) ExpectValues(recording.defaults);
  }

  // Loading again also gives the camera a served name; the loop left it as "combatcamera", which
  // most effects ignore.
  LoadEffect(kMaterial, true, recording.tuning);
  Frame();
  // The expected list is tuned, not tuning: the names differ between volume and material, and
  // values out of range come back limited.
  ExpectValues(recording.tuned);

  // Rows without a '$' have no material that could be taken away here: Temp, BlurGlass and
  // ScanMask use none, and ZoomBlur, which reports an error without one, has its material written
  // out.
  if (recording.feature.find('$') != std::string::npos) {
    // For Ink this removes just the middle one of three materials, and that must be enough to stop
    // the whole effect.
    LoadEffect("null", true);
    EXPECT_EQ(Frame(), Texts{}) << "without its material";
  }
  // Without a volume there is no switch to test.
  if (!recording.volume.empty()) {
    LoadEffect(kMaterial, false);
    EXPECT_EQ(Frame(), Texts{}) << "switched off";
    // Blends with an empty mask, so that the loaded volume, which says "off", has no part in the
    // result and the default of the class remains.
    VolumeStack::Blend({});
    // The volume is found by the name of its class, so the name in the table has to match a
    // registered type. The scan effect is the one that is active without being asked for.
    EXPECT_EQ(VolumeStack::Get(*TypeInfo::Find(recording.volume))->IsActive(),
              recording.volume == "ScanEffectVolume")
        << "by default";
  }
}

// Makes one test of each row, named after it, as in
// ScreenEffects/Recordings.AreRightForEachCameraAndEmptyWhileSwitchedOff/Scan, so a filter can run
// a single effect.
INSTANTIATE_TEST_SUITE_P(ScreenEffects, Recordings, testing::ValuesIn(kRecordings),
                         [](const auto& info) { return info.param.name; });

}  // namespace
