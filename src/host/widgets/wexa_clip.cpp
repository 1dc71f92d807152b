#include "host/widgets/wexa_clip.h"

#include <algorithm>
#include <cmath>

#include "platform/base/describe.h"
#include "platform/gfx/material.h"
#include "platform/ui/panel.h"

using namespace engine;

ENGINE_DESCRIBE(WexaClip) { ENGINE_FIELDS(uiWidget, camera, uiRoot); }

void WexaClip::OnStart() {
  if (!uiWidget) return Log("uiWidget is null");
  _list.clear();
  FindChild(object());
  WexaCliping();
}

void WexaClip::FindChild(SceneObject& child) {
  for (SceneObject* below : child.children()) {
    FindChild(*below);
    Renderer* renderer = below->GetComponent<Renderer>();
    if (renderer && std::find(_list.begin(), _list.end(), renderer) == _list.end())
      _list.push_back(renderer);
  }
}

void WexaClip::WexaCliping() {
  const Panel* panel = uiWidget->object().GetComponentAbove<Panel>();
  if (!panel) throw Error("\"{}\" is in no panel", uiWidget->object().path());
  const Transform& place = panel->transform();
  const auto toWorld = [&](Vec2 point) {
    const Vec3 inParent = place.localPosition() + Vec3(point, 0);
    return place.parent() ? place.parent()->ToWorld(inParent) : inParent;
  };
  const Rect region = panel->rect();
  const Vec3 centre = toWorld(region.center());
  const Vec3 leftTop = toWorld({region.x, region.max().y});
  Log("worldPos {}", ToString(place.position()));
  Log("leftTopWorld {}", ToString(leftTop));

  const Vec4 range(centre.x, centre.y, std::abs(leftTop.x - toWorld(region.max()).x),
                   std::abs(leftTop.y - toWorld(region.min()).y));
  for (const Handle<Renderer>& renderer : _list)
    if (renderer) renderer->material()->Set("_ClipRange", range);
}

void WexaClip::SetClipping(int index, Vec4 cr, Vec2 soft, float angle) {
  if (index != 0 && index != 1) return;
  constexpr float kHardEdge = 1000;
  const float radians = -angle * 0.017453292F;
  const Vec4 range(-cr.x / cr.z, -cr.y / cr.w, 1 / cr.z, 1 / cr.w);
  const Vec4 args(soft.x > 0 ? cr.z / soft.x : kHardEdge, soft.y > 0 ? cr.w / soft.y : kHardEdge,
                  std::sin(radians), std::cos(radians));
  for (const Handle<Renderer>& renderer : _list) {
    if (!renderer) continue;
    Log(renderer->object().name());
    renderer->material()->Set(fmt::format("_ClipRange{}", index), range);
    renderer->material()->Set(fmt::format("_ClipArgs{}", index), args);
  }
}
