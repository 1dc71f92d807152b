#include "tests/support/scripting/script_test.h"

#include "host/adaptors/callback_tables.h"
#include "host/adaptors/interface_adaptors.h"
#include "host/adaptors/scene_component_adapter.h"
#include "platform/scene/scene_object.h"
#include "platform/script/routine.h"
#include "platform/script/script_json.h"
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

void Register(ScriptDomain& domain) {
  using Handler = SceneComponent*(SceneObject*, const ScriptType&);
  RegisterJsonRedirections(domain);
  domain.RegisterAdaptor(std::make_unique<SceneComponentAdapter>());
  domain.RegisterAdaptor(std::make_unique<Adapt_IMessage>());
  domain.RegisterAdaptor(std::make_unique<IAsyncStateMachineClassInheritanceAdaptor>());
  domain.RegisterAdaptor(std::make_unique<RoutineAdaptor>());
  domain.RegisterValueBinder<Vec3>();
  domain.RegisterValueBinder<Quat>();
  domain.RegisterValueBinder<Vec2>();
  RegisterCallbacks(domain, CallbacksBeforeRedirections());
  RegisterCallbacks(domain, CallbacksAfterRedirections());
  domain.Redirect<Handler>(
      "SceneObject.AddComponent",
      [](SceneObject* object, const ScriptType& type) -> SceneComponent* {
        if (type.interpreted()) return &SceneComponentAdapter::Add(*object, type);
        return &object->AddComponent(type.RequireHostType(SceneComponent::StaticType()));
      });
  domain.Redirect<Handler>(
      "SceneObject.GetComponent",
      [](SceneObject* object, const ScriptType& type) -> SceneComponent* {
        if (type.interpreted()) return SceneComponentAdapter::Find(*object, type);
        return object->GetComponent(type.RequireHostType(SceneComponent::StaticType()));
      });
  domain.RegisterBindings();
}

}  // namespace

void ScriptTest::Load(std::string_view members, std::string_view classes) {
  const Assembly assembly = CompileCSharp(
      fmt::format("public static partial class Game {{ {} }} {}\npartial class Game {{ {} }}",
                  members, classes, kHelpers));
  domain_ = &ScriptDomain::Create();
  domain_->LoadAssembly(assembly.code, assembly.symbols);
  Register(*domain_);
}

ScriptMethod ScriptTest::Require(std::string_view method, int argumentCount) {
  if (!domain_) throw Error("Load comes first");
  const ScriptMethod found = domain_->FindType("Game")->FindStaticMethod(method, argumentCount);
  if (!found) throw Error("Game has no method {} of {} parameters", method, argumentCount);
  return found;
}

}  // namespace test
