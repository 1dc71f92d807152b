/*
 * Packs a few small assets, loads them through ResLoader and checks what ResMgr counts and keeps
 * open. A loader holds one reference to each resource it has loaded, an asset's resource holds its
 * package, and a package holds the packages it needs; when the last reference goes, the packages
 * close. Asynchronous loads advance as frames run, so tests run frames between a request and its
 * result. ResMgr and the mode flags are shared by the process, which is why the fixture chooses
 * package mode itself.
 */
#include "framework/data_manager.h"
#include "framework/resources/res_kinds.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/package_builder.h"
#include "platform/base/describe.h"
#include "platform/base/text.h"
#include "platform/scene/template.h"
#include "tests/support/test_support.h"

namespace QuillFramework {
namespace {

using namespace engine;
using test::Contains;
using test::ErrorOf;

// The smallest asset that can refer to another: a path in "next" becomes a pointer when the note
// is loaded, which is enough to chain packages together.
class Note : public Asset {
  ENGINE_CLASS(Note, Asset)
 public:
  std::shared_ptr<Note> next;
};
ENGINE_DESCRIBE(Note) { ENGINE_FIELDS(next); }

// ui/panel needs art/icons, which needs base/font.
class Resources : public testing::Test {
 protected:
  Resources() {
    DataManager::UseLocalRes = false;
    WritePackages();
  }

  static void WritePackages() {
    PackageBuilder builder;
    // The package name is the first two parts of the path in lower case, the asset name its last
    // part. This one becomes Title in ui/panel, and "deep" plays no role when loading.
    builder.Add("UI/Panel/deep/Title.json",
                ToBytes(R"({"type": "Note", "next": "art/icons/Star"})"));
    builder.Add("art/icons/Star.json", ToBytes(R"({"type": "Note", "next": "base/font"})"));
    builder.Add("base/font.json", ToBytes(R"({"type": "Note"})"));
    // Also writes the manifest under the name ABResources, without which the packages'
    // dependencies are unknown.
    builder.Write(ResMgr::LocalPath(), "ABResources");
  }

  // "key:count", in the order of creation.
  static std::string Live() {
    std::vector<std::string> entries;
    for (const auto& res : ResMgr::Instance().LoadedResList()) {
      entries.push_back(fmt::format("{}:{}", res->Name(), res->RefCount()));
    }
    return Join(entries, " ");
  }

  std::shared_ptr<Note> LoadTitle() { return loader.Load<Note>("UI/Panel/deep/Title"); }
  // The callback also runs when a load fails, with null, so results counts the requests that have
  // ended and not only the successful ones.
  void LoadTitleAsync() {
    loader.LoadAsync<Note>("ui/panel", "Title", [this](auto note) { results.push_back(note); });
  }

