// Functions of the operating system's shared libraries, found by name at run time.
#pragma once

namespace engine {

// Throws when the library or the function is missing. The library stays loaded.
void* FindNativeFunction(const char* library, const char* name);

}  // namespace engine
