/*
 * Runs the scene helper components on small inline scenes and compares the collider points,
 * sorting orders, clips, pixels and log lines they leave behind. LoadWith builds a scene and
 * returns the component a test works with. The collector tests watch what the camera shows over
 * time, or run the project's own scenes until an end line is logged.
 */
#include "platform/animation/clip_player.h"
#include "platform/assets/built_in_resources.h"
#include "platform/base/application.h"
#include "platform/pipeline/mesh_renderer.h"
#include "platform/pipeline/sprite_renderer.h"
#include "platform/scene/clock.h"
#include "platform/ui/sprite.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"
#include "tools/scene_helpers/change_collider_points.h"
#include "tools/scene_helpers/change_order_layer.h"
#include "tools/scene_helpers/create_particle_clip.h"
#include "tools/scene_helpers/shader_variants.h"

namespace {

using namespace DefaultNamespace::EditorMain;
using namespace engine;
using namespace test;
using QuillFramework::AutoCollectShaderVariant;
using Outline = std::vector<Vec2>;

// The members are initialised in order, so both must stay first: it loads the scene the other two
// read from. They refer to the colliders' own lists and therefore show later changes without being
// fetched again.
class ColliderPoints : public testing::Test {
 protected:
  ChangeColliderPoints& both = LoadWith<ChangeColliderPoints>(R"(
      {"position": [10, 0], "scale": [2, 2], "components": [{"type": "ChangeColliderPoints"},
        {"type": "EdgeCollider", "points": [[0, 0], [1, 0]]},
        {"type": "PolygonCollider", "points": [[0, 1], [0, 2], [1, 2]]}]},
      {"name": "other", "position": [0, 4],
       "components": [{"type": "ChangeColliderPoints"}, {"type": "EdgeCollider"}]})");
  const Outline& edge = both.object().RequireComponent<EdgeCollider>().points();
  const Outline& polygon = both.object().RequireComponent<PolygonCollider>().points();
};

// Copying turns local points into world points: with scale 2 and position (10, 0), the edge point
// (1, 0) becomes (12, 0). Only the edge's points are logged, although all five are copied.
TEST_F(ColliderPoints, APastedOutlineKeepsItsPlaceInTheWorld) {
  both.CopyPoints();
  EXPECT_EQ(LogLines(),
            (std::vector<std::string>{"(10.00, 0.00)", "(12.00, 0.00)", "复制成功 长度5"}));
  SceneObject& other = Scene::Require("other");
  other.RequireComponent<ChangeColliderPoints>().PastePoints();
  // The other object stands at (0, 4), so each y loses 4. Its edge collider receives both outlines
  // in one list, edge first.
  EXPECT_EQ(other.RequireComponent<EdgeCollider>().points(),
            (Outline{{10, -4}, {12, -4}, {10, -2}, {10, 0}, {12, 0}}));
}

TEST_F(ColliderPoints, RemovingKeepsTheRestAndLeavesItOnTheClipboard) {
  both.RemoveIndex = 1;
  both.RemovePoints();
  // RemoveIndex counts points from the front: 1 drops (0, 0) and keeps (1, 0).
  EXPECT_EQ(edge, (Outline{{1, 0}}));
  // Both outlines go through one shared list, so the polygon gets the edge's remaining (1, 0)
  // ahead of its own two points. The clipboard holds the same three in world space, for example
  // (1, 2) as (12, 4).
  EXPECT_EQ(polygon, (Outline{{1, 0}, {0, 2}, {1, 2}}));
  EXPECT_EQ(ChangeColliderPoints::Points, (Outline{{12, 0}, {10, 4}, {12, 4}}));
  both.RemoveIndex = -1;
  EXPECT_TRUE(Contains(ErrorOf([&] { both.RemovePoints(); }), "RemoveIndex"));
  // A count beyond the end empties both outlines instead of failing.
  both.RemoveIndex = 9;
  both.RemovePoints();
  EXPECT_TRUE(edge.empty() && polygon.empty());
}

TEST_F(ColliderPoints, ArcsRunInStepsAndEndAtTheEndAngle) {
  both.Width = 200;
  both.Height = 100;
  both.CreatePoints();
  // A full turn in steps of 5 degrees gives 360 / 5 + 1 = 73 points, so index 18 is at 90 degrees.
  // Width and Height are whole extents, hence the half axes 100 and 50.
  ASSERT_EQ(polygon.size(), 73U);
  EXPECT_EQ(polygon[18], Vec2(0, 50));
  EXPECT_EQ(polygon.back(), Vec2(100, 0));

  // The angle is that of the ray from the centre, and coordinates are cut to whole numbers: at 40
  // degrees the ellipse is about 66.8 away, which gives (51.2, 42.9) and so (51, 42). The steps
  // reach 80, and the end angle is added as a last point.
  const std::tuple<int, int, int, Outline> cases[] = {
      {0, 90, 40, {{100, 0}, {51, 42}, {8, 49}, {0, 50}}},
      {200, 180, 5, {{-100, 0}}},
      {30, 30, 5, {{-100, 0}}},
      {0, 90, 0, {{-100, 0}}}};
  // A begin past the end gives just the point at the end angle, here 180. The next two cases leave
  // that outline as it was, which is why they expect the same point; the cases run in this order
  // for that reason.
  for (const auto& [begin, end, step, expected] : cases) {
    both.BeginAngle = begin;
    both.EndAngle = end;
    both.AddAngle = step;
    both.CreatePoints();
    EXPECT_EQ(polygon, expected) << begin << " to " << end << " by " << step;
  }
  EXPECT_EQ(LoggedErrors().size(), 1U);
  EXPECT_EQ(edge.size(), 2U);
  EXPECT_EQ(ChangeColliderPoints::GetArcPoint({0, 100}, 45), Vec2(0));
}

TEST(ChangeOrderLayer, RestoresTheChildrenThatKeptTheirNameAndPlace) {
  auto& helper = LoadWith<ChangeOrderLayer>(R"({
      "components": [{"type": "ChangeOrderLayer", "OrderDictionary": {"old_0": 1}}], "children": [
        {"name": "both", "components": [{"type": "Sprite", "depth": 9}, {"type": "MeshRenderer", "sortingOrder": 3}]},
        {"name": "group", "children": [{"components": [{"type": "MeshRenderer"}]}]},
        {"name": "tree", "components": [{"type": "SpriteRenderer", "sortingOrder": 5}]},
        {"name": "icon", "components": [{"type": "Sprite", "depth": 7}]},
        {"name": "fx", "components": [{"type": "ParticleRenderer", "sortingOrder": -2}]}]})");
  helper.GetOrderLayer();
  // The key is the child's name and its place among its siblings. The stale "old_0" is gone,
  // "both" records the renderer's 3 and not the sprite's 9, and "group" has no entry because its
  // renderer sits one level deeper.
  EXPECT_EQ(
      helper.OrderDictionary,
      (std::map<std::string, int>{{"both_0", 3}, {"tree_2", 5}, {"icon_3", 7}, {"fx_4", -2}}));

