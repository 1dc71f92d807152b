/*
 * Blits rain over the picture of one camera and, separately, animates a grid of splashes.
 * WeatherRenderFeature builds the pass in Create and queues it when the volume is on and the
 * camera's name matches. Rain sizes its arrays in OnStart; OnUpdate then walks the cells, and
 * AdvanceCell calls Respawn when a new splash begins.
 */
#include "rendering/weather/rain.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/scene/clock.h"
#include "platform/scene/random.h"

using namespace engine;

namespace {

// One of `steps` evenly spaced values from 0 to just below 1.
float RandomFraction(int steps) {
  return static_cast<float>(Random::Range(0, steps)) / static_cast<float>(steps);
}

}  // namespace

ENGINE_DESCRIBE(RainScreenVolume) { ENGINE_FIELDS(Enable); }

void RainScreenPass::Execute(RenderContext& context, const RenderingData& data) {
  if (mat) SubmitRender(*this, "RainScreenRenderPass", context, data);
}

void RainScreenPass::Render(CommandBuffer& cmd, const RenderingData& data) {
  // Execute has already turned away a null material, so it is dereferenced unchecked.
  BlitThrough(cmd, data, *mat,
              {.name = "RainScreenTempRT",
               .format = Format::DefaultHdr,
               .filter = Filter::Point,
               .divisor = 2,
               .depthBits = 24});
}

ENGINE_DESCRIBE(WeatherRenderFeature) { ENGINE_FIELDS(evt, rainMat, renderCamera); }

void WeatherRenderFeature::Create() {
  _rainScreenPass = std::make_unique<RainScreenPass>(evt, rainMat);
}

void WeatherRenderFeature::AddPasses(PassQueue& queue, const RenderingData& data) {
  if (IsOn(_rainScreenVolume) && data.cameraName() == renderCamera) queue.Enqueue(*_rainScreenPass);
}

ENGINE_DESCRIBE(RainScreenRenderFeature) {}

ENGINE_DESCRIBE(Rain) {
  ENGINE_FIELDS(mat, baseTile, tile, cellNum, tileOffset, tilePosOffset, start);
}

void Rain::OnStart() {
  // Widened before multiplying, since the square overflows an int from a cellNum of 46341.
  const auto cells = static_cast<std::size_t>(std::int64_t{cellNum} * cellNum);
  _timer = 0;
  _alphaArr.assign(cells, 0);
  // Starting at 1 lets a cell respawn right away instead of after a full second.
  _intervalArr.assign(cells, 1);
  _lifeArr.assign(cells, static_cast<float>(tile));
  _noiseArr.resize(cells);
  for (float& noise : _noiseArr) noise = RandomFraction(100);
}

void Rain::OnUpdate() {
  // AdvanceCell takes a remainder by baseTile, which must not be 0.
  if (!mat || baseTile < 1) return;
  std::vector<float> tiles(_noiseArr.size());
  for (std::size_t cell = 0; cell < tiles.size(); ++cell) {
    tiles[cell] = static_cast<float>(AdvanceCell(cell));
  }
  mat->Set("_TileArr", std::move(tiles));
  mat->Set("_AlphaArr", _alphaArr);
  _timer += Clock::deltaTime();
}

int Rain::AdvanceCell(std::size_t cell) {
  _intervalArr[cell] += Clock::deltaTime();
  const float angle = _timer + _noiseArr[cell] * tileOffset;
  // With a life of 30 and an angle of 0.62 this is 0.581 * 30, so frame 17; at 16 frames a splash
  // that is frame 1 of the second one.
  const int frame = TruncateToInt(std::sin(angle) * _lifeArr[cell]);
  const int frameOfSplash = frame % baseTile;
  // Frame 1 can last several updates. The first of them resets the interval, which keeps the
  // others from respawning the cell again.
  if (frameOfSplash == 1 && _intervalArr[cell] > 1) Respawn(cell);
  // Only in the sine's first quarter do the frames run forwards from zero.
  const bool runsForwards = std::cos(angle) >= 0 && std::sin(angle) >= 0;
  // Must follow the respawn, so that hiding wins when the frames run backwards through 1.
  if (!runsForwards || frameOfSplash == baseTile - 1) _alphaArr[cell] = 0;
  return frame;
}

void Rain::Respawn(std::size_t cell) {
  _intervalArr[cell] = 0;
  // At a tilePosOffset of 0.3, the fractions 0.31 to 0.99 show the splash and the rest hide it.
  _alphaArr[cell] = RandomFraction(100) > tilePosOffset ? 1 : 0;
  _lifeArr[cell] = static_cast<float>(tile) * (RandomFraction(1000) > 0.5F ? 2.0F : 3.0F);
}
