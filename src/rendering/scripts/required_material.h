// The check that the scene scripts share before they write to a material.
#pragma once

#include <memory>

#include "platform/base/error.h"
#include "platform/base/type_info.h"
#include "platform/gfx/material.h"
#include "platform/scene/scene_object.h"

// `material`, or an error that names the script that cannot do without it.
inline std::shared_ptr<engine::Material> Required(std::shared_ptr<engine::Material> material,
                                                  const engine::SceneComponent& user) {
  if (!material)
    throw engine::Error("{} on \"{}\" lacks a material", user.Type().name(), user.object().path());
  return material;
}
