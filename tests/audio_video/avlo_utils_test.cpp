/*
 * Drives the static calls of AvloUtils in a small scene and judges them by the log, the
 * StreamSurface components and the drawn pixels. A call logs its own line at once, while room,
 * player and destroy events reach the log only as frames run, so the tests run frames before they
 * read it. The engine comes first, then the login, then the streams; the tests also take steps out
 * of this order to pin down what is then logged.
 */
#include "framework/avlo/avlo_utils.h"

#include "framework/data_manager.h"
#include "framework/settings.h"
#include "tests/support/drawing/drawing_test.h"
#include "tests/support/inline_scene.h"

namespace QuillFramework {
namespace {

using namespace engine;
using namespace test;
using Lines = std::vector<std::string>;

constexpr Color kYellowBar{0.92, 0.92, 0, 1};

class Avlo : public DrawingTest {
 protected:
  void SetUp() override {
    // The image starts off centre at 9, 9, so that a later position of zero proves that showing a
    // stream moved it.
    LoadWith<Transform>(R"(
      {"position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 0.5}]},
      {"name": "plane", "components": [{"type": "MeshFilter", "mesh": "meshes/quad"},
                                       {"type": "MeshRenderer", "material": {"shader": "Pipeline/Sprite"}}]},
      {"name": "other"},
      {"layer": 5, "components": [{"type": "Canvas"}], "children": [
        {"name": "image", "position": [9, 9], "components": [{"type": "TextureWidget", "size": [1, 128]}]}]})");
  }

  // Gives a test an engine that is logged into a room. The frames let the events of the login
  // arrive before the log is emptied, so that later checks see only what the test itself causes.
  static void Join() {
    AvloUtils::CreateEngine();
    AvloUtils::LoginRoom("7", "Ann", "hall");
    RunFrames();
    ClearLog();
  }

  static size_t SurfaceCount() { return Scene::FindComponents<StreamSurface>().size(); }
};

// Without an engine each call leaves just its own line, and no event follows in the next frames.
// With one, an empty stream id and a null object still log one line each, but put no surface into
// the scene.
TEST_F(Avlo, WithoutAnEngineOrAStreamOrAnObjectOperationsOnlyLog) {
  AvloUtils::LoginRoom("7", "Ann", "hall");
  AvloUtils::PullStream2Renderer("s", Scene::Find("plane"));
  AvloUtils::PullStream2RawImage("s", Scene::Find("image"));
  AvloUtils::StopPlaySteam("s");
  AvloUtils::LogOutRoom("hall");
  RunFrames(2);
  EXPECT_EQ(LogLines(),
            (Lines{"Avlo:登录房间 userID：7，userName：Ann，roomID：hall",
                   "Avlo:拉流 (Renderer) streamId：s", "Avlo:拉流 (RawImage) streamId：s",
                   "Avlo:停止拉流 streamId：s", "Avlo:退出房间"}));
  Join();
  AvloUtils::PullStream2Renderer("", Scene::Find("plane"));
  AvloUtils::PullStream2RawImage("s", nullptr);
  RunFrames(2);
  EXPECT_EQ(LogLines().size(), 2U);
  EXPECT_EQ(SurfaceCount(), 0U);
}

TEST_F(Avlo, ThereIsOneEngineAtATimeAndItsSignatureStaysOutOfTheLog) {
  Settings& settings = Settings::Current();
  // The two ids differ so that the log shows which one was taken: 22 while IsAvloTest is false, 11
  // once it is true.
  settings.appId_Test = 11;
  settings.appId_Release = 22;
  settings.appSign_Test = settings.appSign_Release = "secret";
  AvloUtils::CreateEngine();
  // The second call logs that it was made but no initialisation, since the first engine stays in
  // use.
  AvloUtils::CreateEngine();
  AvloUtils::LoginRoom("7", "Ann", "hall");
  AvloUtils::DestroyEngine();
  // Set between destroying and creating, because the choice of id shows only when a new engine is
  // initialised.
  DataManager::IsAvloTest = true;
  AvloUtils::CreateEngine();
  RunFrames(2);
  // The destroy callback comes last, even after the next engine's lines, because it waits for a
  // frame. Comparing the whole log also proves that "secret" appears nowhere in it.
  EXPECT_EQ(LogLines(),
            (Lines{"Avlo:创建 Avlo引擎", "Avlo:初始化 appId：22，isTest：false",
                   "Avlo:创建 Avlo引擎", "Avlo:登录房间 userID：7，userName：Ann，roomID：hall",
                   "Avlo:销毁 Avlo引擎", "Avlo:创建 Avlo引擎",
                   "Avlo:初始化 appId：11，isTest：true", "destroy Avlo engine callback success"}));
}

TEST_F(Avlo, RoomAndPlayerEventsAreLogged) {
  AvloUtils::CreateEngine();
  AvloUtils::LoginRoom("7", "Ann", "hall");
  AvloUtils::PullStream2Renderer("hall-host", Scene::Find("plane"));
  ClearLog();
  // Long enough for the login, the stream's start and one quality report. The list below holds
  // exactly one such report, so this length is part of the expectation.
  RunFor(3.5);
  AvloUtils::LogOutRoom("hall");
  // Pulled after the logout, this stream goes straight to Stopped with error code 2 and never to
  // Requesting. Both calls log before the three events they cause, and hall-host stops without a
  // call of its own.
  AvloUtils::PullStream2Renderer("late", Scene::Find("plane"));
  RunFrames();
  const std::string room = "Avlo:OnRoomStateUpdate--roomId:hall, state:";
  const std::string quality =
      "Avlo:OnPlayerQualityUpdate: stream_id:hall-host, avlo_stream_quality:";
  const std::string player = "Avlo:OnPlayerStateUpdate: stream_id:";
  EXPECT_EQ(
      LogLines(),
      (Lines{room + "Connecting, errorCode:0, extendedData:{}",
             room + "Connected, errorCode:0, extendedData:{}",
             "Avlo:OnRoomUserUpdate: roomId:hall, updateType:Added, userCount:1",
             "Avlo:OnRoomUserUpdate-用户信息:user_id:host\n user_name:Host",
             "Avlo:OnRoomStreamUpdate: roomId:hall, updateType:Added, extendedData:{}",
             "Avlo:OnRoomStreamUpdate-用户信息: user_id:host user_name:Host stream_id:hall-host",
             player + "hall-host, state:Requesting, error_code:0, extended_data:{}",
             player + "hall-host, state:Playing, error_code:0, extended_data:{}",
             "Avlo:OnPlayerMediaEvent: stream_id:hall-host, avlo_player_media_event:FirstPicture",
             quality + "Good, audio_render_fps:0, video_recv_fps:15", "Avlo:退出房间",
             "Avlo:拉流 (Renderer) streamId：late",
             player + "hall-host, state:Stopped, error_code:0, extended_data:{}",
             room + "Disconnected, errorCode:0, extendedData:{}",
             player + "late, state:Stopped, error_code:2, extended_data:{}"}));
}

TEST_F(Avlo, AStreamMovesOnTheRendererUntilItIsStopped) {
  // True if any pixel changes within 0.2 seconds. This form of std::equal takes the second picture
  // to be at least as large as the first, which holds while the view keeps its size.
  const auto moves = [] {
    const Image before = Device::Screenshot();
    RunFor(0.2);
    const Image after = Device::Screenshot();
    return !std::equal(before.pixels().begin(), before.pixels().end(), after.pixels().begin());
  };
  Join();
  AvloUtils::PullStream2Renderer("s", Scene::Find("plane"));
  RunFrames();
  EXPECT_THAT(ScreenColor(24, 64), IsColor(kYellowBar));
  EXPECT_TRUE(moves());
  AvloUtils::StopPlaySteam("s");
  EXPECT_FALSE(moves());
}

// The second pull names another object, yet the surface on the plane takes over its stream id and
// no second surface appears.
TEST_F(Avlo, TheFirstSurfaceServesLaterStreamsForAsLongAsItExists) {
  Join();
  AvloUtils::PullStream2Renderer("first", Scene::Find("plane"));
  AvloUtils::PullStream2Renderer("second", Scene::Find("other"));
  EXPECT_EQ(SurfaceCount(), 1U);
  EXPECT_EQ(Scene::Require("plane").RequireComponent<StreamSurface>().streamId, "second");

  // The next pull follows without a frame in between, so the surface must be gone as soon as this
  // returns; only then does "other" get its own.
  Scene::Require("plane").DestroyNow();
  AvloUtils::PullStream2Renderer("third", Scene::Find("other"));
  EXPECT_EQ(Scene::Require("other").RequireComponent<StreamSurface>().streamId, "third");
}

TEST_F(Avlo, TheImageIsTurnedCentredAndScaledOnceAndShowsTheStream) {
  Join();
  SceneObject& image = Scene::Require("image");
  AvloUtils::PullStream2RawImage("s", &image);
  // Repeated because relative changes would add up: two turns of 270 degrees would end at 180, and
  // a width multiplied twice by 128 would be 16384.
  AvloUtils::PullStream2RawImage("s", &image);
  RunFrames();
  EXPECT_NEAR(image.transform().localAngles().z, 270, 1e-3);
  EXPECT_EQ(image.transform().position(), Vec3(0));
  EXPECT_EQ(image.transform().localScale(), Vec3(128, 1, 72));
  // The quarter turn swaps the axes: the bar seen at column 24 on the renderer now lies at row 127
  // - 24 = 103.
  EXPECT_THAT(ScreenColor(64, 127 - 24), IsColor(kYellowBar));
}

}  // namespace
}  // namespace QuillFramework
