/*
 * Times the loading of 10,000 and of 1,000 distinct small templates from one package and divides
 * the two, so a ratio near 10 means a steady cost per load and the limit of 15 leaves room for
 * some growth.
 */
#include "bench/support/bench.h"
#include "framework/data_manager.h"
#include "framework/resources/res_kinds.h"
#include "framework/resources/res_mgr.h"
#include "platform/assets/package_builder.h"
#include "platform/scene/destruction.h"
#include "platform/scene/template.h"

using namespace engine;
using namespace QuillFramework;

namespace {

// Index 1234 gives items/group12/item1234, so a group holds at most 100 items.
std::string PathOf(int index) { return fmt::format("items/group{}/item{}", index / 100, index); }

double TimeLoading(int count) {
  ResLoader loader;
  // Runs untimed before each round, so that no round starts with the templates of the one before.
  const auto release = [&] {
    loader.ReleaseAll();
    Destruction::FreeBuried();
  };
  const double seconds = bench::Time(release, [&] {
    for (int index = 0; index < count; ++index) {
      if (!loader.Load<Template>(PathOf(index))) throw Error("{} did not load", PathOf(index));
    }
  });
  release();
  return seconds;
}

}  // namespace

BENCH(DistinctResources) {
  PackageBuilder builder;
  for (int index = 0; index < 10'000; ++index) builder.Add(PathOf(index) + ".json", ToBytes("{}"));
  builder.Write(ResMgr::LocalPath(), AssetBundleRes::kManifestPackage);
  DataManager::UseLocalRes = false;
  bench::AtMost("loading 10,000 distinct resources / 1,000",
                TimeLoading(10'000) / TimeLoading(1'000), 15);
}
