/*
 * Builds objects from JSON held in memory and checks how references, nested templates, error
 * messages and scene changes come out. AddResource puts a text under a file name, and the loaders
 * then find it by its name without the extension. Probe serves as the component under test because
 * its fields cover a number, an object, a list of components and a template.
 */
#include "platform/assets/built_in_resources.h"
#include "tests/scene/probe.h"

namespace engine {
namespace {

using test::AddResource;
using test::Contains;
using test::ErrorOf;
using test::Probe;

// The paths cover different ways to refer to an object: "Inner/Deep" goes down by names, "#Deep"
// reaches it by its name alone, "." is the object itself and "/" is the root of this template.
constexpr const char* kPair = R"({
  "components": [{"type": "Probe", "number": 1, "other": "Inner/Deep", "friends": ["#Deep", "."]}],
  "children": [{"name": "Inner", "children": [
    {"name": "Deep", "components": [{"type": "Probe", "number": 2, "other": "/"}]}]}]})";

TEST(Template, CopiesPointIntoThemselvesAndOutwardReferencesStay) {
  AddResource("pair.json", kPair);
  const auto pair = BuiltIn().Require<Template>("pair");
  // Loading a template must not wake its probes; only instances raise events.
  EXPECT_EQ(Probe::TakeEvents(), "");

  SceneObject& first = pair->Instantiate();
  SceneObject& outside = SceneObject::Create("outside");
  // The first instance now refers to an object outside its own tree. The copy must keep that
  // reference, while references within the tree must lead to the copy's own objects.
  first.Require("Inner/Deep").RequireComponent<Probe>().other = outside;
  SceneObject& second = first.Instantiate();

  Probe& top = second.RequireComponent<Probe>();
  Probe& deep = second.Require("Inner/Deep").RequireComponent<Probe>();
  EXPECT_EQ(top.other, &deep.object());
  EXPECT_EQ(top.friends, (std::vector<Handle<Probe>>{deep, top}));
  EXPECT_EQ(deep.number, 2);
  EXPECT_EQ(deep.other, &outside);
}

TEST(Template, NestedOneIsChangedWithoutTouchingItsOriginal) {
  AddResource("pair.json", kPair);
  AddResource("outer.json", R"({"children": [
    {"name": "Left", "template": "pair"},
    {"name": "Right", "template": "pair", "position": [4, 5], "children": [
      {"name": "Inner/Deep", "components": [{"type": "Probe", "number": 9, "friends": ["Left"]}]}]}]})");
  // The child named "Inner/Deep" under Right is a path to an object the nested template already
  // has, so that object is changed and none is added. Its new friend "Left" is looked up in the
  // outer template, but the inherited "/" still means Right, the root of the nested one.
  SceneObject& outer = BuiltIn().Require<Template>("outer")->Instantiate();

  const Probe& changed = outer.Require("Right/Inner/Deep").RequireComponent<Probe>();
  EXPECT_EQ(changed.number, 9);
  EXPECT_EQ(changed.other, &outer.Require("Right"));
  EXPECT_EQ(&changed.friends.at(0)->object(), &outer.Require("Left"));
  // A position of two numbers leaves z at 0, and neither Inner nor Deep adds an offset of its own.
  EXPECT_EQ(changed.transform().position(), Vec3(4, 5, 0));
  EXPECT_EQ(outer.Require("Left/Inner/Deep").RequireComponent<Probe>().number, 2);
}

TEST(Template, ErrorNamesTheFileAndThePlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"components": [{"type": "Probe", "other": "Gone"}]})",
       R"(Probe: other: there is no object "Gone")"},
      {R"({"children": [{"name": "A", "components": [{"type": "Probe", "friends": [".."]}]}]})",
       R"(object "bad/A": Probe: friends: item 0: ".." has no Probe)"},
      {R"({"components": [{"type": "Probe", "numbre": 1}]})", R"(Probe has no field "numbre")"},
      {R"({"components": [{"type": "Probe", "spawn": "nowhere"}]})", R"(no Template "nowhere")"},
      {R"({"components": [{"type": "Template"}]})", "Template is not a SceneComponent"},
      {R"({"children": [{"name": "A", "layer": 32}]})", R"(object "A": layer: there is no layer)"},
      {R"({"template": "bad"})", "refers to itself"},
      {R"({"name": )", "line 1"}};
  // Each round replaces the same file, so Load has to read the new text each time. In the second
  // case ".." does find the parent, but the entry is refused because that object has no Probe.
  for (const auto& [text, complaint] : cases) {
    AddResource("bad.json", text);
    const std::string error = ErrorOf([] { BuiltIn().Load<Template>("bad"); });
    EXPECT_TRUE(Contains(error, "bad.json: "));
    EXPECT_TRUE(Contains(error, complaint));
  }
}

TEST(Scene, LoadReplacesAllButKeptObjectsAndABadFileReplacesNothing) {
  AddResource("scenes/Base.json",
              R"({"objects": [{"name": "a", "components": [{"type": "Probe"}]}]})");
  // The entry "a" is merged into the one from Base: a single Create is logged for it further down.
  // Its reference to "b" points forward, to an object that comes later in the list.
  AddResource("scenes/Next.json", R"({"extends": "Base", "objects": [
    {"name": "a", "components": [{"type": "Probe", "other": "b"}]}, {"name": "b"}]})");
  AddResource("scenes/Bad.json", R"({"objects": [{"colour": 1}]})");
  Probe::Make("old").SetEnabled(false);
  const Handle<SceneObject> kept = SceneObject::Create("kept");
  kept->KeepAcrossScenes();
  Probe::TakeEvents();

  // The faulty scene fails before anything is removed, which is why old.Destroy first appears when
  // Next is loaded.
  EXPECT_TRUE(Contains(ErrorOf([] { Scene::LoadNow("Bad"); }), "Bad.json"));
  Scene::Load("Next");
  EXPECT_EQ(Probe::TakeEvents(), "");
  test::RunFrames();
  // Load waits for the frame, and the new probe has no Start or Update in it yet. The old probe
  // was disabled beforehand, so it gets Destroy without another Disable.
  EXPECT_EQ(Probe::TakeEvents(), "old.Destroy a.Create a.Enable");
  EXPECT_EQ(Scene::FindComponent<Probe>()->other, Scene::Find("b"));
  EXPECT_EQ(Scene::name(), "Next");
  EXPECT_TRUE(kept);
}

}  // namespace
}  // namespace engine
