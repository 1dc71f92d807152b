/*
 * Creates an OpenGL object on first demand and puts off its deletion. `Ensure` makes the name
 * while a window is open; the destructor calls no GL and just queues kind and name under a mutex,
 * so it needs no context on its thread. `DeleteAbandoned` empties that queue and must run where
 * the context is current. The count of living objects falls there too, so a queued object still
 * counts as alive.
 */
#include "platform/gfx/gl_object.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/gfx/gl.h"
#include "platform/system/window.h"

namespace engine {
namespace {

struct Abandoned {
  std::mutex mutex;
  std::vector<std::pair<GlObject::Kind, GLuint>> objects;
};

// Never destroyed: static textures and meshes come here while the process exits.
Abandoned& abandoned() {
  static auto* const list = new Abandoned;
  return *list;
}

GLuint Create(GlObject::Kind kind) {
  GLuint id = 0;
  switch (kind) {
    case GlObject::Kind::Texture:
      glGenTextures(1, &id);
      break;
    case GlObject::Kind::Framebuffer:
      glGenFramebuffers(1, &id);
      break;
    case GlObject::Kind::Buffer:
      glGenBuffers(1, &id);
      break;
    case GlObject::Kind::VertexArray:
      glGenVertexArrays(1, &id);
      break;
    case GlObject::Kind::Program:
      id = glCreateProgram();
      break;
  }
  return id;
}

void Delete(GlObject::Kind kind, GLuint id) {
  switch (kind) {
    case GlObject::Kind::Texture:
      return glDeleteTextures(1, &id);
    case GlObject::Kind::Framebuffer:
      return glDeleteFramebuffers(1, &id);
    case GlObject::Kind::Buffer:
      return glDeleteBuffers(1, &id);
    case GlObject::Kind::VertexArray:
      return glDeleteVertexArrays(1, &id);
    case GlObject::Kind::Program:
      return glDeleteProgram(id);
  }
}

}  // namespace

GlObject::~GlObject() {
  // An object that was never ensured holds 0, which GL gives to no object, so there is nothing to
  // queue.
  if (id_ == 0) return;
  const std::lock_guard lock(abandoned().mutex);
  abandoned().objects.emplace_back(kind_, id_);
}

bool GlObject::Ensure() {
  if (id_ != 0) return false;
  if (!Window::isOpen()) throw Error("cannot draw: no window is open");
  id_ = Create(kind_);
  ++deviceCounters.glObjectsCreated;
  ++deviceCounters.glObjectsAlive;
  return true;
}

void GlObject::DeleteAbandoned() {
  // Held until the list is cleared: a name queued meanwhile would otherwise be cleared without
  // being deleted.
  const std::lock_guard lock(abandoned().mutex);
  for (const auto& [kind, id] : abandoned().objects) {
    Delete(kind, id);
    --deviceCounters.glObjectsAlive;
  }
  abandoned().objects.clear();
}

}  // namespace engine