  ResLoader loader;
  std::vector<std::shared_ptr<Note>> results;
};

TEST_F(Resources, LoadersShareAResourceUntilTheLastLetsGo) {
  const auto title = LoadTitle();
  EXPECT_EQ(title->next->next->name, "font");
  EXPECT_EQ(LoadTitle(), title);
  const auto shared = ResLoader::GetResLoader("shared");
  EXPECT_EQ(shared->Load<Note>("ui/PANEL/Title"), title);
  EXPECT_EQ(shared->Load<Note>("art/icons/Star"), title->next);
  // Title counts two loaders, as loading it twice through the same one adds nothing. base/font is
  // needed by both ui/panel and art/icons, and art/icons is held by ui/panel and by Star.
  EXPECT_EQ(Live(), "ui/panel__Title:2 ui/panel:1 base/font:2 art/icons:2 art/icons__Star:1");

  ResLoader::DebugLog();
  ResMgr::Instance().DebugLog();
  EXPECT_EQ(test::CountLogged("shared 2     ui/panel__Title art/icons__Star"), 1);
  EXPECT_EQ(
      test::CountLogged("Name:ui/panel Type:QuillFramework.AssetBundleRes RefCount:1 State:Loaded"),
      1);

  loader.ReleaseAll();
  // The shared loader still holds Title and Star, so all three packages stay open.
  EXPECT_EQ(AssetPackage::OpenCount(), 3);
  ResLoader::GetResLoader("shared")->ReleaseAll();
  EXPECT_EQ(Live(), "");
  EXPECT_EQ(AssetPackage::OpenCount(), 0);
  // By default a release closes the packages but leaves the loaded assets alive.
  EXPECT_TRUE(title->alive());
}

TEST_F(Resources, ReleaseDestroysLoadedAssetsOnRequest) {
  ResLoader::UnloadAllLoadedObjects = true;
  const auto title = LoadTitle();
  loader.ReleaseAll();
  // The test still holds a pointer, but the asset itself is destroyed, and so is the note it
  // refers to.
  EXPECT_FALSE(title->alive());
  EXPECT_FALSE(title->next->alive());
  EXPECT_TRUE(LoadTitle()->alive());
}

TEST_F(Resources, MissingAssetIsLoggedEachTimeAndAnotherClassGivesNull) {
  // Asset names keep their case, so "title" is not "Title", though the case of the package path
  // does not matter. The failure is logged on each attempt and does not spoil the later load of
  // the right name.
  for (int load = 0; load < 2; ++load) EXPECT_EQ(loader.Load<Note>("ui/panel/title"), nullptr);
  EXPECT_EQ(test::CountLogged("加载：title失败！AssetPackage里没有"), 2);
  EXPECT_NE(LoadTitle(), nullptr);
  EXPECT_EQ(loader.Load<Template>("ui/panel/Title"), nullptr);
}

TEST_F(Resources, DamagedPackageIsNamedAndStillReleasesItsDependencies) {
  const std::string file = ResMgr::LocalPath() + "ui/panel";
  WriteText(file, "not an archive");
  EXPECT_TRUE(Contains(ErrorOf([&] { LoadTitle(); }), file));
  EXPECT_TRUE(Contains(test::LoggedErrors().at(0), file + ": damaged archive"));

  // The same damage that makes the synchronous load throw gives an asynchronous one a null result.
  LoadTitleAsync();
  test::RunFrames(2);
  EXPECT_EQ(results, std::vector<std::shared_ptr<Note>>{nullptr});
  loader.ReleaseAll();
  // The packages that were opened for the damaged one must be let go as well.
  EXPECT_EQ(Live(), "");
}

TEST_F(Resources, AsynchronousLoadServesEveryRequestOnceAndRefusesASynchronousOne) {
  LoadTitleAsync();
  LoadTitleAsync();
  // The asset is still on its way, and a synchronous load cannot wait for it, so it is refused
  // with an exception. The two pending requests go on undisturbed.
  EXPECT_EQ(ErrorOf([&] { LoadTitle(); }),
            "请不要在异步加载资源 ui/panel__Title 时，进行 ui/panel__Title 的同步加载");
  EXPECT_TRUE(results.empty());
  test::RunFrames(10);
  // The asset is loaded by now, so this request is answered at once: no frame runs before the
  // three results are compared.
  LoadTitleAsync();
  ASSERT_NE(LoadTitle(), nullptr);
  EXPECT_EQ(results, std::vector(3, LoadTitle()));
}

TEST_F(Resources, LoadWithoutTheManifestCanBeTriedAgain) {
  RemovePath(ResMgr::LocalPath() + "ABResources");
  EXPECT_TRUE(Contains(ErrorOf([&] { LoadTitleAsync(); }), "ABResources/ABResources"));
  for (const auto& res : ResMgr::Instance().LoadedResList()) {
    // After the failure the resources are back in the waiting state; otherwise the second attempt
    // would not start.
    EXPECT_EQ(res->State(), ResState::Waiting);
  }
  WritePackages();
  LoadTitleAsync();
  test::RunFrames(10);
  ASSERT_EQ(results.size(), 1);
  EXPECT_NE(results[0], nullptr);
}

TEST_F(Resources, ReleaseAtAnyMomentOfALoadStillRaisesTheEventAndClosesEverything) {
  // Each round lets the load run one frame longer, from 0 to 5, so the release meets it at
  // different stages.
  for (int frames = 0; frames < 6; ++frames) {
    LoadTitleAsync();
    test::RunFrames(frames);
    loader.ReleaseAll();
    test::RunFrames(10);
    // One result for each round so far, whether it is a note or null.
    EXPECT_EQ(results.size(), frames + 1);
    EXPECT_EQ(AssetPackage::OpenCount(), 0);
    EXPECT_EQ(Live(), "");
  }
}

TEST_F(Resources, LocalModeUnloadsBuiltInAssetsButNotTemplates) {
  DataManager::UseLocalRes = true;
  test::AddResource("Local/note.json", R"({"type": "Note"})");
  test::AddResource("Local/thing.json", "{}");
  // Handles, unlike shared pointers, turn false when the asset is destroyed, which the end of the
  // test relies on.
  const Handle<Note> note = loader.Load<Note>("Local/note").get();
  const Handle<Template> thing = loader.Load<Template>("Local/thing").get();
  EXPECT_EQ(Live(), "resources://Local/note:1 resources://Local/thing:1");
  // Leaving the resource folder and coming back to the same file does not find it.
  EXPECT_EQ(loader.Load<Note>("../resources/Local/note"), nullptr);
  EXPECT_TRUE(note);
  loader.ReleaseAll();
  // The plain asset is unloaded with its last reference, while the template stays loaded.
  EXPECT_FALSE(note);
  EXPECT_TRUE(thing);
}

// Packages open their dependencies first, so a circle has no valid order. Write refuses it and
// names the whole chain of assets.
TEST(PackageBuilder, RefusesPackagesThatNeedEachOther) {
  PackageBuilder builder;
  builder.Add("a/x.json", ToBytes(R"({"next": "b/y"})"));
  builder.Add("b/y.json", ToBytes(R"({"next": "a/x"})"));
  EXPECT_TRUE(Contains(ErrorOf([&] { builder.Write(test::TempPath("out"), "main"); }),
                       "a/x -> b/y -> a/x"));
}

}  // namespace
}  // namespace QuillFramework
