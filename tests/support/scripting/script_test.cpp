#include "tests/support/scripting/script_test.h"

#include "host/main.h"
#include "tests/support/csharp/compile_csharp.h"

namespace test {

using namespace engine;

namespace {

constexpr std::string_view kHelpers = R"(
    static readonly List<string> noted = new List<string>();
    public static void Note(object value) {
      lock (noted) noted.Add(FormattableString.Invariant($"{value}"));
    }
    static string TakeNotes() {
      lock (noted) {
        string all = string.Join(" ", noted);
        noted.Clear();
        return all;
      }
    }
    public static string Try(Action action) {
      try { action(); } catch (Exception e) { return e.GetType().Name + ": " + e.Message; }
      return "nothing";
    }
    public static void Collect() { GC.Collect(); GC.WaitForPendingFinalizers(); })";

}  // namespace

void ScriptTest::Load(std::string_view members, std::string_view classes) {
  const Assembly assembly = CompileCSharp(
      fmt::format("public static partial class Game {{ {} }} {}\npartial class Game {{ {} }}",
                  members, classes, kHelpers));
  // Inactive, so that it does not take the start-up road.
  SceneObject& host = SceneObject::Create("Main");
  host.SetActive(false);
  Main& main = host.AddComponent<Main>();
  main.CreateDomain();
  domain_ = main.appdomain;
  domain_->LoadAssembly(assembly.code, assembly.symbols);
  main.InitializeHotrun();
  host.DestroyNow();
}

ScriptMethod ScriptTest::Require(std::string_view method, int argumentCount) {
  if (!domain_) throw Error("Load comes first");
  const ScriptMethod found = domain_->FindType("Game")->FindStaticMethod(method, argumentCount);
  if (!found) throw Error("Game has no method {} of {} parameters", method, argumentCount);
  return found;
}

}  // namespace test
