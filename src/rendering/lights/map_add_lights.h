// Draws the 2D lights in view into a small texture, which the map's shaders sample as
// "_Custom2dLightTexture" (assets/shaders/include/map_lighting.glsl).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "rendering/lights/map_add_lights_volume.h"

class Custom2DLight;

// With blocking, a frame lights one pixel of each block and takes the rest from the frame before.
// The value is the number of frames until every pixel has had its turn.
enum class FrameBlock : int { _Off = 1, _2x2 = 4 };
ENGINE_ENUM(FrameBlock, _Off, _2x2)

struct MapAddLightsSetting {
  ENGINE_RECORD(MapAddLightsSetting)

  bool Enable = true;
  engine::RenderPassEvent renderPassEvent = engine::RenderPassEvent::BeforeRendering;
  // The light texture's size relative to the camera's target.
  float RTScale = 0.5F;
  // The levels of the blur that softens shadows; there is none below 2.
  int blurSampleCount = 1;
  float blurRadius = 1;
  FrameBlock FrameBlocking = FrameBlock::_Off;
  // A light texture narrower than this gets no history textures of its own.
  int ShieldWidth = 200;
};

using HistoryTextures = std::array<std::shared_ptr<engine::RenderTexture>, 2>;

class MapAddLightsPass : public engine::RenderPass {
 public:
  // Further lights in view are left out.
  static constexpr std::size_t kMaxLights = 50;

  // `setting` must outlive the pass.
  MapAddLightsPass(const MapAddLightsSetting& setting, MaterialPtr lightMat,
                   MaterialPtr dualBlurMat, std::shared_ptr<engine::Texture2D> blueNoise);

  void SetUp(engine::TargetId renderTargetHandle) {
    attachmentHandle = std::move(renderTargetHandle);
  }
  void Configure(engine::CommandBuffer& cmd, const engine::TargetDescriptor& cameraTarget) override;
  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);
  void CleanUpFrame(engine::CommandBuffer& cmd) override;

  void SetParam(const engine::Camera& cam, const engine::RenderingData& data);
  void ClearLightParams();
  // Whether the light's bounding box, scaled about the origin by `ratio`, touches the view.
  static bool IsInRect(const engine::Camera& cam, const Custom2DLight& data, float ratio);

  // The feature hands these over for each camera.
  engine::TargetId attachmentHandle;
  // Without them the pass draws as it does with frame blocking off.
  HistoryTextures renderRT;
  int frameCount = 0;
  int rtSwitch = 0;
  int width = 0;
  int height = 0;

 private:
  bool UsesHistory() const;
  void RenderWhole(engine::CommandBuffer& cmd);
  void RenderWithHistory(engine::CommandBuffer& cmd);
  // Fills the arrays and returns the number of slots used.
  int PackLights(const engine::Camera& cam);

  const MapAddLightsSetting& _setting;
  MaterialPtr mat;
  MaterialPtr blurMat;
  std::shared_ptr<engine::Texture2D> _blueNoise;
  StackVolume<MapAddLightsVolume> _mapAddLightsVolume;
  engine::TargetId m_source;
  // The view-projection of the previous run, whichever camera that was for.
  engine::Mat4 _hisMatrixVP{0};
  // The temporary target that the scene's shaders sample until the frame's clean-up.
  std::optional<engine::PropertyId> published_;

  int _castShadowLightCount = 0;
  std::vector<engine::Vec4> posArr, colorArr;
  std::vector<float> rangeArr, smoothnessArr, scaleXArr;
  std::vector<float> useLightMap, useBGLightMap, UseEnvironmentLight, UseShadow;
};

class MapAddLightsRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(MapAddLightsRenderFeature, engine::RendererFeature)

 public:
  bool isRenderMapLights() const { return IsOn(_mapAddLightsVolume); }
  // Gives the history textures back to the pool.
  void ReleaseRTs();
  // Keeps the history textures at this size, and hands them and their size to the pass.
  void FrameBlockConfigure(int width, int height);

  MaterialPtr mat;
  MaterialPtr blurMat;
  std::vector<std::string> camNameList;
  MapAddLightsSetting setting;
  // Stored but not read.
  std::shared_ptr<engine::Texture3D> D2NTex;
  std::shared_ptr<engine::Texture2D> blueNoise;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;
  // Sets the globals that tell the scene's shaders whether this camera is lit, and returns that.
  bool SwitchLighting(const engine::RenderingData& data) const;

  StackVolume<MapAddLightsVolume> _mapAddLightsVolume;
  std::unique_ptr<MapAddLightsPass> _mapAddLightsPass;
  engine::TargetId _targetHandle = "MapLightsHandle";
  HistoryTextures _renderRTs;
  int _frameCount = 0;
  int _rtSwitch = 0;
  int _width = 0;
  int _height = 0;
};
