/*
 * Walks the tree below its object and gives a new clip one curve for each active particle
 * renderer. CreateLip starts at the direct children, and AnalyseChildNode calls itself with a
 * longer path for each level.
 */
#include "tools/scene_helpers/create_particle_clip.h"

#include "platform/base/describe.h"
#include "platform/pipeline/particle_renderer.h"

namespace DefaultNamespace::EditorMain {

using namespace engine;

ENGINE_DESCRIBE(CreateParticleClip) {
  ENGINE_FIELDS(BeginValue, EndValue, Duration, Folder, ClipName);
}

std::shared_ptr<Clip> CreateParticleClip::CreateLip() {
  auto clip = std::make_shared<Clip>();
  for (const SceneObject* child : object().children())
    AnalyseChildNode(object(), child->name(), *clip);
  return clip;
}

void CreateParticleClip::AnalyseChildNode(const SceneObject& root, const std::string& childName,
                                          Clip& clip) const {
  // Found by the same path that the curve stores, such as "Fire/Smoke".
  const SceneObject& node = root.Require(childName);
  if (!node.activeItself()) return;
  if (node.GetComponent<ParticleRenderer>()) {
    clip.SetCurve({.path = childName,
                   .component = ParticleRenderer::kTypeName,
                   .property = "material._MainAlpha",
                   .keys = {{0, BeginValue}, {Duration, EndValue}}});
  }
  // Also reached when this node has no particle renderer, since one may sit deeper.
  for (const SceneObject* child : node.children())
    AnalyseChildNode(root, childName + "/" + child->name(), clip);
}

}  // namespace DefaultNamespace::EditorMain
