/*
 * In each frame, one component draws red lines to itself from the nodes in its list, skipping
 * empty handles, and the other copies a UI root's local scale onto its own transform.
 */
#include "rendering/scripts/map_scripts.h"

#include "platform/base/describe.h"
#include "platform/ui/debug_draw.h"

using namespace engine;

ENGINE_DESCRIBE(PathNodeEditor) { ENGINE_FIELDS(preNodeList); }

void PathNodeEditor::OnUpdate() {
  if (!Gizmos::shown()) return;
  for (const Handle<SceneObject>& node : preNodeList) {
    if (node) Gizmos::Line(node->transform().position(), transform().position(), {1, 0, 0, 1});
  }
}

ENGINE_DESCRIBE(UpdateMapMainScale) { ENGINE_FIELDS(uiRoot); }

void UpdateMapMainScale::OnUpdate() {
  if (uiRoot) transform().SetLocalScale(uiRoot->transform().localScale());
}
