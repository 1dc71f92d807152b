/*
 * Checks the pop-ups, the agreement and permission panels, and the start screen with its door,
 * after booting to the start screen where a test needs one. Buttons are pressed through test
 * helpers, time is advanced in small steps, and the results are read from the scene, from the
 * pixels and from a string that the callbacks write to. That string records which callbacks ran
 * and in what order.
 */
#include <sys/stat.h>

#include "host/screens/hot_load.h"
#include "host/screens/prepare_ui.h"
#include "platform/animation/skeleton.h"
#include "platform/system/window.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "tests/start_up/support/start_up_test.h"

using namespace engine;
using namespace DefaultNamespace;

namespace {

class Screens : public test::StartUpTest {
 protected:
  // The tests pass 'x' to callbacks that must not run, so an 'x' in `pressed` gives away a wrong
  // one.
  Main::PopUpCallback Note(char letter) {
    return [this, letter] { pressed += letter; };
  }

  std::string pressed;
};

TEST_F(Screens, APopUpsTypeChoosesItsButtons) {
  Main& main = BootToStartScreen();
  // Pairs of a type and the number of buttons expected for it. The unknown type -7 gets two, like
  // type 2.
  for (const auto& [type, buttons] : {std::pair(0, 0), {1, 1}, {2, 2}, {-7, 2}}) {
    const auto& popUp = main.ShowTipPop("text", type).RequireComponent<TipPopUp>();
    EXPECT_EQ(popUp.sureBtn->activeItself(), buttons >= 1) << type;
    EXPECT_EQ(popUp.cancelBtn->activeItself(), buttons == 2) << type;
    // The confirm button sits in the middle just when it is alone.
    EXPECT_EQ(popUp.sureBtn->transform().localPosition().x == 0, buttons == 1) << type;
    EXPECT_EQ(popUp.body->transform().localScale(), Vec3(0.5F));
    test::RunFor(0.25);
    EXPECT_EQ(popUp.body->transform().localScale(), Vec3(1));
  }
}

TEST_F(Screens, EachButtonRunsItsCallbackOnceAndClosesThePopUp) {
  Main& main = BootToStartScreen();
  // Takes a handle, because the press destroys the button and a reference to it would dangle.
  const auto pressAndExpectClosed = [](Handle<SceneObject> button) {
    Press(*button);
    EXPECT_FALSE(button);
  };
  main.ShowMiniTipPop("text", 2, Note('a'), Note('x'));
  pressAndExpectClosed(FindPopUp()->sureBtn);
  main.ShowTipPop("text", 2, Note('x'), Note('b'));
  pressAndExpectClosed(FindPopUp()->cancelBtn);
  main.ShowTipPop("no callback", 1);
  pressAndExpectClosed(FindPopUp()->sureBtn);

  main.UserAgreeGo->SetActive(true);
  auto& agreement = main.UserAgreeGo->RequireComponent<UserAgreementUI>();
  agreement.InitData("[url=https://example.com]terms[/url]", Note('c'), Note('x'));
  pressAndExpectClosed(agreement.sureBtn);

  main.PermissionTipGo->SetActive(true);
  auto& permission = main.PermissionTipGo->RequireComponent<PermissionTip>();
  permission.InitData(Note('d'));
  // Called twice on purpose: a second click before the panel is gone must not add another 'd'.
  permission.OnSureClick(*permission.sureBtn);
  permission.OnSureClick(*permission.sureBtn);
  EXPECT_EQ(pressed, "abcd");
}

TEST(TipPopUpText, OnlyARemoteAddressCountsAsALink) {
  const std::pair<const char*, const char*> cases[] = {
      {"a ] [url=https://a.test/x?y=1]here[/url] [url=https://b.test]", "https://a.test/x?y=1"},
      {"[url=market://details?id=a]", "market://details?id=a"},
      {"[url=https://a.test", ""},
      {"no link]", ""},
      {"[url=/usr/bin/xterm]", ""},
      {"[url=./a:b]", ""},
      {"[url=C:\\run.exe]", ""},
      {"[url=FILE:///etc/passwd]", ""},
      {"[url= file:///etc/passwd]", ""},
      {"[url=--help:x]", ""},
  };
  for (const auto& [text, link] : cases) EXPECT_EQ(TipPopUp::GetUrlAtCharacter(text), link) << text;
}

TEST_F(Screens, ConfirmHandsALinkToTheOpenerAsOneArgumentAndStaysOpen) {
  const std::string opened = test::TempPath("opened");
  const std::string opener =
      test::WriteTempFile("bin/xdg-open", "#!/bin/sh\nprintf '%s' \"$#:$1\" >" + opened);
  chmod(opener.c_str(), 0700);
  setenv("PATH", FolderOf(opener).c_str(), 1);

  // A shell would split this link or run parts of it, so it arrives whole only if no shell sees
  // it.
  const std::string link = "https://a.test/?a b;$(true)&'";
  BootToStartScreen().ShowTipPop("[url=" + link + "]update[/url]", 1, Note('x'));
  Press(*FindPopUp()->sureBtn);
  // The redirection creates the file before anything is written, hence the check of the size too.
  Await([&] { return FileExists(opened) && FileSize(opened) > 0; });
  EXPECT_EQ(ReadText(opened), "1:" + link);
  EXPECT_TRUE(FindPopUp());
  EXPECT_EQ(pressed, "");
}

TEST_F(Screens, TheDoorOpensOnLightAndTheScreenFadesAway) {
  Main& main = BootToStartScreen();
  const auto& screen = main.PrepareGo->RequireComponent<PrepareUI>();
  const auto doorway = [] {
    return test::ScreenColor(Window::width() / 2 + 5, Window::height() / 3);
  };
  EXPECT_LT(doorway().r, 0.5F);
  EXPECT_FALSE(screen.LoadGo->activeItself());
  main.ShowStartLoading();
  EXPECT_TRUE(screen.LoadGo->activeItself());

  main.OpenDoor();
  test::RunFor(1.4);
  EXPECT_GT(doorway().r, 0.9F);
  EXPECT_FALSE(screen.LoadGo->activeItself());
  EXPECT_EQ(screen.TitleGo->RequireComponent<Widget>().alpha(), 0);

  main.RemovePrepareGo();
  test::RunFor(0.25);
  // Half the opacity is left after 0.25 seconds, so the fade takes about half a second; another
  // 0.3 seconds bring it past its end.
  EXPECT_NEAR(screen.door->color.a, 0.5F, 0.1F);
  test::RunFor(0.3);
  EXPECT_FALSE(main.PrepareGo);
  // With the screen gone, both calls have to do nothing and log no error.
  main.OpenDoor();
  main.RemovePrepareGo();
  EXPECT_THAT(test::LoggedErrors(), testing::IsEmpty());
}

TEST_F(Screens, OnATallScreenTheBackgroundGrowsAndTheDownloadPanelKeepsToTheBottom) {
  Window::SetSize(90, 200);
  Main& main = BootToStartScreen();
  const Vec3 scale = main.PrepareGo->RequireComponent<PrepareUI>().BgTransform->localScale();
  // At a width of 90 a 9:16 picture is 160 high, and 200 / 160 = 1.25 makes it fill the screen.
  EXPECT_FLOAT_EQ(scale.x, 1.25F);
  EXPECT_FLOAT_EQ(main.GetUIRootScale().y, 2.0F / 1600);

  const SceneObject& download = main.CreateGO("mainProject/HotLoadUI", &main.transform(), Vec3(0));
  EXPECT_NEAR(download.RequireComponent<Panel>().screenRect().y, 0, 0.01F);
}

}  // namespace
