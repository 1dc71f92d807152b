// Where components live. Components of one size lie side by side in slabs, so that a frame, which
// walks every component with a per-frame handler, reads memory in a row rather than wherever each
// one was allocated among the other parts of its scene object. A freed place is taken by the next
// component of its size; the slabs stay until the process ends.
//
// Under the address sanitizer every component comes from the general heap instead, so that a use
// after destruction is still caught.
#pragma once

#include <cstddef>

namespace engine::component_memory {

void* Allocate(std::size_t size);
// `size` is the one given to Allocate.
void Free(void* memory, std::size_t size) noexcept;

}  // namespace engine::component_memory
