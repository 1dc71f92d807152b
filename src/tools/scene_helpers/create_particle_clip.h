// Builds a clip that fades every particle renderer below its object.
#pragma once

#include <memory>
#include <string>

#include "platform/animation/clip.h"
#include "platform/scene/scene_object.h"

namespace DefaultNamespace::EditorMain {

class CreateParticleClip : public engine::SceneComponent {
  ENGINE_CLASS(CreateParticleClip, engine::SceneComponent)

 public:
  // The clip is to be played on this object. Inactive objects and all below them are left out.
  std::shared_ptr<engine::Clip> CreateLip();
  // Adds the curves for the object at the path `childName` below `root`, and for those below it.
  void AnalyseChildNode(const engine::SceneObject& root, const std::string& childName,
                        engine::Clip& clip) const;

  float BeginValue = 0;
  float EndValue = 0;
  // Seconds.
  float Duration = 0;
  // The author's note of where the clip belongs; the operations do not read them.
  std::string Folder = "res/timeline/map115";
  std::string ClipName;
};

}  // namespace DefaultNamespace::EditorMain
