/*
 * Turns SDL events into input that the application reads frame by frame. BeginInputFrame empties
 * the event list; FeedInput then translates one SDL event at a time, appending to the list and
 * updating the pointer and the held buttons and keys, which carry over between frames. The queries
 * read one or the other: what happened in this frame, or what holds now. Inject goes the opposite
 * way and queues SDL events, so that injected input comes back through FeedInput like any other.
 * All of this shares `state`, which has no lock, so it belongs on one thread.
 */
#include "platform/system/input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "platform/base/error.h"
#include "platform/scene/clock.h"
#include "platform/system/input_feed.h"
#include "platform/system/window.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// In the order of PointerButton.
constexpr std::array<Uint8, 3> kButtons = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};

// Several codes may map to one key, and their order matters: CodeOf takes the first match, so an
// injected Enter is SDLK_RETURN and an injected Shift is the left one.
constexpr std::pair<Key, SDL_Keycode> kNamedKeys[] = {{Key::Backspace, SDLK_BACKSPACE},
                                                      {Key::Tab, SDLK_TAB},
                                                      {Key::Enter, SDLK_RETURN},
                                                      {Key::Enter, SDLK_KP_ENTER},
                                                      {Key::Escape, SDLK_ESCAPE},
                                                      {Key::Space, SDLK_SPACE},
                                                      {Key::Delete, SDLK_DELETE},
                                                      {Key::Left, SDLK_LEFT},
                                                      {Key::Right, SDLK_RIGHT},
                                                      {Key::Up, SDLK_UP},
                                                      {Key::Down, SDLK_DOWN},
                                                      {Key::Home, SDLK_HOME},
                                                      {Key::End, SDLK_END},
                                                      {Key::PageUp, SDLK_PAGEUP},
                                                      {Key::PageDown, SDLK_PAGEDOWN},
                                                      {Key::Shift, SDLK_LSHIFT},
                                                      {Key::Shift, SDLK_RSHIFT},
                                                      {Key::Control, SDLK_LCTRL},
                                                      {Key::Control, SDLK_RCTRL},
                                                      {Key::Alt, SDLK_LALT},
                                                      {Key::Alt, SDLK_RALT}};

struct State {
  std::vector<InputEvent> events;
  double eventTime = 0;  // of the event being fed
  Vec2 pointer{0};
  std::set<PointerButton> heldButtons;
  std::set<Key> heldKeys;
  // While this is false, FeedText drops typed and composed text.
  bool enteringText = false;
} state;

Key KeyOf(SDL_Keycode code) {
  // Relies on the letters of Key being consecutive: SDLK_c is SDLK_a + 2 and gives Key::A + 2.
  if (code >= SDLK_a && code <= SDLK_z)
    return static_cast<Key>(static_cast<int>(Key::A) + code - SDLK_a);
  for (const auto& [key, known] : kNamedKeys) {
    if (known == code) return key;
  }
  return Key::None;
}

SDL_Keycode CodeOf(Key key) {
  // Relies on the letters also being the last values of Key; a key added after them would be taken
  // for a letter here.
  if (key >= Key::A) return SDLK_a + static_cast<int>(key) - static_cast<int>(Key::A);
  for (const auto& [known, code] : kNamedKeys) {
    if (known == key) return code;
  }
  // KeyOf gives Key::None for this code, so FeedKey ignores an injected key that has no code.
  return SDLK_UNKNOWN;
}

// The window system counts rows from the top; the same sum converts both ways.
int FlipRow(int y) { return Window::height() - 1 - y; }

// In a window 720 high, row 0 at the top becomes 719 and row 719 becomes 0.
void MovePointer(int x, int y) { state.pointer = Vec2(x, FlipRow(y)); }

// The window system stamps its events in milliseconds of its own counter, which wraps.
double TimeOf(Uint32 timestamp) {
  // Unsigned subtraction gives the right wait across the wrap: a stamp of 4294967290 read at tick
  // 10 is 16 ms old, so the event is dated 0.016 s before now.
  const Uint32 waited = SDL_GetTicks() - timestamp;
  return Clock::realTime() - waited / 1000.0;
}

