// The scene scripts that the game drives. It reaches the others' fields by name.
#include "platform/script/binding.h"
#include "platform/script/routine.h"
#include "rendering/scripts/camera_shake.h"
#include "rendering/scripts/canvas_scripts.h"
#include "rendering/scripts/map_scripts.h"
#include "rendering/scripts/material_animators.h"
#include "rendering/scripts/radar.h"
#include "rendering/scripts/static_holders.h"
#include "rendering/scripts/yi_bi_hua_util.h"

using namespace engine;

SCRIPT_BINDINGS(SceneScripts) {
  api.Class<YiBiHuaUtil>("YiBiHuaUtil")
      .StaticProperty("Instance", YiBiHuaUtil::Instance)
      .Method("DrawInk(paintTex, keyInkTex, noiseTex, x, y, curRadius, alpha, radians, isKeyPoint)",
              &YiBiHuaUtil::DrawInk)
      .Method("GetDrawTexMask(x, y, radians, inkRadius, noiseTex)", &YiBiHuaUtil::GetDrawTexMask)
      .Method("RotateUV(uv, sin, cos)", &YiBiHuaUtil::RotateUV);

  api.Class<BuildingController, SceneComponent>("BuildingController")
      .Field("duration", &BuildingController::duration)
      .Field("originValue", &BuildingController::originValue)
      .Field("targetValue", &BuildingController::targetValue)
      .Field("IsEnd", &BuildingController::IsEnd)
      .Method("SetDefault", &BuildingController::SetDefault)
      .Method("PlayTween", &BuildingController::PlayTween)
      .Method("Tween(mat)", &BuildingController::Tween)
      .Method("WaitTween(mat)", &BuildingController::WaitTween);

  api.Class<ShakeScreenEffect, SceneComponent>("ShakeScreenEffect")
      .Field("duration", &ShakeScreenEffect::duration)
      .Field("shakeMagnitude", &ShakeScreenEffect::shakeMagnitude)
      .Field("interval", &ShakeScreenEffect::interval)
      .Method("ShakeScreen", &ShakeScreenEffect::ShakeScreen);

  api.Class<Radar, SceneComponent>("Radar")
      .Field("vertices", &Radar::vertices)
      .Field("scale", &Radar::scale);

  api.Class<PathNodeEditor, SceneComponent>("PathNodeEditor")
      .Field("preNodeList", &PathNodeEditor::preNodeList);

  api.Class<FontGradient, MeshEffect>("FontGradient")
      .Property("topColor", &FontGradient::topColor, &FontGradient::SetTopColor)
      .Property("bottomColor", &FontGradient::bottomColor, &FontGradient::SetBottomColor);

  api.Class<DragHandler, PointerHandler>("DragHandler")
      .Field("OnBeginDragHandler", &DragHandler::OnBeginDragHandler)
      .Field("OnDragHandler", &DragHandler::OnDragHandler)
      .Field("OnEndDragHandler", &DragHandler::OnEndDragHandler);

  api.Class<DebugMessage, SceneComponent>("DebugMessage")
      .Field("Instance", &DebugMessage::Instance);
  api.StaticClass("CameraInformation").Field("isFrontCamera", &CameraInformation::isFrontCamera);
}
