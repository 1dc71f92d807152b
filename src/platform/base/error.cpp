#include "platform/base/error.h"

namespace engine {

void Error::AddPlace(std::string name) { AddPlace(Place{.name = std::move(name)}); }

void Error::AddItemPlace(std::size_t item) { AddPlace(Place{.item = item}); }

void Error::AddPlace(Place place) {
  message_ = place.name.empty() ? fmt::format("item {}: {}", place.item, message_)
                                : fmt::format("{}: {}", place.name, message_);
  places_.insert(places_.begin(), std::move(place));
}

}  // namespace engine
