/*
 * Builds object trees from JSON in two passes. The first creates or claims objects, sets their own
 * members and attaches components, but merely queues each component with its JSON in pending_.
 * ReadPendingFields then fills the components in, and as the objects exist by then, a reference
 * may point forwards as well as back. The queue points into the caller's JSON, so both entry
 * points run both passes before they return.
 */
#include "platform/scene/object_reader.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/scene/template.h"

namespace engine {
namespace {

// Takes the first of `candidates` that fits off the list, so that each is changed only once.
template <class T, class Fits>
T* Claim(std::vector<T*>& candidates, Fits fits) {
  const auto found = std::find_if(candidates.begin(), candidates.end(), fits);
  if (found == candidates.end()) return nullptr;
  T* claimed = *found;
  candidates.erase(found);
  return claimed;
}

// Short keys stand for the transform's local values, so "rotation" sets localAngles. ReadObject
// goes on to the object's own fields when this gives null.
const FieldInfo* PoseField(std::string_view key) {
  const char* name = key == "position"   ? "localPosition"
                     : key == "rotation" ? "localAngles"
                     : key == "scale"    ? "localScale"
                                         : "";
  return Transform::StaticType().FindField(name);
}

// Looks at the whole tree, inactive objects included, and does not stop at the first match,
// because a second one makes the reference ambiguous and has to throw.
SceneObject* FindUnique(const SceneObject& root, std::string_view name) {
  SceneObject* found = nullptr;
  root.ForEachInTree(Inactive::Include, [&](SceneObject& object) {
    if (object.name() != name) return;
    if (found) throw Error("more than one object is named \"{}\"", name);
    found = &object;
  });
  return found;
}

}  // namespace

std::unique_ptr<SceneObject> ObjectReader::ReadTemplate(const Json& json,
                                                        const std::string& defaultName,
                                                        AssetSource& source) {
  ObjectReader reader(source);
  std::unique_ptr<SceneObject> root = reader.NewObject(json);
  const Json* name = json.Find("name");
  root->SetName(name ? name->AsString() : defaultName);
  reader.ReadObject(json, *root);
  reader.ReadPendingFields(*root);
  return root;
}

void ObjectReader::ReadSceneObjects(const Json& objects, SceneObject& holder, AssetSource& source) {
  ObjectReader reader(source);
  reader.ReadChildren(objects, holder);
  reader.ReadPendingFields(holder);
}

std::unique_ptr<SceneObject> ObjectReader::NewObject(const Json& json) {
  const Json* nested = json.Find("template");
  // The template is shared, so the entry's changes are made to a clone of its tree.
  return nested ? Require<Template>(nested->AsString())->root().Clone()
                : SceneObject::CreateDetached("");
}

void ObjectReader::ReadObject(const Json& json, SceneObject& object) {
  for (const auto& [key, value] : json.members()) {
    if (key == "name" || key == "template") continue;
    if (key == "children") {
      ReadChildren(value, object);
    } else if (key == "components") {
      ReadComponents(value, object);
    } else if (const FieldInfo* pose = PoseField(key)) {
      pose->Read(object.transform(), value);
    } else if (const FieldInfo* field = object.Type().FindField(key)) {
      field->Read(object, value);
    } else {
      throw Error("an object has no member \"{}\"", key);
    }
  }
}

void ObjectReader::ReadChildren(const Json& children, SceneObject& parent) {
  // The list is taken before the first entry is read, so entries match what was there before and
  // not each other. With one inherited "Lamp", two entries of that name change the first and
  // create a second.
  std::vector<SceneObject*> inherited = parent.children();
  for (const Json& json : children.items()) {
    const Json* given = json.Find("name");
    const std::string name = given ? given->AsString() : "";
    InPlace(fmt::format("object \"{}\"", name), [&] {
      // A name with a slash leads to a deeper object that must exist. It is not claimed, so
      // several entries may change the same one.
      SceneObject* child =
          name.find('/') != name.npos
              ? &parent.Require(name)
              : Claim(inherited, [&](const SceneObject* other) { return other->name() == name; });
      if (child && json.Find("template")) throw Error("an inherited object cannot be replaced");
      if (!child) {
        child = &parent.Adopt(NewObject(json));
        if (given) child->SetName(name);
      }
      ReadObject(json, *child);
    });
  }
}

void ObjectReader::ReadComponents(const Json& components, SceneObject& object) {
  std::vector<SceneComponent*> inherited = object.components();
  for (const Json& json : components.items()) {
    const TypeInfo& type =
        TypeInfo::Require(json.At("type").AsString(), SceneComponent::StaticType());
    // The type must be the very same, not a derived one. With two inherited components of a type,
    // two entries change them in turn and a third attaches another.
    SceneComponent* component =
        Claim(inherited, [&](const SceneComponent* other) { return &other->Type() == &type; });
    pending_.push_back({component ? component : &object.Attach(type), &json});
  }
}

void ObjectReader::ReadPendingFields(SceneObject& root) {
  root_ = &root;
  for (const PendingFields& pending : pending_) {
    current_ = &pending.component->object();
    const TypeInfo& type = pending.component->Type();
    InPlace(fmt::format("object \"{}\": {}", current_->path(), type.name()),
            [&] { type.Read(*pending.component, *pending.fields, *this, "type"); });
  }
}

Object& ObjectReader::ResolveHandle(const std::string& reference, const TypeInfo& type) const {
  SceneObject* object = FindObject(reference);
  if (!object) throw Error("there is no object \"{}\"", reference);
  if (object->Type().IsA(type)) return *object;
  SceneComponent* component = object->GetComponent(type);
  if (!component) throw Error("\"{}\" has no {}", reference, type.name());
  return *component;
}

// For "../#Door/Handle" the walk starts at the current object, goes to its parent, finds the one
// "Door" anywhere in that tree and then its child "Handle". Without the leading dot it starts at
// the root.
SceneObject* ObjectReader::FindObject(std::string_view reference) const {
  SceneObject* object = reference.starts_with('.') ? current_ : root_;
  for (const std::string& step : Split(reference, '/')) {
    if (!object) break;
    if (step.empty() || step == ".") continue;
    object = step == ".."            ? object->parent()
             : step.starts_with('#') ? FindUnique(*object, std::string_view(step).substr(1))
                                     : object->Find(step);
  }
  // The holder of a scene's objects is no object itself, so a path that ends there finds nothing.
  return object && object->isScene_ ? nullptr : object;
}

}  // namespace engine
