/*
 * For each camera the feature decides whether it is lit, tells the scene's shaders through
 * globals, and sizes the light texture. The pass then packs the lights in view into arrays on its
 * material, blits, and publishes the result. With frame blocking it alternates between two history
 * textures that the feature owns; otherwise it uses temporary targets and may blur them. AddPasses
 * must set the pass's size and handle before Configure and Render use them. The frame counters
 * live in the feature, so they carry on when Create replaces the pass.
 */
#include "rendering/lights/map_add_lights.h"

#include <algorithm>
#include <utility>

#include "platform/base/describe.h"
#include "platform/gfx/target_pool.h"
#include "platform/scene/transform.h"
#include "rendering/blur/dual_blur.h"
#include "rendering/common/camera_filter.h"
#include "rendering/host_view.h"
#include "rendering/lights/custom_2d_light.h"

using namespace engine;

namespace {

// A light with a `range` of 30 reaches 3 world units.
constexpr float kWorldUnitsPerRange = 0.1F;
const PropertyId kLightTexture = "_Custom2dLightTexture";
const PropertyId kLightingStrength = "_UseCustom2dLighting";
const PropertyId kLightingKeyword = "USE_LIGHTTYPE_2D_0";

}  // namespace

ENGINE_DESCRIBE(MapAddLightsSetting) {
  ENGINE_FIELDS(Enable, renderPassEvent, RTScale, blurSampleCount, blurRadius, FrameBlocking,
                ShieldWidth);
}

MapAddLightsPass::MapAddLightsPass(const MapAddLightsSetting& setting, MaterialPtr lightMat,
                                   MaterialPtr dualBlurMat, std::shared_ptr<Texture2D> blueNoise)
    : RenderPass(setting.renderPassEvent),
      _setting(setting),
      mat(std::move(lightMat)),
      blurMat(std::move(dualBlurMat)),
      _blueNoise(std::move(blueNoise)) {
  // Gives the arrays their full length, on which the indexing in PackLights depends.
  ClearLightParams();
}

void MapAddLightsPass::Configure(CommandBuffer& cmd, const TargetDescriptor&) {
  cmd.TakeTemporary(attachmentHandle.temporary(),
                    {.width = width, .height = height, .filter = Filter::Bilinear});
  DeclareTarget(attachmentHandle);
}

void MapAddLightsPass::Execute(RenderContext& context, const RenderingData& data) {
  if (mat) SubmitRender(*this, "MapAddLightsRenderPass", context, data);
}

void MapAddLightsPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Publishes the matrix of the previous run while storing the present one for the next; the first
  // run publishes the initial `Mat4{0}`.
  cmd.SetGlobal("_HIS_MATRIX_VP", std::exchange(_hisMatrixVP, data.camera.viewProjection()));
  // Has to come before RenderWhole, which chooses whether to blur by the shadow count that
  // PackLights takes here.
  if (IsOn(_mapAddLightsVolume)) SetParam(data.camera, data);
  m_source = data.colorTarget;
  if (UsesHistory()) {
    RenderWithHistory(cmd);
  } else {
    RenderWhole(cmd);
  }
}

void MapAddLightsPass::CleanUpFrame(CommandBuffer& cmd) {
  // Only temporary targets are noted in `published_`; history textures belong to the feature and
  // outlast the frame. The exchanges here and below clear each name, so nothing is released twice,
  // and SetUp supplies the handle again for the next camera.
  if (const std::optional<PropertyId> published = std::exchange(published_, std::nullopt)) {
    cmd.ReleaseTemporary(*published);
  }
  if (!attachmentHandle.isCamera()) {
    cmd.ReleaseTemporary(std::exchange(attachmentHandle, TargetId::Camera()).temporary());
  }
}

bool MapAddLightsPass::UsesHistory() const {
  return _setting.FrameBlocking != FrameBlock::_Off && renderRT[0] && renderRT[1];
}

void MapAddLightsPass::RenderWhole(CommandBuffer& cmd) {
  const PropertyId lit = "MapAddLightsTempRT";
  cmd.TakeTemporary(lit, HdrTarget(width, height));
  cmd.Blit(m_source, lit, *mat);
  // Blurring serves only shadows, so without a shadow-casting light the unblurred target is
  // published as it is. It must then stay allocated until CleanUpFrame.
  if (_castShadowLightCount == 0 || !blurMat || _setting.blurSampleCount <= 1) {
    cmd.Publish(kLightTexture, lit);
    published_ = lit;
    return;
  }

  DualBlurData blur(_setting.blurSampleCount, blurMat);
  blur.blurRadius = _setting.blurRadius;
  blur.w = width;
  blur.h = height;
  const PropertyId scratch = "LightsBlurResultRT";
  cmd.TakeTemporary(scratch, HdrTarget(width, height));
  CommonDualBlur::DualBlur(cmd, blur, lit, scratch, kLightTexture);
  cmd.ReleaseTemporary(scratch);
  cmd.ReleaseTemporary(lit);
  // The two working targets are already released, which leaves the blur's result as the one for
  // CleanUpFrame to release.
  published_ = CommonDualBlur::kResult;
}

