#include "platform/system/window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/base/application.h"
#include "platform/base/error.h"
#include "platform/scene/loop.h"
#include "platform/system/input_feed.h"

namespace engine {
namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  int width = 720;
  int height = 1280;
  bool headless = false;
  bool maySleep = true;
  bool paused = false;
} state;

void SetHints(bool headless) {
  if (headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
}

void CreateWindowAndContext(const std::string& title) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // The window only ever receives finished frames.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  state.window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, state.width,
                       state.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (state.window) state.context = SDL_GL_CreateContext(state.window);
}

// The video system and the driver stay until the process ends.
void Close() {
  if (state.context) SDL_GL_DeleteContext(std::exchange(state.context, nullptr));
  if (state.window) SDL_DestroyWindow(std::exchange(state.window, nullptr));
}

void SetPaused(bool paused) {
  if (std::exchange(state.paused, paused) != paused) Loop::SendPause(paused);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      state.width = std::clamp(event.data1, 1, Window::kMaxSide);
      state.height = std::clamp(event.data2, 1, Window::kMaxSide);
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Loop::SendFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Loop::SendFocus(false);
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetPaused(true);
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      return SetPaused(false);
    default:
      return;
  }
}

void OnCloseRequest() {
  bool keepOpen = false;
  Window::onClose.Emit(keepOpen);
  if (!keepOpen) Application::Quit();
}

void PumpEvents() {
  if (!Window::isOpen()) return;
  BeginInputFrame();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    switch (event.type) {
      case SDL_QUIT:
        OnCloseRequest();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window);
        break;
      default:
        FeedInput(event);
    }
  }
}

const FrameSystem kPumpEvents(Phase::Events, PumpEvents);
const FrameSystem kClose(Phase::CloseDevice, Close);

}  // namespace

void Window::Open(const WindowOptions& options) {
  if (isOpen()) return;
  state.headless = options.headless;
  SetHints(options.headless);
  if (SDL_Init(SDL_INIT_VIDEO) == 0) CreateWindowAndContext(options.title);
  if (!isOpen()) {
    const Error error("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    Close();
    throw error;
  }
  // Never given back, so the driver stays loaded when the window closes. Once it is unloaded, all
  // that it keeps for the life of the process counts as leaked, by code that has no name any more.
  SDL_GL_LoadLibrary(nullptr);
  SDL_GL_SetSwapInterval(1);
  // Otherwise a poll stops at a marker, and events queued since the last frame can be a frame late.
  SDL_EventState(SDL_POLLSENTINEL, SDL_DISABLE);
  SDL_StopTextInput();
  SetMaySleep(state.maySleep);
}

bool Window::isOpen() { return state.context != nullptr; }
bool Window::isHeadless() { return state.headless; }

bool Window::DisplayExists() {
  const auto isSet = [](const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
  };
  return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int Window::width() { return state.width; }
int Window::height() { return state.height; }
Vec2 Window::size() { return Vec2(state.width, state.height); }

void Window::SetSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide)
    throw Error("a window cannot be {} x {} pixels", width, height);
  state.width = width;
  state.height = height;
  if (isOpen() && !state.headless) SDL_SetWindowSize(state.window, width, height);
}

bool Window::maySleep() { return state.maySleep; }

void Window::SetMaySleep(bool maySleep) {
  state.maySleep = maySleep;
  if (isOpen()) maySleep ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

// Releases are kept, or a key that was down when the wait began would seem held for ever.
void Window::DropPendingInput() {
  if (!isOpen()) return;
  SDL_PumpEvents();
  for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEWHEEL, SDL_KEYDOWN, SDL_TEXTINPUT})
    SDL_FlushEvent(type);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(state.window); }

}  // namespace engine
