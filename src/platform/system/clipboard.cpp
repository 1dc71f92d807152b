/*
 * Uses SDL's clipboard while a window is open and a string of the process otherwise; neither text
 * is carried over to the other when that changes.
 */
#include "platform/system/clipboard.h"

#include <SDL.h>

#include <memory>

#include "platform/base/error.h"
#include "platform/system/window.h"

namespace engine {
namespace {

std::string privateText;

}  // namespace

std::string Clipboard::text() {
  if (!Window::isOpen()) return privateText;
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  // A null from SDL becomes the empty text. The result is a copy, made before SDL's buffer is
  // freed.
  return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
  if (!Window::isOpen()) {
    privateText = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    throw Error("cannot write to the clipboard: {}", SDL_GetError());
  }
}

}  // namespace engine