void MapAddLightsPass::RenderWithHistory(CommandBuffer& cmd) {
  // When `rtSwitch` is 0, texture 0 is read and texture 1 written; when it is 1, the roles swap.
  // Each run thus reads what the last one wrote and never samples the texture it is drawing into.
  const bool even = rtSwitch % 2 == 0;
  const auto& previous = renderRT[even ? 0 : 1];
  const auto& next = renderRT[even ? 1 : 0];
  cmd.Publish("_HisLightMap", previous);
  cmd.Blit(m_source, next, *mat);
  cmd.Publish(kLightTexture, next);
}

void MapAddLightsPass::SetParam(const Camera& cam, const RenderingData&) {
  mat->Set("addLightsCount", PackLights(cam));
  mat->Set("_AdditionalLightsBufferPos", posArr);
  mat->Set("_AdditionalLightsBufferColor", colorArr);
  mat->Set("_AdditionalLightsBufferRange", rangeArr);
  mat->Set("_AdditionalLightsBufferSmoothness", smoothnessArr);
  mat->Set("_AdditionalLightsBufferScaleX", scaleXArr);
  mat->Set("_AdditionalLightsBufferUseLightMap", useLightMap);
  mat->Set("_AdditionalLightsBufferUseBGLightMap", useBGLightMap);
  mat->Set("_AdditionalLightsBufferUseEnvironmentLight", UseEnvironmentLight);
  mat->Set("_AdditionalLightsBufferUseShadow", UseShadow);

  const MapAddLightsVolume& volume = *_mapAddLightsVolume;
  const Vec2 mapSize = volume.MapSize * HostView::UiScale().x;
  mat->Set("_MapSizeX", mapSize.x);
  mat->Set("_MapSizeY", mapSize.y);
  mat->Set("_AttenThresold", *volume.AttenThresold);
  mat->Set("_AttenSmoothness", *volume.AttenSmoothness);
  mat->Set("_AttenIntensity", *volume.AttenIntensity);
  mat->Set("_AddLightMap", *volume.LightMap);
  mat->Set("_BGLightMap", *volume.BGLightMap);
  mat->Set("_PlayerPos", HostView::PlayerOnScreen());
  mat->Set("_ViewProjectionMatrix", cam.viewProjection());

  if (_blueNoise) {
    // The number of times the noise fits across the target: 960 pixels over a 256-pixel texture
    // give 3.75.
    mat->Set("_BlueNoiseCoords", Vec2(width, height) / _blueNoise->size());
    mat->Set("_BlueNoise", _blueNoise);
  }
  // The index of the last column, 959 for a width of 960; the height is treated alike.
  mat->Set("_Width", width - 1);
  mat->Set("_Height", height - 1);
  mat->Set("_FrameCount", frameCount);
  // Turns on one keyword and the other off. `_OFF` is also chosen when blocking is set but the
  // history textures are missing.
  if (!UsesHistory() || _setting.FrameBlocking == FrameBlock::_2x2) {
    mat->SetKeyword("_OFF", !UsesHistory());
    mat->SetKeyword("_2X2", UsesHistory());
  }
}

void MapAddLightsPass::ClearLightParams() {
  for (auto* vectors : {&posArr, &colorArr}) vectors->assign(kMaxLights, Vec4(0));
  for (auto* floats : {&rangeArr, &smoothnessArr, &scaleXArr, &useLightMap, &useBGLightMap,
                       &UseEnvironmentLight, &UseShadow}) {
    floats->assign(kMaxLights, 0);
  }
}

int MapAddLightsPass::PackLights(const Camera& cam) {
  // Wipes what the camera before left behind: after 12 lights, a view with 3 would otherwise still
  // hold old values in slots 3 to 11.
  ClearLightParams();
  _castShadowLightCount = 0;
  std::size_t slot = 0;
  for (const Handle<Custom2DLight>& light : Custom2DLightModel::Instance().GetLightsData()) {
    if (!light || !IsInRect(cam, *light, 1)) continue;
    posArr[slot] = Vec4(light->transform().position(), 0);
    colorArr[slot] = light->color.ToVec4();
    rangeArr[slot] = light->range;
    smoothnessArr[slot] = light->smoothness;
    scaleXArr[slot] = light->ScaleX;
    useLightMap[slot] = light->useLightMap ? 1 : 0;
    useBGLightMap[slot] = light->useBGLightMap ? 1 : 0;
    UseEnvironmentLight[slot] = light->useEnvironmentLight ? 1 : 0;
    UseShadow[slot] = light->useShadow ? 1 : 0;
    if (light->useShadow) ++_castShadowLightCount;
    // Stops once slot 49 is filled, before an index of 50 could run past the arrays.
    if (++slot == kMaxLights) break;
  }
  return static_cast<int>(slot);
}

