// Features tell cameras apart by the names of their objects, compared exactly.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pipeline/render_context.h"

// These have to be spelled as the cameras' objects are: "obj_mapCamera" and "MapCam" are two
// different names here.
inline constexpr std::string_view kMapCamera = "obj_mapCamera";
inline constexpr std::string_view kMapCam = "MapCam";
inline constexpr std::string_view kCombatCamera = "CombatCamera";
inline constexpr std::string_view kSceneCamera = "SceneCamera";
inline constexpr std::string_view kUiCamera = "UICamera";
inline constexpr std::string_view kBaseCamera = "BaseCamera";

// For names fixed in code, such as {kMapCamera, kMapCam}. An empty list gives false.
inline bool CameraIsOneOf(const engine::RenderingData& data,
                          std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), data.cameraName()) != names.end();
}

// For names kept in a feature's field. Case counts: "combatcamera" does not match "CombatCamera".
inline bool CameraIsListed(const engine::RenderingData& data,
                           const std::vector<std::string>& names) {
  return std::find(names.begin(), names.end(), data.cameraName()) != names.end();
}
