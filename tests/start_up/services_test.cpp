#include "framework/resources/res_mgr.h"
#include "host/common_object_pool.h"
#include "platform/pipeline/camera.h"
#include "platform/pipeline/renderer_feature.h"
#include "platform/scene/loop.h"
#include "platform/ui/widget.h"
#include "rendering/post/custom_screen_effect.h"
#include "tests/start_up/support/start_up_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Services : public test::StartUpTest {
 protected:
  Services() : main(BootToStartScreen()) {
    test::AddResource("coin.json", R"({"rotation": [0, 0, 45], "scale": [3, 3, 3]})");
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalScale(Vec3(2));
  }

  Main& main;
  Transform& parent = SceneObject::Create("parent").transform();
};

TEST_F(Services, CreateGOPlacesInTheWorldAndTakesOnTheParentsScale) {
  const Transform& coin = main.CreateGO("coin", &parent, {14, 2, 0}).transform();
  EXPECT_EQ(coin.localPosition(), Vec3(2, 1, 0));
  EXPECT_EQ(coin.rotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(coin.worldScale(), Vec3(2));
  EXPECT_TRUE(
      test::Contains(test::ErrorOf([&] { main.CreateGO("absent", &parent, {}); }), "absent"));
}

TEST_F(Services, AddCameraPutsItFirstEvenIfItIsThereAlready) {
  main.AddCamera(*main.combatCamera);
  main.AddCamera(*main.uiCamera);
  EXPECT_THAT(main.baseCamera->RequireComponent<Camera>().stack,
              ElementsAre(main.uiCamera, main.combatCamera, main.uiCamera));
}

TEST_F(Services, ASwitchReachesOnlyTheFirstFeatureOfItsName) {
  const auto lights = main.rendererData->Find("MapAddLightsRenderFeature");
  const auto glitch = std::dynamic_pointer_cast<CustomScreenEffectRenderFeature>(
      main.rendererData->Find("GlitchRenderFeature"));
  const auto namesake = std::make_shared<CustomScreenEffectRenderFeature>();
  namesake->name = lights->name;
  main.rendererData->features.push_back(namesake);

  main.SetMapAddLight(false);
  main.SetGlitchRenderFeature(true);
  main.SetScreenEffectConfiguration(true, lights->name);
  main.SetScreenEffectConfiguration(true, "Unknown");
  EXPECT_FALSE(lights->active);
  EXPECT_TRUE(glitch->screenEffectConfiguration.enable);
  EXPECT_FALSE(namesake->screenEffectConfiguration.enable);
}

TEST_F(Services, TheRenderPassesSeeThePlayerAndTheUiScale) {
  main.PlayerPos = {0.25F, 0.75F};
  EXPECT_EQ(HostView::PlayerOnScreen(), Vec2(0.25F, 0.75F));
  EXPECT_EQ(HostView::UiScale(), Vec2(2.0F / 1280));
}

TEST_F(Services, TheGreyMaterialTakesTheColourOutOfAWidget) {
  const auto horizon = [] { return test::ScreenColor(2, 75); };
  EXPECT_GT(horizon().b, horizon().g + 0.1F);
  main.PrepareGo->Require("background").RequireComponent<Widget>().SetMaterial(main.matGray);
  test::RunFrames();
  EXPECT_GT(horizon().g, 0.1F);
  EXPECT_EQ(horizon().b, horizon().g);
}

TEST_F(Services, PauseReachesTheGamesCallback) {
  Loop::SendPause(true);
  std::vector<bool> pauses;
  main.onApplicationPause = [&](bool paused) { pauses.push_back(paused); };
  Loop::SendPause(false);
  EXPECT_THAT(pauses, ElementsAre(false));
}

using Pool = CommonObjectPool;

TEST_F(Services, ThePoolHandsOutTheOldestAndThenNewOnes) {
  Pool::CreatePool("coin", nullptr, Vec3(0), 3);
  const std::vector<SceneObject*> parked = main.ObjectPool->object().children();
  ASSERT_EQ(parked.size(), 3U);
  EXPECT_FALSE(parked[0]->activeItself());
  parked[1]->DestroyNow();

  std::vector<SceneObject*> taken;
  for (const bool active : {true, true, false, false}) {
    SceneObject& coin = Pool::Get("coin", &parent, {1, 2, 3}, active);
    EXPECT_EQ(coin.activeItself(), active);
    EXPECT_EQ(coin.transform().parent(), &parent);
    EXPECT_EQ(coin.transform().localPosition(), Vec3(1, 2, 3));
    taken.push_back(&coin);
  }
  EXPECT_THAT(taken, ElementsAre(parked[0], testing::Ne(parked[1]), parked[2], testing::_));
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("对象池错误"));
  EXPECT_EQ(test::CountLogged("对象池取2：coin"), 1);
}

TEST_F(Services, AnObjectGivenBackTwiceIsParkedOnce) {
  SceneObject& coin = Pool::Get("coin", &parent, Vec3(0), true);
  EXPECT_TRUE(Pool::PoolDic.empty());
  for (SceneObject* object : {&coin, &coin, static_cast<SceneObject*>(nullptr)})
    Pool::Remove("coin", object);
  EXPECT_THAT(Pool::PoolDic["coin"], ElementsAre(&coin));
  EXPECT_FALSE(coin.activeItself());
}

TEST_F(Services, ThePoolIsTrimmedToSixtyAndClearedWithMainsResources) {
  Pool::CreatePool("coin", nullptr, Vec3(0), 61);
  Pool::TimeClearPool("coin");
  Pool::TimeClearPool("coin");
  test::RunFrames();
  EXPECT_EQ(main.ObjectPool->object().childCount(), 60);
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("对象池里删一个、还剩60"));

  Pool::ClearAllPool();
  test::RunFrames();
  EXPECT_EQ(main.ObjectPool->object().childCount(), 0);
  EXPECT_TRUE(QuillFramework::ResMgr::Instance().LoadedResList().empty());
  EXPECT_EQ(Pool::Get("coin", nullptr, Vec3(0), true).name(), "coin");
}

}  // namespace
