// How the window hands its events to Input. For this folder's sources only.
#pragma once

union SDL_Event;

namespace engine {

void BeginInputFrame();
// Ignores what is not input.
void FeedInput(const SDL_Event& event);

}  // namespace engine