  for (Renderer* renderer : helper.object().GetComponentsInTree<Renderer>())
    renderer->sortingOrder = 0;
  // The new name makes the key "stump_2", which was not recorded, so this child keeps its 0.
  Scene::Require("tree").SetName("stump");
  helper.SetOrderLayer();
  EXPECT_EQ(Scene::Require("both").RequireComponent<MeshRenderer>().sortingOrder, 3);
  // The sprite's depth was not reset above and was still 9; it takes the value recorded from the
  // renderer beside it.
  EXPECT_EQ(Scene::Require("both").RequireComponent<Sprite>().depth(), 3);
  EXPECT_EQ(Scene::Require("fx").RequireComponent<Renderer>().sortingOrder, -2);
  EXPECT_EQ(Scene::Require("stump").RequireComponent<Renderer>().sortingOrder, 0);
}

class ParticleClip : public DrawingTest {};

TEST_F(ParticleClip, FadesTheActiveParticleRenderersBelowItsObject) {
  // Particles that stand still, one at a time.
  AddResource("dot.json", R"({"components": [{"type": "ParticleRenderer", "maxParticles": 1,
      "lifetime": 99, "velocity": [0, 0], "velocitySpread": [0, 0], "startSize": 2, "endSize": 2,
      "endColor": "#ffffff"}]})");
  auto& helper = LoadWith<CreateParticleClip>(R"(
      {"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 4}]},
      {"template": "dot", "components": [{"type": "CreateParticleClip", "BeginValue": 1, "Duration": 2},
                                         {"type": "ClipPlayer"}],
       "children": [{"name": "a", "children": [{"name": "b", "template": "dot", "position": [2, 0]}]},
                    {"name": "off", "template": "dot", "active": false,
                     "children": [{"name": "c", "template": "dot"}]}]})");
  auto& player = helper.object().RequireComponent<ClipPlayer>();
  player.clip = helper.CreateLip();
  // Only "a/b" gets a curve. The helper's own renderer is left out, as are "off" and the child
  // below it, which are inactive.
  ASSERT_EQ(player.clip->curves.size(), 1U);
  EXPECT_EQ(player.clip->curves[0].path, "a/b");

  Skip(0.1);
  player.Play();
  // The clip falls from 1 to 0 in 2 seconds, so each half second takes 0.25. The fifth value shows
  // that it stays at 0 after its end.
  for (const float left : {0.75F, 0.5F, 0.25F, 0.0F, 0.0F}) {
    Skip(0.5);
    // The view is 8 units high on 128 pixels, so 2 units to the right of the centre is pixel 96.
    // The centre shows the helper's own particle, which must not fade.
    EXPECT_THAT(ScreenColor(96, 64), IsColor({left, left, left, 1}));
    EXPECT_THAT(ScreenColor(64, 64), IsColor(Color::White()));
  }
}

