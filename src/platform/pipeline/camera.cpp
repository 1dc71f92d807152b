/*
 * Lists the enabled cameras and converts between world space, the camera's own space and pixels.
 * HalfExtentAt gives the visible half extent at a distance, and the projection and both point
 * conversions are built on it, so they agree with one another and follow the current size of the
 * target or window.
 */
#include "platform/pipeline/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/base/describe.h"
#include "platform/pipeline/enabled_set.h"
#include "platform/pipeline/render_pipeline.h"
#include "platform/scene/scene_object.h"
#include "platform/system/window.h"

namespace engine {

ENGINE_DESCRIBE(Camera) {
  ENGINE_FIELDS(orthographic, orthographicSize, fieldOfView, nearPlane, farPlane);
  ENGINE_FIELDS(clear, background, layers, volumeLayers, postProcessing);
  ENGINE_FIELDS(order, stack, overlay, target, rendererData);
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = EnabledSet<Camera>::OnLayers(LayerMask::All());
  // A stable sort, so cameras with equal `order` stay in the order in which they were enabled.
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->order < b->order; });
  return cameras;
}

Camera* Camera::Main() {
  for (Camera* camera : All()) {
    if (camera->object().tag() == "MainCamera") return camera;
  }
  return nullptr;
}

void Camera::Render() { RenderPipeline::RenderStack(*this); }

int Camera::pixelWidth() const { return target ? target->width() : Window::width(); }
int Camera::pixelHeight() const { return target ? target->height() : Window::height(); }

Mat4 Camera::cameraToWorld() const {
  return Compose(transform().position(), transform().rotation(), Vec3(1));
}

Mat4 Camera::worldToCamera() const { return Inverse(cameraToWorld()); }

Mat4 Camera::projection() const {
  const Vec2 half = HalfExtentAt(nearPlane);
  // Left-handed, because the camera looks along +z, with depth running from -1 to 1. The edges are
  // measured at the near plane, where a frustum expects them.
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 world) const {
  const Vec3 seen = worldToCamera() * Vec4(world, 1);
  // With an orthographic size of 5 and 200 x 100 pixels the half extent is (10, 5), so a point 5
  // to the right of the axis lands on pixel (150, 50). In perspective, x and y mean something only
  // while z is positive.
  return {(Vec2(seen) / HalfExtentAt(seen.z) + 1.0F) * 0.5F * pixelSize(), seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const {
  const Vec2 fromCentre = Vec2(screen) / pixelSize() * 2.0F - 1.0F;
  return cameraToWorld() * Vec4(fromCentre * HalfExtentAt(screen.z), screen.z, 1);
}

void Camera::OnEnable() { EnabledSet<Camera>::Add(*this); }
void Camera::OnDisable() { EnabledSet<Camera>::Remove(*this); }

Vec2 Camera::HalfExtentAt(float distance) const {
  // A 60 degree view at distance 10 gives 10 * tan(30 degrees), about 5.77.
  const float height =
      orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  const Vec2 pixels = pixelSize();
  return {height * pixels.x / pixels.y, height};
}

}  // namespace engine
