// Input, the screen and the player's preferences.
#include "platform/script/binding.h"
#include "platform/system/input.h"
#include "platform/system/preferences.h"
#include "platform/system/window.h"

using namespace engine;

SCRIPT_BINDINGS(System) {
  api.Namespace("Tessary.Engine");

  api.Enum<PointerButton>("PointerButton", {{"Left", PointerButton::Left},
                                            {"Right", PointerButton::Right},
                                            {"Middle", PointerButton::Middle}});
  api.Enum<Key>("Key", {{"Backspace", Key::Backspace},
                        {"Tab", Key::Tab},
                        {"Enter", Key::Enter},
                        {"Escape", Key::Escape},
                        {"Space", Key::Space},
                        {"Delete", Key::Delete},
                        {"Left", Key::Left},
                        {"Right", Key::Right},
                        {"Up", Key::Up},
                        {"Down", Key::Down},
                        {"Home", Key::Home},
                        {"End", Key::End},
                        {"PageUp", Key::PageUp},
                        {"PageDown", Key::PageDown},
                        {"Shift", Key::Shift},
                        {"Control", Key::Control},
                        {"Alt", Key::Alt},
                        {"A", Key::A},
                        {"B", Key::B},
                        {"C", Key::C},
                        {"D", Key::D},
                        {"E", Key::E},
                        {"F", Key::F},
                        {"G", Key::G},
                        {"H", Key::H},
                        {"I", Key::I},
                        {"J", Key::J},
                        {"K", Key::K},
                        {"L", Key::L},
                        {"M", Key::M},
                        {"N", Key::N},
                        {"O", Key::O},
                        {"P", Key::P},
                        {"Q", Key::Q},
                        {"R", Key::R},
                        {"S", Key::S},
                        {"T", Key::T},
                        {"U", Key::U},
                        {"V", Key::V},
                        {"W", Key::W},
                        {"X", Key::X},
                        {"Y", Key::Y},
                        {"Z", Key::Z}});

  api.StaticClass("Input")
      .StaticProperty("pointerPosition", Input::pointerPosition)
      .StaticProperty("wheel", Input::wheel)
      .Static("IsHeld(button)", [](PointerButton button) { return Input::IsHeld(button); })
      .Static("IsHeld(key)", [](Key key) { return Input::IsHeld(key); })
      .Static("WasPressed(button)", [](PointerButton button) { return Input::WasPressed(button); })
      .Static("WasPressed(key)", [](Key key) { return Input::WasPressed(key); })
      .Static("WasReleased(button)", Input::WasReleased);

  api.StaticClass("Window")
      .StaticProperty("width", Window::width)
      .StaticProperty("height", Window::height)
      .StaticProperty("size", Window::size)
      .StaticProperty("maySleep", Window::maySleep, Window::SetMaySleep);

  api.StaticClass("Preferences")
      .Static("Get(key)", Preferences::Get)
      .Static("Set(key, value)", Preferences::Set);
}
