/*
 * Replaces the running scene by one read from the built-in resources, and searches the running
 * tree. Load leaves a name behind for LoadPending, which passes it to LoadNow. LoadNow first reads
 * everything into a holder outside the scene, so an error there throws before the running objects
 * have been touched.
 */
#include "platform/scene/scene.h"

#include "platform/assets/built_in_resources.h"
#include "platform/base/log.h"
#include "platform/scene/object_reader.h"

namespace engine {
namespace {

// The scene itself has depth 0, so up to 16 bases load and a 17th throws. This is what stops a
// scene that extends itself.
constexpr int kMaxBaseScenes = 16;

std::string currentName;
std::optional<std::string> pendingName;

std::string FileOf(const std::string& name) { return fmt::format("scenes/{}.json", name); }

}  // namespace

const std::string& Scene::name() { return currentName; }

bool Scene::Exists(const std::string& name) { return BuiltIn().ReadFile(FileOf(name)).has_value(); }

void Scene::Load(std::string name) { pendingName = std::move(name); }

void Scene::LoadPending() {
  // The name is taken out first, so a failed load is not tried again, and a Load from a handler
  // during this one stays for the next call.
  if (const auto name = std::exchange(pendingName, std::nullopt)) Guarded([&] { LoadNow(*name); });
}

void Scene::LoadNow(const std::string& name) {
  const SceneObject::Owned holder = SceneObject::CreateDetached("");
  holder->isScene_ = true;
  Read(name, *holder, 0);

  for (SceneObject* object : topObjects()) {
    if (!object->keptAcrossScenes_) object->DestroyNow();
  }
  // Handlers of the old objects still saw the old name; those of the new ones see this.
  currentName = name;

  // The whole scene is in place before the first component hears of it.
  std::vector<SceneComponent*> affected;
  for (SceneObject* object : holder->children()) {
    SceneObject::SceneRoot().Adopt(holder->Disown(*object)).UpdateActiveFlags(affected);
  }
  SceneObject::SendActiveEvents(affected);
}

void Scene::Read(const std::string& name, SceneObject& holder, int depth) {
  const std::optional<Bytes> bytes = BuiltIn().ReadFile(FileOf(name));
  if (!bytes) throw Error("there is no scene \"{}\"", name);
  if (depth > kMaxBaseScenes) throw Error("the scene \"{}\" extends itself", name);

  InPlace(BuiltIn().Locate(FileOf(name)), [&] {
    const Json json = Json::Parse(AsText(*bytes));
    for (const auto& [key, value] : json.members()) {
      if (key != "extends" && key != "objects") throw Error("a scene has no member \"{}\"", key);
    }
    // The base comes first wherever "extends" stands in the file, since this scene's objects may
    // change those of the base.
    if (const Json* base = json.Find("extends")) Read(base->AsString(), holder, depth + 1);
    if (const Json* objects = json.Find("objects")) {
      ObjectReader::ReadSceneObjects(*objects, holder, BuiltIn());
    }
  });
}

std::vector<SceneObject*> Scene::topObjects() { return SceneObject::SceneRoot().children(); }

SceneObject* Scene::Find(std::string_view path) {
  const std::size_t slash = path.find('/');
  SceneObject* found = nullptr;
  SceneObject::SceneRoot().ForEachInTree(Inactive::Skip, [&](SceneObject& object) {
    if (found || object.name() != path.substr(0, slash)) return;
    SceneObject* end = slash == path.npos ? &object : object.Find(path.substr(slash + 1));
    // The path below the first object is followed through inactive objects too, so the end is
    // checked here. If it fails, another object of the first name gets its turn.
    if (end && end->activeInScene()) found = end;
  });
  return found;
}

SceneObject& Scene::Require(std::string_view path) {
  SceneObject* found = Find(path);
  if (!found) throw Error("the scene \"{}\" has no active object \"{}\"", name(), path);
  return *found;
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> found;
  SceneObject::SceneRoot().ForEachInTree(Inactive::Skip, [&](SceneObject& object) {
    if (object.tag() == tag) found.push_back(&object);
  });
  return found;
}

}  // namespace engine