bool MapAddLightsPass::IsInRect(const Camera& cam, const Custom2DLight& data, float ratio) {
  const Vec2 centre = data.transform().position() * ratio;
  const float radius = data.range * kWorldUnitsPerRange * ratio;
  // `ScaleX` divides only the width: with a `range` of 30 and a `ScaleX` of 2, the light reaches
  // 1.5 units sideways and 3 up and down.
  const Vec2 reach(radius / data.ScaleX, radius);
  // These two corners bound the view only while the camera is not rotated. A light that just
  // touches the edge counts as in view.
  const Vec2 bottomLeft = cam.ScreenToWorld(Vec3(0));
  const Vec2 topRight = cam.ScreenToWorld(Vec3(cam.pixelSize(), 0));
  return topRight.x >= centre.x - reach.x && topRight.y >= centre.y - reach.y &&
         bottomLeft.x <= centre.x + reach.x && bottomLeft.y <= centre.y + reach.y;
}

ENGINE_DESCRIBE(MapAddLightsRenderFeature) {
  ENGINE_FIELDS(mat, blurMat, camNameList, setting, D2NTex, blueNoise);
}

void MapAddLightsRenderFeature::ReleaseRTs() {
  for (auto& texture : _renderRTs) TargetPool::Return(std::exchange(texture, nullptr));
  // The pass holds its own references, which must go too, or it could draw into textures that the
  // pool has given to someone else.
  if (_mapAddLightsPass) _mapAddLightsPass->renderRT = {};
}

void MapAddLightsRenderFeature::FrameBlockConfigure(int width, int height) {
  const bool fits = _renderRTs[0] && _renderRTs[1] && width == _width && height == _height;
  // A camera narrower than `ShieldWidth` never causes a reallocation. If a 960-pixel camera has
  // already got textures, one of 150 pixels borrows them and draws at 960, because the stored size
  // is handed to the pass below. If there are none, the pass keeps its own size and works without
  // history.
  if (width >= setting.ShieldWidth && !fits) {
    ReleaseRTs();
    for (auto& texture : _renderRTs) texture = TargetPool::Take(HdrTarget(width, height));
    _width = width;
    _height = height;
  }
  if (!_mapAddLightsPass || !_renderRTs[0]) return;
  _mapAddLightsPass->renderRT = _renderRTs;
  _mapAddLightsPass->width = _width;
  _mapAddLightsPass->height = _height;
}

void MapAddLightsRenderFeature::Create() {
  ReleaseRTs();
  // The pass refers to `setting` itself, so most edits reach it at once, but the event, materials
  // and noise are taken over only here.
  _mapAddLightsPass = std::make_unique<MapAddLightsPass>(setting, mat, blurMat, blueNoise);
}

void MapAddLightsRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (!SwitchLighting(data)) return;
  MapAddLightsPass& pass = *_mapAddLightsPass;
  // Truncated but at least 1, so that a tiny scale cannot ask for an empty texture.
  pass.width =
      std::max(TruncateToInt(setting.RTScale * static_cast<float>(data.descriptor.width)), 1);
  pass.height =
      std::max(TruncateToInt(setting.RTScale * static_cast<float>(data.descriptor.height)), 1);
  if (setting.FrameBlocking == FrameBlock::_Off) {
    ReleaseRTs();
  } else {
    FrameBlockConfigure(pass.width, pass.height);
    // `_2x2` makes `frameCount` run 0, 1, 2, 3 and start over. The lower bound keeps a stored
    // value of 0 from causing a division by zero.
    const int cycle = std::max(static_cast<int>(setting.FrameBlocking), 1);
    pass.frameCount = std::exchange(_frameCount, (_frameCount + 1) % cycle);
    // Both counters advance once for each lit camera that is queued with blocking on, not once a
    // frame.
    pass.rtSwitch = std::exchange(_rtSwitch, (_rtSwitch + 1) % 2);
  }
  pass.SetUp(_targetHandle);
  queue.Enqueue(pass);
}

bool MapAddLightsRenderFeature::SwitchLighting(const RenderingData& data) const {
  const MapAddLightsVolume& volume = *_mapAddLightsVolume;
  const bool lit = *volume.LightingIntensity > 0 && setting.Enable &&
                   CameraIsListed(data, camNameList) && isRenderMapLights();
  // Written for unlit cameras as well: globals persist, and the strength left by a lit camera
  // would otherwise apply to this one.
  ShaderGlobals::Set(kLightingStrength, lit ? *volume.LightingIntensity : 0.0F);
  ShaderGlobals::SetKeyword(kLightingKeyword, lit);
  if (lit) {
    ShaderGlobals::Set("_D2NIntensity", *volume.D2NIntensity);
    ShaderGlobals::Set("_AmbientColor2d", *volume.AmbientColor);
  }
  return lit;
}
