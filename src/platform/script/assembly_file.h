// The runtime accepts an assembly whose end is missing as long as its tables are there, and fails
// later, when the missing part is needed. This check refuses it at the load.
#pragma once

#include "platform/base/bytes.h"

namespace engine::script {

// Throws unless the bytes have the headers of ECMA-335, II.25, and every section that those list.
void CheckAssemblyIsWhole(ByteView file);

}  // namespace engine::script
