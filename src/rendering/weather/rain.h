// Rain, in two independent pieces: water running down the screen, and splashes on the ground.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rendering/common/full_screen.h"

class RainScreenVolume : public engine::VolumeComponent {
  ENGINE_CLASS(RainScreenVolume, engine::VolumeComponent)

 public:
  bool IsActive() const override { return *Enable; }

  engine::BoolParameter Enable{this, false};
};

class RainScreenPass : public engine::RenderPass {
 public:
  RainScreenPass(engine::RenderPassEvent evt, MaterialPtr rainMat)
      : RenderPass(evt), mat(std::move(rainMat)) {}

  void Execute(engine::RenderContext& context, const engine::RenderingData& data) override;
  void Render(engine::CommandBuffer& cmd, const engine::RenderingData& data);

 private:
  MaterialPtr mat;
};

class WeatherRenderFeature : public engine::RendererFeature {
  ENGINE_CLASS(WeatherRenderFeature, engine::RendererFeature)

 public:
  engine::RenderPassEvent evt{};
  MaterialPtr rainMat;
  // The name of the one camera that gets the rain.
  std::string renderCamera;

 private:
  void Create() override;
  void AddPasses(engine::PassQueue& queue, const engine::RenderingData& data) override;

  StackVolume<RainScreenVolume> _rainScreenVolume;
  std::unique_ptr<RainScreenPass> _rainScreenPass;
};

// Not a feature, despite its name, and it does nothing; scene files may still name it.
class RainScreenRenderFeature : public engine::SceneComponent {
  ENGINE_CLASS(RainScreenRenderFeature, engine::SceneComponent)
};

// Animates a material whose texture space is a grid of cells with one splash each. Every frame it
// gives each cell a frame of the splash ("_TileArr") and a visibility ("_AlphaArr").
class Rain : public engine::SceneComponent {
  ENGINE_CLASS(Rain, engine::SceneComponent)

 public:
  MaterialPtr mat;
  // The frames of one splash. The animation stands still while this is below 1.
  int baseTile = 16;
  // Frames a second.
  int tile = 15;
  // Cells per side. Read once, at the start.
  int cellNum = 10;
  // How far the cells are out of step, from 0 to 20.
  float tileOffset = 0;
  // The chance, from 0 to 1, that a cell skips a splash.
  float tilePosOffset = 0;
  // Stored but not read.
  int start = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  // Returns the cell's frame.
  int AdvanceCell(std::size_t cell);
  void Respawn(std::size_t cell);

  float _timer = 0;
  std::vector<float> _noiseArr;
  std::vector<float> _alphaArr;
  // Seconds since the cell last respawned.
  std::vector<float> _intervalArr;
  std::vector<float> _lifeArr;
};
