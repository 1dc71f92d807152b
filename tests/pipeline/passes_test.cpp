/*
 * Runs hand-made render passes inside real frames and checks when they run, what they draw and
 * what they leave behind. The fixture installs a pipeline asset whose one feature enqueues the
 * passes a test has added, and the tests then read pixels, notes or the log. Event numbers place a
 * pass among the others and relative to the drawing of the scene's geometry.
 */
#include "tests/pipeline/pipeline_test.h"

namespace engine {
namespace {

using test::IsColor;
using testing::ElementsAre;
using Work = std::function<void(RenderContext&, const RenderingData&)>;

class LambdaPass : public RenderPass {
 public:
  LambdaPass(int event, Work work) : RenderPass(RenderPassEvent{event}), work_(std::move(work)) {}
  void Execute(RenderContext& context, const RenderingData& data) override { work_(context, data); }

 private:
  Work work_;
};

// Enqueues its passes by reference and so has to keep them alive while frames run. The list is
// read again for each frame, which lets a test add passes between two frames.
struct ListFeature : RendererFeature {
  void Create() override { ++creations; }
  void AddPasses(PassQueue& queue, const RenderingData&) override {
    for (const auto& pass : passes) queue.Enqueue(*pass);
  }

  std::vector<std::unique_ptr<RenderPass>> passes;
  int creations = 0;
};

class Passes : public PipelineTest {
 protected:
  // Members are initialised before this body runs, so feature already exists here. The pipeline
  // and the test share it.
  Passes() {
    RenderPipeline::SetAsset(std::make_shared<PipelineAsset>());
    RenderPipeline::asset()->rendererData = std::make_shared<RendererData>();
    RenderPipeline::asset()->rendererData->features = {feature};
  }

  void Add(int event, Work work) {
    feature->passes.push_back(std::make_unique<LambdaPass>(event, std::move(work)));
  }

  void AddRecorded(int event, const std::function<void(CommandBuffer&)>& record) {
    // The pass runs long after this call has returned, so it holds a copy of record. A new buffer
    // is recorded each time the pass executes.
    Add(event, [record](RenderContext& context, const RenderingData&) {
      const auto cmd = CommandBuffer::Take("Test");
      record(*cmd);
      context.Submit(*cmd);
    });
  }

  std::shared_ptr<ListFeature> feature = std::make_shared<ListFeature>();
  // Halves the picture and adds _Add.
  std::shared_ptr<Material> stamp = MaterialOf(
      "@fragment\nuniform vec4 _Add;\n"
      "void main() { outColor = vec4(texture(_MainTex, vUv).rgb * 0.5 + _Add.rgb * 0.5, 1.0); }");
};

// Red runs first although it is enqueued last. From black the picture becomes (0.5, 0, 0), then
// green makes it (0.25, 0.5, 0) and blue (0.125, 0.25, 0.5).
TEST_F(Passes, RunByEventAndThenInTheOrderOfEnqueueing) {
  for (const auto& [event, color] : {std::pair(600, kGreen), {600, kBlue}, {550, kRed}}) {
    AddRecorded(event, [this, added = color](CommandBuffer& cmd) {
      stamp->Set("_Add", added);
      cmd.Blit({}, {}, *stamp);
    });
  }
  EXPECT_THAT(Drawn(), IsColor({0.125F, 0.25F, 0.5F, 1}));
}

// Both blits use one material, so the buffer has to keep the value that was set when each was
// recorded. If both drew with the last one, green, the result would be (0, 0.75, 0).
TEST_F(Passes, EachBlitOfABufferDrawsWithTheValueSetBeforeIt) {
  AddRecorded(600, [this](CommandBuffer& cmd) {
    for (const Color& added : {kRed, kGreen}) {
      stamp->Set("_Add", added);
      cmd.Blit({}, {}, *stamp);
    }
  });
  EXPECT_THAT(Drawn(), IsColor({0.25F, 0.5F, 0, 1}));
}

// The clear wipes out what was drawn before it. At 299 both squares come later and stay red; at
// 300 the opaque one is already drawn and lost; at 500 both are.
TEST_F(Passes, GeometryIsDrawnJustBeforeItsEvent) {
  AddSquare(kRed, {-3, 0, 0}).material()->SetQueue(kOpaqueQueue);
  AddSquare(kRed, {3, 0, 0});
  AddRecorded(0, [](CommandBuffer& cmd) { cmd.Clear(kBlue); });
  const struct {
    int event;
    Color opaque, transparent;
  } cases[] = {{299, kRed, kRed}, {300, kBlue, kRed}, {499, kBlue, kRed}, {500, kBlue, kBlue}};
  for (const auto& [event, opaque, transparent] : cases) {
    feature->passes[0]->SetEvent(RenderPassEvent{event});
    EXPECT_THAT(Drawn(-3, 0), IsColor(opaque)) << event;
    EXPECT_THAT(Drawn(3, 0), IsColor(transparent)) << event;
  }
}

TEST_F(Passes, DrawRenderersByTagLayerAndQueue) {
  // This material has just a Mask pass, which the pipeline's own drawing leaves out. The square in
  // layer 2 therefore stays invisible.
  const auto tagged = MaterialOf("@pass Mask\n@fragment\nvoid main() { outColor = vColor; }");
  AddSquare(kRed, {-3, 0, 0}, 1).SetCommonMaterial(tagged);
  AddSquare(kRed, {0, 0, 0}, 2).SetCommonMaterial(tagged);
  AddSquare(kBlue, {3, 0, 0}, 1);
  DrawingSettings drawing{.tags = {"Mask"}};
  FilteringSettings filter{.layers = LayerMask::Of(1)};
  // The settings are captured by reference, so the changes made further down take effect in the
  // next frame.
  Add(600, [&](RenderContext& context, const RenderingData&) {
    context.DrawRenderers(drawing, filter);
  });
  EXPECT_THAT(Drawn(-3, 0), IsColor(kRed));
  EXPECT_THAT(Drawn(0, 0), IsColor(Color::Black()));

  drawing.overrideMaterial = MaterialOf(
      "@pass\n@fragment\nvoid main() { outColor = vec4(1); }\n"
      "@pass\n@fragment\nvoid main() { outColor = vec4(0, 1, 0, 1); }");
  // Passes count from 0, so 1 is the green one. The tag still decides who is drawn: the plain
  // square at x = 3 is in the right layer but keeps its blue.
  drawing.overridePass = 1;
  EXPECT_THAT(Drawn(-3, 0), IsColor(kGreen));
  EXPECT_THAT(Drawn(3, 0), IsColor(kBlue));

  // The tagged material's queue lies outside this range, so nothing is left to draw.
  filter.queues = QueueRange::Transparent();
  EXPECT_THAT(Drawn(-3, 0), IsColor(Color::Black()));
}

// Clears a target of its own, which it never releases, and notes its steps.
class NotingPass : public RenderPass {
 public:
  // Keeps a reference to the notes, which must outlive the pass.
  NotingPass(std::string& notes, char name) : notes_(notes), name_(name) {}

