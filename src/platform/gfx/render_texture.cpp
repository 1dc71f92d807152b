/*
 * Creates the colour and optional depth-stencil storage of a texture that can be drawn into, binds
 * it as the GL framebuffer and reads its pixels back. Nothing is allocated at construction:
 * BindAsTarget calls Bind while there is no colour framebuffer, and Upload allocates the storage
 * before CreateFramebuffers attaches and clears it. A texture with depth gets two framebuffers
 * that share one colour texture, and BindAsTarget chooses between them.
 */
#include "platform/gfx/render_texture.h"

#include <algorithm>
#include <vector>

#include "platform/base/describe.h"
#include "platform/base/error.h"
#include "platform/gfx/gl.h"
#include "platform/system/window.h"

namespace engine {
namespace {

GLenum GlFormat(Format format) {
  switch (format) {
    case Format::Rgb565:
      return GL_RGB565;
    case Format::R8:
      return GL_R8;
    case Format::R11G11B10:
      return GL_R11F_G11F_B10F;
    case Format::DefaultHdr:
    case Format::RgbaHalf:
      return GL_RGBA16F;
    default:
      return GL_RGBA8;
  }
}

// Selects the type that Read asks for: GLES pairs GL_RGBA with GL_FLOAT for floating-point colour
// buffers and with GL_UNSIGNED_BYTE for normalized ones. Comparing the GL format covers both
// DefaultHdr and RgbaHalf.
bool HoldsFloats(Format format) {
  return GlFormat(format) == GL_RGBA16F || format == Format::R11G11B10;
}

// Leaves the framebuffer bound, which CreateFramebuffers relies on for its check and clear. A
// depth of 0 means no depth attachment.
void Attach(GlObject& framebuffer, GLuint color, GLuint depth) {
  framebuffer.Ensure();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

// A texture may first be needed in the middle of setting up a draw, whose state must survive.
class KeepDrawState {
 public:
  KeepDrawState() {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer_);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &writesDepth_);
  }
  // Runs during unwinding too, so the previous binding also returns when CreateFramebuffers
  // throws.
  ~KeepDrawState() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDepthMask(writesDepth_);
  }

 private:
  GLint framebuffer_ = 0;
  GLboolean writesDepth_ = GL_TRUE;
};

}  // namespace

ENGINE_DESCRIBE(RenderTexture) {}

RenderTexture::RenderTexture(const TargetDescriptor& descriptor)
    : Texture(Shape::Flat), descriptor_(descriptor) {
  descriptor_.width = std::max(descriptor.width, 1);
  descriptor_.height = std::max(descriptor.height, 1);
  if (std::max(descriptor.width, descriptor.height) > Window::kMaxSide)
    throw Error("a render texture cannot be {} x {} pixels", descriptor.width, descriptor.height);
  filter = descriptor.filter;
}

// Expects this texture to be bound to GL_TEXTURE_2D on entry. glTexStorage2D makes storage
// immutable, so this can succeed only once for a texture.
void RenderTexture::Upload() {
  if (descriptor_.depthBits > 0) {
    depth_.Ensure();
    glBindTexture(GL_TEXTURE_2D, depth_.id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, width(), height());
    // GLES treats a depth texture without a comparison mode as incomplete under linear filtering,
    // and the initial magnification filter is linear.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The colour storage below goes to whichever texture is bound, which would otherwise be the
    // depth texture.
    glBindTexture(GL_TEXTURE_2D, glId());
  }
  glTexStorage2D(GL_TEXTURE_2D, 1, GlFormat(descriptor_.format), width(), height());
  CreateFramebuffers();
}

void RenderTexture::CreateFramebuffers() {
  const KeepDrawState keep;
  // Blits use a framebuffer without the depth buffer, which leaves them free to sample it.
  Attach(colorFramebuffer_, glId(), 0);
  // Attached last, so that the check and the clear below cover depth as well as colour when there
  // is depth.
  if (depth_.id() != 0) Attach(depthFramebuffer_, glId(), depth_.id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw Error("the driver cannot draw into {} x {} pixels of this format", width(), height());

  // glClear obeys the depth mask, and new storage has undefined content until it is cleared.
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void RenderTexture::BindAsTarget(bool withDepth) {
  if (colorFramebuffer_.id() == 0) Bind();
  const GlObject& framebuffer =
      withDepth && depth_.id() != 0 ? depthFramebuffer_ : colorFramebuffer_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
}

Image RenderTexture::Read() {
  BindAsTarget(false);
  Image image(width(), height());
  if (!HoldsFloats(descriptor_.format)) {
    glReadPixels(0, 0, width(), height(), GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    return image;
  }
  std::vector<Color> colors(image.pixels().size());
  glReadPixels(0, 0, width(), height(), GL_RGBA, GL_FLOAT, colors.data());
  std::transform(colors.begin(), colors.end(), image.pixels().begin(), Pixel::From);
  return image;
}

}  // namespace engine
