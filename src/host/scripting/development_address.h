// Where local-resource mode finds the game's assembly and its symbols on each kind of platform.
#pragma once

#include <string>
#include <string_view>

// An address for engine::FileLoader.
std::string DevelopmentAddress(std::string_view fileName);