  void SetUpCamera(CommandBuffer&, const RenderingData&) override { Note("setup"); }
  void Configure(CommandBuffer& cmd, const TargetDescriptor&) override {
    Note("configure");
    cmd.TakeTemporary("Own", {0, -3});
    DeclareTarget("Own");
    DeclareClear(kGreen);
  }
  void Execute(RenderContext&, const RenderingData&) override { Note("execute"); }
  void CleanUpFrame(CommandBuffer&) override { Note("frame"); }
  void CleanUpCamera(CommandBuffer&) override { Note("camera"); }
  void FinishCameraStack(CommandBuffer&) override { Note("finish"); }

 private:
  void Note(const char* step) { notes_ += fmt::format("{}:{} ", name_, step); }

  std::string& notes_;
  char name_;
};

TEST_F(Passes, GoThroughTheirWholeLifeCycleForEachCameraOfAStack) {
  std::string notes;
  for (const char name : {'a', 'b'})
    feature->passes.push_back(std::make_unique<NotingPass>(notes, name));
  camera.stack = {AddCamera("Overlay")};
  test::RunFrames();
  // Both passes are set up before either is configured, but each is configured right before it
  // executes. Clean-up runs for each camera, while finish waits for the whole stack.
  const std::string oneCamera =
      "a:setup b:setup a:configure a:execute b:configure b:execute a:frame b:frame a:camera "
      "b:camera ";
  EXPECT_EQ(notes, oneCamera + oneCamera + "a:finish b:finish ");
}

TEST_F(Passes, ADeclaredTargetIsUsedForThatPassAndGivenBackWithTheCamera) {
  std::string notes;
  feature->passes.push_back(std::make_unique<NotingPass>(notes, 'a'));
  AddSquare(kRed);
  // The green clear goes to Own and leaves the screen alone: the square stays red and the rest
  // black.
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_THAT(Drawn(4, 4), IsColor(Color::Black()));
  // Own outlives the pass that took it, so a later pass of the same camera can still read it. It
  // is given back once the camera is done.
  AddRecorded(600, [](CommandBuffer& cmd) { cmd.Blit("Own", {}); });
  EXPECT_THAT(Drawn(), IsColor(kGreen));
  EXPECT_EQ(Device::stats().temporariesHeld, 0);
}

TEST_F(Passes, OneThatThrowsIsLoggedAndTheFrameGoesOn) {
  Add(0, [](RenderContext&, const RenderingData&) { throw Error("broken pass"); });
  AddSquare(kRed);
  EXPECT_THAT(Drawn(), IsColor(kRed));
  EXPECT_THAT(test::LoggedErrors(), ElementsAre("broken pass"));
}

TEST_F(Passes, AFeatureIsCreatedOnceAndAskedOnlyWhileActive) {
  AddRecorded(600, [](CommandBuffer& cmd) { cmd.Clear(kBlue); });
  EXPECT_THAT(Drawn(), IsColor(kBlue));
  feature->active = false;
  EXPECT_THAT(Drawn(), IsColor(Color::Black()));
  EXPECT_EQ(feature->creations, 1);
  // Create runs again although the feature is inactive at this point.
  RenderPipeline::asset()->rendererData->Recreate();
  EXPECT_EQ(feature->creations, 2);
}

}  // namespace
}  // namespace engine
