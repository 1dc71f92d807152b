#include "platform/system/native_library.h"

#include <SDL_loadso.h>

#include "platform/base/error.h"

namespace engine {

void* FindNativeFunction(const char* library, const char* name) {
  void* handle = SDL_LoadObject(library);
  if (!handle) throw Error("cannot call {}: the library {} is missing", name, library);
  void* function = SDL_LoadFunction(handle, name);
  if (!function) throw Error("the library {} has no function {}", library, name);
  return function;
}

}  // namespace engine
