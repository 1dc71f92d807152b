/*
 * Checks that volume parameters and assets created by a script are taken over by the host's
 * pipeline. Each test changes something from C#, then lets the host blend or draw before reading
 * it back.
 */
#include "platform/pipeline/color_lookup.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/volume.h"
#include "platform/scene/scene_object.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;

namespace {

using PipelineBindings = test::ScriptTest;

TEST_F(PipelineBindings, VolumeParametersAreSetInProfilesAndReplacedOnTheStack) {
  Load(R"(
      static void InProfile(SceneObject holder) {
        var profile = holder.AddComponent<Volume>().profile = new VolumeProfile();
        profile.Add<ColorLookup>().contribution.Override(-3);
      }
      static void OnStack() {
        VolumeStack.Get<ColorLookup>().contribution = new ClampedFloatParameter(0.25f, 0, 1);
      })");
  const auto blended = [] {
    VolumeStack::Blend(LayerMask::All());
    return *VolumeStack::Get<ColorLookup>()->contribution;
  };
  Call("InProfile", SceneObject::Create("volume"));
  // The parameter's range starts at 0, so the override of -3 is clamped.
  EXPECT_EQ(blended(), 0);
  Call("OnStack");
  // blended() runs Blend again first, so the parameter placed on the stack has to survive a blend
  // that includes the volume.
  EXPECT_EQ(blended(), 0.25F);
}

TEST_F(PipelineBindings, AssetsMadeByTheGameOutliveItsReferences) {
  Load(R"(static void Dress(MeshRenderer renderer) {
        var texture = new Texture2D(2, 2);
        texture.SetPixel(1, 0, new Color(1, 0, 0));
        renderer.material.Set("_MainTex", texture);
      }
      static Color Look(MeshRenderer renderer) {
        return ((Texture2D)renderer.material.GetTexture("_MainTex")).GetPixel(1, 0);
      })");
  auto& renderer = SceneObject::Create("thing").AddComponent<MeshRenderer>();
  Call("Dress", renderer);
  // The script's local reference is gone by now; the texture lives on only through the material,
  // and must still have its pixel.
  Call("Collect");
  test::RunFrames();
  EXPECT_EQ(Call<Color>("Look", renderer), (Color{1, 0, 0, 1}));
}

}  // namespace
