// The value-object class that a template generates for the game's C# project.
#pragma once

#include <string>

#include "tools/table_model/records.h"

namespace tables::VOSourceFile {

std::string ToText(const XMLTempVO& record);

}  // namespace tables::VOSourceFile
