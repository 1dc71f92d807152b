#include <GLES3/gl3.h>

#include "bench/support/bench.h"
#include "platform/gfx/device.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/pipeline/sprite_renderer.h"
#include "platform/scene/loop.h"
#include "platform/scene/random.h"
#include "platform/scene/scene_object.h"
#include "platform/system/window.h"

using namespace engine;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

Camera& OpenWithCamera() {
  Window::SetSize(kWidth, kHeight);
  Window::Open({.headless = true});
  SceneObject& object = SceneObject::Create("Camera");
  object.transform().SetPosition({0, 0, -10});
  return object.AddComponent<Camera>();
}

void ScatterSpritesOfOneAtlas(int count) {
  const auto atlas = std::make_shared<Texture2D>(Image(256, 16, {255, 255, 255, 255}));
  std::vector<std::shared_ptr<SpriteImage>> images;
  for (int x = 0; x < atlas->width(); x += 16) {
    images.emplace_back(std::make_shared<SpriteImage>(atlas))->area = {static_cast<float>(x), 0, 16,
                                                                       16};
  }
  for (int i = 0; i < count; ++i) {
    auto& sprite = SceneObject::Create("Sprite").AddComponent<SpriteRenderer>();
    sprite.sprite = images[static_cast<std::size_t>(i) % images.size()];
    sprite.sortingOrder = i % 7;
    sprite.transform().SetPosition(
        {Random::Range(-3.0F, 3.0F), Random::Range(-5.0F, 5.0F), Random::Value()});
  }
}

constexpr const char* kInvert = "void main() { outColor = 1.0 - texture(_MainTex, vUv); }";

// Draws one texture over the camera's target through a material.
class BlitFeature : public RendererFeature, public RenderPass {
  void Create() override {}
  void AddPasses(PassQueue& queue, const RenderingData&) override { queue.Enqueue(*this); }
  void Execute(RenderContext& context, const RenderingData& data) override {
    const auto cmd = CommandBuffer::Take("Blit");
    cmd->Blit(source_, data.colorTarget, material_);
    context.Submit(*cmd);
  }

  std::shared_ptr<Texture2D> source_ = std::make_shared<Texture2D>(kWidth, kHeight);
  Material material_{Shader::Parse("Invert", std::string("@fragment\n") + kInvert)};
};

// The same picture, made with nothing but GL.
class BareBlit {
 public:
  BareBlit() {
    Attach(GL_VERTEX_SHADER, R"(#version 300 es
        out vec2 vUv;
        void main() {
          vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
          gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
        })");
    Attach(GL_FRAGMENT_SHADER, std::string(R"(#version 300 es
        precision highp float;
        uniform highp sampler2D _MainTex;
        in vec2 vUv;
        out vec4 outColor;)") + kInvert);
    glLinkProgram(program_);
    glUseProgram(program_);

    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glActiveTexture(GL_TEXTURE0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, NewTexture(), 0);
    NewTexture();
    glBindVertexArray(0);
    glViewport(0, 0, kWidth, kHeight);
  }

  static void Draw() {
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glFinish();
  }

 private:
  void Attach(GLenum stage, const std::string& code) const {
    const GLuint shader = glCreateShader(stage);
    const char* text = code.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program_, shader);
  }

  // Stays bound.
  static GLuint NewTexture() {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const Image blank(kWidth, kHeight);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 blank.pixels().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
  }

  GLuint program_ = glCreateProgram();
};

}  // namespace

BENCH(SpriteBatching) {
  OpenWithCamera();
  ScatterSpritesOfOneAtlas(10'000);
  Loop::RunFrame();
  const DeviceStats before = Device::stats();
  Loop::RunFrame();
  const auto growth = [&](std::int64_t DeviceStats::*counter) {
    return static_cast<double>(Device::stats().*counter - before.*counter);
  };
  bench::AtMost("draw calls for 10,000 sprites of one atlas", growth(&DeviceStats::drawCalls), 10);
  bench::AtMost("meshes rebuilt in a frame of unchanged sprites", growth(&DeviceStats::meshUploads),
                0);
  bench::AtMost("GL objects created in it", growth(&DeviceStats::glObjectsCreated), 0);
}

BENCH(FullScreenBlit) {
  Camera& camera = OpenWithCamera();
  camera.clear = CameraClear::Nothing;
  camera.rendererData = std::make_shared<RendererData>();
  camera.rendererData->features = {std::make_shared<BlitFeature>()};
  const double piped = bench::Time([&] {
    camera.Render();
    Device::Finish();
  });

  // Last, because it changes GL state behind the device's back.
  const BareBlit bare;
  const double plain = bench::Time([] { BareBlit::Draw(); });
  if (glGetError() != GL_NO_ERROR) throw Error("the bare blit failed");
  bench::AtMost("camera with one full-screen blit / the blit in bare GL", piped / plain, 1.2);
}
