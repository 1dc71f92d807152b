// Checks on the names that manifests, patch lists and archives give to files. These come from
// outside, and must not lead out of the folder they are meant for. Both slashes separate folders.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// `name` with "/" between its steps, and without "." and empty steps; the folder itself is the
// empty text. Nothing for an absolute path, a parent step, or a name that no file can have.
std::optional<std::string> ContainedPath(std::string_view name);

// Whether `name` names a file directly in the folder.
bool IsPlainFileName(std::string_view name);

// `folder` and `name` with one slash between them.
std::string CombinePath(std::string_view folder, std::string_view name);
