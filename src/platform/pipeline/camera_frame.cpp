/*
 * Draws one camera of a stack from start to end: it publishes the view and lights, lets the
 * features fill a pass queue, clears, and then runs the queued passes in between the opaque
 * geometry, the transparent geometry and the colour grading. A single cursor moves through the
 * queue, so a pass runs once, at the first point that its event allows. The volumes are blended at
 * the start because the grading at the end reads the result.
 */
#include "platform/pipeline/camera_frame.h"

#include <functional>

#include "platform/base/log.h"
#include "platform/gfx/device.h"
#include "platform/pipeline/color_lookup.h"
#include "platform/pipeline/light.h"
#include "platform/pipeline/visible_items.h"
#include "platform/pipeline/volume.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

// Ends the camera however its scope is left, which gives back the temporary targets still held.
struct CameraScope {
  explicit CameraScope(std::shared_ptr<RenderTexture> target) {
    Device::BeginCamera(std::move(target));
  }
  // A copy would end the same camera twice.
  CameraScope(const CameraScope&) = delete;
  CameraScope& operator=(const CameraScope&) = delete;
  ~CameraScope() { Device::EndCamera(); }
};

class CameraFrame {
 public:
  CameraFrame(const CameraJob& job, Batcher& batcher)
      : job_(job),
        data_{job.camera, job.target->descriptor()},
        visible_(job.camera, batcher),
        context_(visible_) {}

  void Draw() {
    const CameraScope scope(job_.target);
    VolumeStack::Blend(job_.camera.volumeLayers);
    PublishCamera();
    // Has to come before the set-up step, which visits only the passes already in the queue.
    AskFeatures();
    Clear();
    ForEachPass("Set up",
                [&](RenderPass& pass, CommandBuffer& cmd) { pass.SetUpCamera(cmd, data_); });

    // Passes at AfterOpaques itself are held back here and run after the opaque geometry. The
    // later limits work in the same way.
    RunPassesBefore(RenderPassEvent::AfterOpaques);
    DrawGeometry(DrawOrder::Opaque, QueueRange::Opaque());
    RunPassesBefore(RenderPassEvent::AfterTransparents);
    DrawGeometry(DrawOrder::Transparent, QueueRange::Transparent());
    RunPassesBefore(RenderPassEvent::AfterPostProcessing);
    PostProcess();
    // Without a limit, everything still waiting runs, including the passes at AfterPostProcessing.
    RunPassesBefore(std::nullopt);

    CleanUp();
  }

 private:
  void PublishCamera() const {
    const Camera& camera = job_.camera;
    PublishView(camera.worldToCamera(), camera.projection(), job_.target->size());
    ShaderGlobals::Set("_CameraPosition", camera.transform().position());
    ShaderGlobals::Set("_CameraPlanes", Vec4(camera.nearPlane, camera.farPlane,
                                             camera.orthographic ? 1 : 0, camera.orthographicSize));
    Light::PublishAll(camera.layers);
  }

  void AskFeatures() {
    // Without renderer data the queue stays empty, and the camera draws just its geometry and
    // grading.
    if (!job_.rendererData) return;
    for (const auto& feature : job_.rendererData->features) {
      if (feature) Guarded([&] { feature->Contribute(queue_, data_); });
    }
  }

  void Clear() {
    const Camera& camera = job_.camera;
    if (camera.clear == CameraClear::Nothing) return;
    // Colour is cleared only by the first camera of a stack. A later one with Background keeps the
    // picture below it and clears depth alone.
    const bool clearsColor = job_.firstOfStack && camera.clear == CameraClear::Background;
    const auto cmd = CommandBuffer::Take("Clear");
    cmd->Clear(clearsColor ? std::optional(camera.background) : std::nullopt, true);
    context_.Submit(*cmd);
  }

  // Stops at the first pass whose event is not before `limit`, so it relies on the queue being
  // ordered by event. `next_` keeps its place between calls.
  void RunPassesBefore(std::optional<RenderPassEvent> limit) {
    const auto passes = queue_.passes();
    for (; next_ < passes.size() && (!limit || passes[next_]->event() < *limit); ++next_) {
      Guarded([&] { passes[next_]->Run(context_, data_); });
    }
  }

  void DrawGeometry(DrawOrder order, QueueRange queues) {
    context_.DrawRenderers({.tags = {kUnlitTag, kLitTag, kFlatTag}, .order = order}, {queues});
  }

  void PostProcess() {
    const auto lookup = VolumeStack::Get<ColorLookup>();
    // The camera must ask for post-processing and the blended lookup must have a table and a
    // contribution above zero, otherwise the extra blit is spared.
    if (!job_.camera.postProcessing || !lookup->IsActive()) return;
    const auto cmd = CommandBuffer::Take("Post-processing");
    lookup->Apply(*cmd);
    context_.Submit(*cmd);
  }

  // Each step visits all passes before the next step begins. The stack is finished once, by its
  // last camera, since earlier cameras still have others to follow.
  void CleanUp() {
    ForEachPass("Clean up", &RenderPass::CleanUpFrame);
    ForEachPass("Clean up", &RenderPass::CleanUpCamera);
    if (job_.lastOfStack) ForEachPass("Finish", &RenderPass::FinishCameraStack);
  }

  // `step` may be a lambda or a pointer to a member function; std::invoke takes both. The passes
  // record into one shared buffer, which is submitted only if it holds something.
  template <class Step>
  void ForEachPass(std::string_view bufferName, Step step) {
    const auto cmd = CommandBuffer::Take(bufferName);
    for (RenderPass* pass : queue_.passes()) Guarded([&] { std::invoke(step, *pass, *cmd); });
    if (!cmd->commands().empty()) context_.Submit(*cmd);
  }

  // Kept by reference, so the job must outlive the frame. DrawCamera ensures this by finishing the
  // frame within the call.
  const CameraJob& job_;
  RenderingData data_;
  VisibleItems visible_;
  RenderContext context_;
  PassQueue queue_;
  // The first pass that has not run yet.
  std::size_t next_ = 0;
};

}  // namespace

void DrawCamera(const CameraJob& job, Batcher& batcher) { CameraFrame(job, batcher).Draw(); }

void PublishView(const Mat4& view, const Mat4& projection, Vec2 targetSize) {
  ShaderGlobals::Set("_ViewMatrix", view);
  ShaderGlobals::Set("_ProjectionMatrix", projection);
  ShaderGlobals::Set("_CameraViewProjection", projection * view);
  ShaderGlobals::Set("_CameraInverseViewProjection", Inverse(projection * view));
  // The reciprocals spare shaders a division: 800 x 500 is published as (800, 500, 0.00125,
  // 0.002).
  ShaderGlobals::Set("_TargetSize", Vec4(targetSize, 1.0F / targetSize));
  ShaderGlobals::Set("_Seconds", static_cast<float>(Clock::time()));
}

}  // namespace engine
