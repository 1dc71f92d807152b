// The host's screens are designed at 720 x 1280 units. On a taller screen the width stays, and the
// height grows.
#pragma once

#include "platform/scene/transform.h"

// In units.
float ScreenHeight();

// Scales a background of the design size so that it covers the screen's height.
void FitBackground(engine::Transform& background);
