/*
 * Draws a frame in a fixed order: the screen is cleared if no camera will cover it, each base
 * camera is drawn with its stack, and the overlays follow. The asset, the overlay signal and the
 * batcher live in one process-wide state. A render scale other than 1 sends a stack through a
 * pooled target that is then stretched over the screen, while cameras with a target of their own
 * skip that detour.
 */
#include "platform/pipeline/render_pipeline.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "platform/base/describe.h"
#include "platform/gfx/device.h"
#include "platform/gfx/target_pool.h"
#include "platform/pipeline/batcher.h"
#include "platform/pipeline/camera_frame.h"
#include "platform/scene/loop.h"
#include "platform/scene/scene_object.h"
#include "platform/system/window.h"

namespace engine {
namespace {

constexpr float kMinRenderScale = 0.1F;
constexpr float kMaxRenderScale = 2;

struct PipelineState {
  std::shared_ptr<PipelineAsset> asset;
  Signal<CommandBuffer&> overlays;
  Batcher batcher;
};

PipelineState& State() {
  // Never destroyed: components may still reach it while the process ends.
  static PipelineState& state = *new PipelineState;
  return state;
}

// The cameras that are drawn by themselves, in their order.
std::vector<Camera*> BaseCameras() {
  const std::vector<Camera*> cameras = Camera::All();
  std::vector<Camera*> bases = cameras;
  std::erase_if(bases, [](const Camera* camera) { return camera->overlay; });
  // A camera in another camera's stack is drawn there, so it is no base even if its overlay flag
  // is off. Listing itself does not remove a camera. The loop reads the untouched copy while it
  // erases from the other.
  for (const Camera* camera : cameras) {
    for (const Handle<Camera>& stacked : camera->stack) {
      if (stacked != camera) std::erase(bases, stacked.get());
    }
  }
  return bases;
}

bool FillsTheScreen(const Camera* camera) {
  return !camera->target && camera->clear == CameraClear::Background;
}

void Copy(TargetId source, TargetId destination) {
  const auto cmd = CommandBuffer::Take("Render scale");
  cmd->Blit(std::move(source), std::move(destination));
  Device::Execute(*cmd);
}

void DrawStack(Camera& base, const std::shared_ptr<RenderTexture>& target) {
  std::vector<Camera*> cameras{&base};
  for (const Handle<Camera>& stacked : base.stack) {
    if (stacked && stacked->running()) cameras.push_back(stacked.get());
  }
  const auto& asset = State().asset;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    Camera& camera = *cameras[i];
    const auto rendererData =
        camera.rendererData || !asset ? camera.rendererData : asset->rendererData;
    // A stacked camera takes its pixel size from the base.
    auto ownTarget = std::exchange(camera.target, std::shared_ptr(base.target));
    // An exception from one camera must not skip the line that gives it back its own target, nor
    // the cameras after it.
    Guarded([&] {
      // The two flags mark the first and the last camera: in a stack of three they are true for
      // index 0 and index 2, and a camera without a stack gets both.
      DrawCamera({camera, target, rendererData, i == 0, i + 1 == cameras.size()}, State().batcher);
    });
    camera.target = std::move(ownTarget);
  }
}

void DrawScaledStack(Camera& base, float scale) {
  const std::shared_ptr<RenderTexture> screen = Device::screen();
  TargetDescriptor descriptor = screen->descriptor();
  // At a scale of 0.7, a screen 1366 pixels wide gives 956.2, which becomes 956.
  descriptor.width = TruncateToInt(screen->size().x * scale);
  descriptor.height = TruncateToInt(screen->size().y * scale);
  descriptor.filter = Filter::Bilinear;
  auto scaled = TargetPool::Take(descriptor);
  // A base that does not clear to its background draws over the picture so far. The pooled target
  // does not hold that picture, so it is copied in first.
  if (!FillsTheScreen(&base)) Copy(screen, scaled);
  DrawStack(base, scaled);
  Copy(scaled, screen);
  TargetPool::Return(std::move(scaled));
}

void ClearScreen() {
  const auto cmd = CommandBuffer::Take("Clear");
  cmd->SetTarget(Device::screen());
  cmd->Clear(Color::Black(), true);
  Device::Execute(*cmd);
}

void DrawOverlays() {
  const auto cmd = CommandBuffer::Take("Overlays");
  State().overlays.Emit(*cmd);
  if (cmd->commands().empty()) return;
  const Vec2 size = Window::size();
  // With an identity view, only z from -1 to 1 lies inside this projection.
  PublishView(Mat4(1), glm::orthoLH_NO(0.0F, size.x, 0.0F, size.y, -1.0F, 1.0F), size);
  Device::BeginCamera(Device::screen());
  Device::Execute(*cmd);
  Device::EndCamera();
}

// The window is tested here because RenderStack throws without one.
const FrameSystem kRendering(Phase::Render, [] {
  if (Window::isOpen()) RenderPipeline::RenderFrame();
});

}  // namespace

ENGINE_DESCRIBE(PipelineAsset) { ENGINE_FIELDS(rendererData, renderScale); }

const std::shared_ptr<PipelineAsset>& RenderPipeline::asset() { return State().asset; }

void RenderPipeline::SetAsset(std::shared_ptr<PipelineAsset> asset) {
  State().asset = std::move(asset);
}

Signal<CommandBuffer&>& RenderPipeline::overlays() { return State().overlays; }

void RenderPipeline::RenderFrame() {
  // Without any base camera none_of is true as well, so an empty scene also clears the screen.
  const std::vector<Camera*> bases = BaseCameras();
  // Otherwise the last frame's picture would show through.
  if (std::none_of(bases.begin(), bases.end(), FillsTheScreen)) ClearScreen();
  for (Camera* base : bases) RenderStack(*base);
  DrawOverlays();
  State().batcher.EndFrame();
}

void RenderPipeline::RenderStack(Camera& base) {
  if (!Window::isOpen()) {
    throw Error("the camera \"{}\" cannot render: no window is open", base.object().name());
  }
  const float scale = asset() ? asset()->renderScale : 1;
  // A scale of exactly 1 draws straight to the screen and saves the extra target and its copies.
  if (base.target || scale == 1) {
    DrawStack(base, std::shared_ptr(base.target ? base.target : Device::screen()));
  } else {
    // A scale of 3 is drawn at 2, and 0 at 0.1, so the target never shrinks to nothing through a
    // scale of zero.
    DrawScaledStack(base, std::clamp(scale, kMinRenderScale, kMaxRenderScale));
  }
}

ENGINE_DESCRIBE(PipelineChoice) { ENGINE_FIELDS(asset); }

void PipelineChoice::OnCreate() { RenderPipeline::SetAsset(asset); }

void PipelineChoice::OnDestroy() {
  // Another choice may have set its own asset in the meantime; that one stays.
  if (RenderPipeline::asset() == asset) RenderPipeline::SetAsset(nullptr);
}

}  // namespace engine