// Stamps the current pointer and event time, so both must be up to date before the call.
void Add(InputEvent event) {
  event.time = state.eventTime;
  event.position = state.pointer;
  state.events.push_back(std::move(event));
}

template <class T>
void Hold(std::set<T>& held, T item, bool down) {
  if (down) {
    held.insert(item);
  } else {
    held.erase(item);
  }
}

void FeedButton(const SDL_MouseButtonEvent& event) {
  const auto* found = std::find(kButtons.begin(), kButtons.end(), event.button);
  // Other buttons, such as the side ones, are ignored altogether, and the pointer does not move
  // for them either.
  if (found == kButtons.end()) return;
  const auto button = static_cast<PointerButton>(found - kButtons.begin());
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  MovePointer(event.x, event.y);
  Hold(state.heldButtons, button, down);
  Add({.kind = down ? Kind::PointerDown : Kind::PointerUp, .button = button});
}

void FeedKey(const SDL_KeyboardEvent& event) {
  const Key key = KeyOf(event.keysym.sym);
  if (key == Key::None) return;
  const bool down = event.type == SDL_KEYDOWN;
  // The modifiers come from the event and not from `heldKeys`, so they are those at the time of
  // the key. The GUI key, Command on a Mac, counts as control.
  const Uint16 held = event.keysym.mod;
  Hold(state.heldKeys, key, down);
  Add({.kind = down ? Kind::KeyDown : Kind::KeyUp,
       .key = key,
       .modifiers = {(held & KMOD_SHIFT) != 0, (held & (KMOD_CTRL | KMOD_GUI)) != 0,
                     (held & KMOD_ALT) != 0},
       .repeat = event.repeat != 0});
}

void FeedText(Kind kind, const char* text) {
  if (state.enteringText) Add({.kind = kind, .text = text});
}

void Push(SDL_Event event) {
  // Only a negative result is a failure; 0 means that an event filter dropped the event.
  if (SDL_PushEvent(&event) < 0) throw Error("cannot queue an input event: {}", SDL_GetError());
}

// A text event holds only a few bytes, and whole characters.
void PushText(const std::string& text) {
  for (std::size_t sent = 0; sent < text.size();) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    // Copies as many whole characters as fit beside the closing null and returns their bytes. With
    // SDL's 32-byte buffer, 40 ASCII letters go out as 31 and 9.
    const std::size_t taken = SDL_utf8strlcpy(event.text.text, &text[sent], sizeof event.text.text);
    // A null character inside the text yields 0 bytes. Without this return the loop would never
    // end; the rest of the text is not sent.
    if (taken == 0) return;
    sent += taken;
    Push(event);
  }
}

void PushKey(const InputEvent& event) {
  const Modifiers& with = event.modifiers;
  // The left variants are enough, since FeedKey tests masks that cover both sides.
  const auto held =
      static_cast<Uint16>((with.shift ? KMOD_LSHIFT : 0) | (with.control ? KMOD_LCTRL : 0) |
                          (with.alt ? KMOD_LALT : 0));
  Push({.key = {.type = event.kind == Kind::KeyDown ? SDL_KEYDOWN : SDL_KEYUP,
                .repeat = event.repeat,
                .keysym = {.sym = CodeOf(event.key), .mod = held}}});
}

template <class Test>
bool Happened(Kind kind, Test test) {
  return std::any_of(state.events.begin(), state.events.end(),
                     [&](const InputEvent& event) { return event.kind == kind && test(event); });
}

}  // namespace

void BeginInputFrame() { state.events.clear(); }

