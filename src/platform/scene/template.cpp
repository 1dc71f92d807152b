/*
 * Reads a JSON asset into a tree of objects and keeps it until the asset is destroyed or
 * destructed, whichever comes first.
 */
#include "platform/scene/template.h"

#include "platform/base/describe.h"
#include "platform/base/files.h"
#include "platform/scene/destruction.h"
#include "platform/scene/object_reader.h"

namespace engine {

ENGINE_DESCRIBE(Template) {}

static const AssetImporter kImporter(".json", Template::StaticType(), [](const AssetFile& file) {
  return std::make_shared<Template>(file);
});

Template::Template(const AssetFile& file)
    : root_(ObjectReader::ReadTemplate(file.json, FileNameOf(file.path), file.context.source())) {}

Template::~Template() { Template::OnDestroyed(); }

SceneObject& Template::root() const {
  // The root can be destroyed through the reference returned here, while root_ still holds it.
  if (!root_ || !root_->alive()) throw Error("the template \"{}\" has been destroyed", name);
  return *root_;
}

void Template::OnDestroyed() {
  // The destructor calls this again after an earlier destruction, and then finds nothing left.
  if (!root_) return;
  root_->DestroyNow();
  Destruction::Bury(std::move(root_));
}

}  // namespace engine
