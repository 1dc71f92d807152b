/*
 * Sorts the enabled lights on the requested layers into one sun, an ambient sum and a short list
 * of lamps, and publishes them as shader globals. Each call replaces the values of the one before,
 * so a camera must publish its lights before it draws.
 */
#include "platform/pipeline/light.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/gfx/shader_values.h"
#include "platform/pipeline/enabled_set.h"
#include "platform/scene/scene_object.h"

namespace engine {
namespace {

Vec3 Radiance(const Light& light) { return Vec3(light.color.ToVec4()) * light.intensity; }

// The three arrays run in parallel: one index describes the same lamp in each.
void PublishLamps(const std::vector<const Light*>& lamps) {
  // A cosine that every direction exceeds, also at the cone's soft edge.
  constexpr float kNoCone = -2;
  std::vector<Vec4> positions;
  std::vector<Vec4> directions;
  std::vector<Vec4> colors;
  for (const Light* lamp : lamps) {
    const bool spot = lamp->kind == LightKind::Spot;
    positions.emplace_back(lamp->transform().position(), lamp->range);
    // Half the opening, because the angle is measured from the cone's axis: 30 degrees gives
    // cos(15 degrees), about 0.966.
    directions.emplace_back(lamp->transform().forward(),
                            spot ? std::cos(glm::radians(lamp->spotAngle) / 2) : kNoCone);
    colors.emplace_back(Radiance(*lamp), 1);
  }
  ShaderGlobals::Set("_LampCount", static_cast<int>(lamps.size()));
  ShaderGlobals::Set("_LampPositions", std::move(positions));
  ShaderGlobals::Set("_LampDirections", std::move(directions));
  ShaderGlobals::Set("_LampColors", std::move(colors));
}

}  // namespace

ENGINE_DESCRIBE(Light) { ENGINE_FIELDS(kind, color, intensity, range, spotAngle); }

void Light::PublishAll(LayerMask layers) {
  const std::vector<Light*> lights = EnabledSet<Light>::OnLayers(layers);
  const Light* sun = nullptr;
  // White ambient applies only when no light is on these layers. A single light of whatever kind
  // makes it start from black.
  Vec3 ambient(lights.empty() ? 1 : 0);
  std::vector<const Light*> lamps;
  for (const Light* light : lights) {
    if (light->kind == LightKind::Ambient) {
      ambient += Radiance(*light);
    } else if (light->kind == LightKind::Directional) {
      // The first is the one enabled earliest. Lamps are chosen likewise, so a ninth is left out
      // however near it is.
      if (!sun) sun = light;
    } else if (lamps.size() < kMaxLamps) {
      lamps.push_back(light);
    }
  }
  ShaderGlobals::Set("_AmbientLight", ambient);
  // Negated to point towards the light. Without a sun the direction is still a valid unit vector,
  // and the black colour cancels it.
  ShaderGlobals::Set("_SunDirection", sun ? -sun->transform().forward() : Vec3(0, 1, 0));
  ShaderGlobals::Set("_SunColor", sun ? Radiance(*sun) : Vec3(0));
  PublishLamps(lamps);
}

void Light::OnEnable() { EnabledSet<Light>::Add(*this); }
void Light::OnDisable() { EnabledSet<Light>::Remove(*this); }

}  // namespace engine
