// Turns the stored value of a linked field back into rows of the linked table.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/table_model/records.h"

namespace tables {

inline constexpr char kLinkSeparator = '_';

// `linked` is null when the linked table cannot be read. Nothing then says that a row is gone, so
// each key stands for itself and is saved as it was. Otherwise a key without a row is dropped.
std::optional<GLListVO> ResolveLink(const std::string& key, const std::vector<GLListVO>* linked);
std::vector<GLListVO> ResolveLinks(const std::string& keys, const std::vector<GLListVO>* linked);

// Joins the keys, or the display names, of a multi-link.
std::string JoinLinks(const std::vector<GLListVO>& rows, std::string GLListVO::*part);

}  // namespace tables