void FeedInput(const SDL_Event& event) {
  // Has to come before the switch, because Add copies this time into the event.
  state.eventTime = TimeOf(event.common.timestamp);
  switch (event.type) {
    case SDL_MOUSEMOTION:
      MovePointer(event.motion.x, event.motion.y);
      return Add({.kind = Kind::PointerMove});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FeedButton(event.button);
    case SDL_MOUSEWHEEL:
      return Add({.kind = Kind::Wheel, .wheel = event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FeedKey(event.key);
    case SDL_TEXTINPUT:
      return FeedText(Kind::Text, event.text.text);
    case SDL_TEXTEDITING:
      return FeedText(Kind::Composition, event.edit.text);
    case SDL_TEXTEDITING_EXT:
      FeedText(Kind::Composition, event.editExt.text);
      // SDL leaves this buffer to the receiver. It is freed after FeedText has copied it, and also
      // when no text is being entered.
      return SDL_free(event.editExt.text);
    default:
      return;
  }
}

// The span is valid only until the next FeedInput or BeginInputFrame, which change the vector.
std::span<const InputEvent> Input::events() { return state.events; }
Vec2 Input::pointerPosition() { return state.pointer; }

float Input::wheel() {
  float notches = 0;
  for (const InputEvent& event : state.events) notches += event.wheel;
  return notches;
}

bool Input::IsHeld(PointerButton button) { return state.heldButtons.contains(button); }
bool Input::IsHeld(Key key) { return state.heldKeys.contains(key); }

// Looks at events, not at the held set: a click that goes down and up within one frame counts as
// pressed, though IsHeld is already false.
bool Input::WasPressed(PointerButton button) {
  return Happened(Kind::PointerDown, [=](const InputEvent& e) { return e.button == button; });
}

bool Input::WasPressed(Key key) {
  // Repeats from a key held down do not count as new presses, but they remain in events().
  return Happened(Kind::KeyDown, [=](const InputEvent& e) { return e.key == key && !e.repeat; });
}

bool Input::WasReleased(PointerButton button) {
  return Happened(Kind::PointerUp, [=](const InputEvent& e) { return e.button == button; });
}

void Input::BeginTextEntry(const Rect& field) {
  // A call during text entry only moves the area; SDL's text input is not started again.
  const bool wasEntering = std::exchange(state.enteringText, true);
  if (!Window::isOpen()) return;
  // SDL wants the upper edge measured from the top. In a window 720 high, a field at y = 100 with
  // height 40 ends at 140, so its area starts at 580.
  const SDL_Rect area{RoundToInt(field.x), RoundToInt(Window::size().y - field.max().y),
                      RoundToInt(field.width), RoundToInt(field.height)};
  SDL_SetTextInputRect(&area);
  if (!wasEntering) SDL_StartTextInput();
}

void Input::EndTextEntry() {
  // The flag is cleared even without a window, and a second call does nothing.
  if (std::exchange(state.enteringText, false) && Window::isOpen()) SDL_StopTextInput();
}

void Input::Inject(const InputEvent& event) {
  if (!Window::isOpen()) throw Error("cannot queue an input event: no window is open");
  // Rounding down keeps the position in its pixel: at height 720, y = 10.7 is sent as row 709 and
  // comes back as 10.
  const int x = FloorToInt(event.position.x);
  const int y = FlipRow(FloorToInt(event.position.y));
  switch (event.kind) {
    case Kind::PointerMove:
      return Push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    case Kind::PointerDown:
    case Kind::PointerUp:
      return Push({.button = {.type = event.kind == Kind::PointerDown ? SDL_MOUSEBUTTONDOWN
                                                                      : SDL_MOUSEBUTTONUP,
                              .button = kButtons.at(static_cast<std::size_t>(event.button)),
                              .x = x,
                              .y = y}});
    case Kind::Wheel:
      // Wheel, key and text events carry no position. They are recorded at the pointer's place
      // when they are fed, so a PointerMove has to be injected first to aim them.
      return Push({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = event.wheel}});
    case Kind::KeyDown:
    case Kind::KeyUp:
      return PushKey(event);
    case Kind::Text:
      return PushText(event.text);
    case Kind::Composition:
      // The copy has to come from SDL's allocator, because FeedInput releases it with SDL_free.
      return Push(
          {.editExt = {.type = SDL_TEXTEDITING_EXT, .text = SDL_strdup(event.text.c_str())}});
  }
}

}  // namespace engine
