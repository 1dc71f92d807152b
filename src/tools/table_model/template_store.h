// The template store: all templates of a work folder as one JSON object in pure ASCII.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "tools/table_model/records.h"

namespace tables::TemplateStore {

std::string ToText(std::span<const XMLTempVO> templates);

// Hands over the templates one by one, so that those before a damaged one are still of use. An
// error names `source` and the place.
void Parse(std::string_view text, std::string_view source,
           const std::function<void(XMLTempVO)>& onTemplate);

}  // namespace tables::TemplateStore