class Collectors : public DrawingTest {
 protected:
  // The collector's list holds a plain red material and one that a keyword turns green.
  template <class Collector>
  static void Load(const char* list) {
    AddResource("shaders/Probe.shader", R"(@keywords GREEN
@fragment
uniform vec4 _Color;
void main() {
  outColor = _Color;
#ifdef GREEN
  outColor = vec4(0, 1, 0, 1);
#endif
})");
    // Doubled braces are literal ones for the formatter. The two single pairs take the collector's
    // type name and the name of its list field, which differs between the collectors.
    LoadWith<Collector>(fmt::format(R"(
        {{"position": [0, 0, -10], "components": [{{"type": "Camera"}}]}},
        {{"components": [{{"type": "MeshFilter", "mesh": "meshes/quad"}}, {{"type": "MeshRenderer"}},
          {{"type": "{}", "obj": ".", "{}": [{{"shader": "Probe", "values": {{"_Color": [1, 0, 0, 1]}}}},
                                            {{"shader": "Probe", "keywords": ["GREEN"]}}]}}]}})",
                                    Collector::kTypeName, list));
  }

  static void ExpectBothShownAfter(double seconds, const char* endLine) {
    const Color red{1, 0, 0, 1};
    while (ScreenColor(64, 64) != red && Clock::time() < 5) Skip(0.1);
    // The clock moves in steps of 0.1, so for 2 seconds the red material must show up between 2.09
    // and 2.21. If it fails to appear, the loop stops at 5 and this check fails.
    EXPECT_NEAR(Clock::time(), seconds + 0.15, 0.06);
    RunFrames();
    EXPECT_THAT(ScreenColor(64, 64), IsColor({0, 1, 0, 1}));
    // The end line comes one frame after the last material is shown, so that material gets a frame
    // on the screen.
    EXPECT_EQ(CountLogged(endLine), 0);
    RunFrames();
    EXPECT_EQ(LogLines(), std::vector<std::string>{endLine});
  }

  // The searched text lacks its first letter because one collector writes it in upper case and the
  // other in lower case. A failed assertion only leaves this helper; the calling test goes on.
  static void RunProjectScene(const char* name) {
    Scene::LoadNow(name);
    while (CountLogged("ollect variants end") == 0 && Clock::time() < 1000) Skip(0.25);
    ASSERT_EQ(CountLogged("ollect variants end"), 1);
  }
};

TEST_F(Collectors, TheSlowOneDrawsEachMaterialAfterTwoSeconds) {
  Load<CollectShaderVariants>("materials");
  ExpectBothShownAfter(2, "collect variants end");
  EXPECT_FALSE(Application::quitRequested());
}

TEST_F(Collectors, TheAutomaticOneDrawsEachMaterialAfterASecondAndQuits) {
  Load<AutoCollectShaderVariant>("_materials");
  ExpectBothShownAfter(1, "Collect variants end");
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Collectors, WithoutAnObjectOrAMaterialTheyLogNullAndTheAutomaticOneQuits) {
  // Three ways to have nothing to draw: no object, an object without a renderer, and a renderer
  // whose material is null. Each logs one "null", and the automatic collector below adds the
  // fourth.
  LoadWith<CollectShaderVariants>(R"({"components": [{"type": "CollectShaderVariants"}]},
      {"components": [{"type": "CollectShaderVariants", "obj": "."}]},
      {"components": [{"type": "MeshRenderer", "materials": [null]}, {"type": "CollectShaderVariants", "obj": "."}]})");
  Skip(3);
  EXPECT_FALSE(Application::quitRequested());
  SceneObject::Create("automatic").AddComponent<AutoCollectShaderVariant>();
  // No frame has run since the component was added, so it has already asked to quit while being
  // added.
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(LogLines(), std::vector<std::string>(4, "null"));
}

TEST_F(Collectors, EveryVariantOfEveryShaderOfTheProjectCompiles) {
  RunProjectScene("AutoCollectShaderVariant");
  EXPECT_EQ(LoggedErrors(), std::vector<std::string>());
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(Collectors, AFaultUnderTwoKeywordsInAPassThatNoCameraDrawsIsFound) {
  // Of the four combinations of A and B only the one with both contains the fault, and it lies in
  // a pass of its own. Drawing the scene would not reveal it; each combination has to be compiled
  // for each pass.
  AddResource("shaders/Hidden.shader", R"(@keywords A B
@pass Rare
@fragment
void main() {
#if defined(A) && defined(B)
  outColor = nonsense;
#endif
})");
  RunProjectScene("CollectShaderVariants");
  expectedShaderFailures = 1;
  ASSERT_EQ(LoggedErrors().size(), 1U);
  EXPECT_TRUE(Contains(LoggedErrors()[0], "Hidden"));
}

}  // namespace
