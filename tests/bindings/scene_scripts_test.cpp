/*
 * Drives the host's scene scripts from game code: ink painting, path links, a rising building,
 * dragging and stream playback. The script starts or edits something, the host runs frames, and
 * the result is read from notes, from C++ fields or from a further call into the script.
 */
#include "rendering/scripts/map_scripts.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"
#include "tests/support/scripting/script_test.h"

using namespace engine;
using namespace test;

namespace {

using SceneScriptBindings = ScriptTest;

TEST_F(SceneScriptBindings, TheGamePaintsWithInkAndReadsThePixelsBack) {
  // Four strokes of 0.3 at one point would add up to 1.2, so alpha there ends full at 255. The
  // pixel at 8, 8 lies more than 5 pixels from both centres, beyond the size of 3, and must stay
  // clear. Colours are rounded to whole 255ths to keep float noise out of the notes, and a call
  // with null textures has to throw.
  Load(R"(static void Paint() {
        var paper = new Texture2D(16, 16);
        var key = new Texture2D(1, 1);
        key.SetPixel(0, 0, new Color(0.4f, 0, 0, 1));
        YiBiHuaUtil brush = YiBiHuaUtil.Instance;
        Note(ReferenceEquals(brush, YiBiHuaUtil.Instance));
        for (int i = 0; i < 4; ++i) brush.DrawInk(paper, key, null, 4, 4, 3, 0.3f, 0, false);
        brush.DrawInk(paper, key, null, 12, 12, 3, 0.5f, 1, true);
        foreach (int at in new[] { 4, 8, 12 }) {
          Color ink = paper.GetPixel(at, at);
          Note((int)(ink.r * 255 + 0.5f) + "/" + (int)(ink.a * 255 + 0.5f));
        }
        Note(Try(() => brush.DrawInk(null, null, null, 0, 0, 1, 1, 0, false)) != "nothing");
      })");
  Call("Paint");
  EXPECT_EQ(notes(), "True 204/255 0/0 41/51 True");
}

TEST_F(SceneScriptBindings, TheGameEditsPathLinksAndRaisesABuilding) {
  // preNodeList names "gate", and loading turns that name into the object itself, which is why the
  // script can read its name.
  auto& node = LoadWith<PathNodeEditor>(R"({"name": "gate"}, {"name": "house", "components": [
      {"type": "PathNodeEditor", "preNodeList": ["gate"]}, {"type": "BuildingController"},
      {"type": "MeshRenderer", "material": "showcase/building"}]})");
  Load(R"(
      static void Start(SceneObject house) {
        var node = house.GetComponent<PathNodeEditor>();
        Note(node.preNodeList[0].name);
        node.preNodeList.Add(new SceneObject("well"));
        var building = house.GetComponent<BuildingController>();
        building.StartTask(building.WaitTween(house.GetComponent<MeshRenderer>().material));
      }
      static bool Risen(SceneObject house) { return house.GetComponent<BuildingController>().IsEnd; })");
  Call("Start", node.object());
  EXPECT_EQ(notes(), "gate");
  // Adding to the list in C# has to change the component's own list, not a copy made for the
  // script.
  ASSERT_EQ(node.preNodeList.size(), 2U);
  EXPECT_EQ(node.preNodeList[1]->name(), "well");
  // The two checks bracket the end of the rise: unfinished after 1.8 s, finished by 2.1 s.
  RunFor(1.8);
  EXPECT_FALSE(Call<bool>("Risen", node.object()));
  RunFor(0.3);
  EXPECT_TRUE(Call<bool>("Risen", node.object()));
}

TEST_F(SceneScriptBindings, DragsReachTheGame) {
  OpenHeadlessWindow(128, 128);
  auto& pad = LoadWith<Canvas>(R"({"components": [{"type": "Canvas"}, {"type": "DragHandler"}]})");
  Load(R"(static void Start(SceneObject pad) {
        pad.GetComponent<DragHandler>().OnDragHandler = drag => Note(drag.position.x);
      })");
  Call("Start", pad.object());
  RunFrames();
  // Two moves cover the 80 pixels in steps of 40, from 10 to 50 and on to 90; the starting
  // position itself is not reported.
  Drag({10, 10}, {90, 10}, 2);
  EXPECT_EQ(notes(), "50 90");
}

TEST_F(SceneScriptBindings, TheGamePlaysAStreamOntoARenderer) {
  // The engine is created and the room joined before any stream is pulled. The same stream is
  // pulled twice, first with no image to show it on, and that must neither stop the second pull
  // nor log Playing again.
  Load(R"(
      static MeshRenderer screen;
      static void Start() {
        screen = new SceneObject("screen").AddComponent<MeshRenderer>();
        QuillFramework.AvloUtils.CreateEngine();
        QuillFramework.AvloUtils.LoginRoom("7", "Ann", "hall");
        QuillFramework.AvloUtils.PullStream2RawImage("hall-host", null);
        QuillFramework.AvloUtils.PullStream2Renderer("hall-host", screen.sceneObject);
      }
      static int Width() { return screen.material.GetTexture("_MainTex").width; })");
  Call("Start");
  RunFrames(2);
  EXPECT_EQ(CountLogged("stream_id:hall-host, state:Playing"), 1);
  // The renderer's material now carries a texture as wide as the stream's picture.
  EXPECT_EQ(Call<int>("Width"), 128);
}

}  // namespace
