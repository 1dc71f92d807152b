/*
 * Indexes subscriptions by the address of their signal, so that game code can end one by naming
 * its handler again. Constructor and destructor keep the index in step with the objects, and End
 * searches it.
 */
#include "platform/script/stubs.h"

#include <map>

namespace engine::script {
namespace {

// Never destroyed: static signals end their subscriptions while the process ends.
std::multimap<const void*, Subscription*>& BySignal() {
  static auto& subscriptions = *new std::multimap<const void*, Subscription*>;
  return subscriptions;
}

}  // namespace

Subscription::Subscription(const void* signal, ScriptObject handler)
    : signal_(signal), handler_(std::move(handler)) {
  BySignal().emplace(signal, this);
}

Subscription::~Subscription() {
  auto entry = BySignal().lower_bound(signal_);
  while (entry->second != this) ++entry;
  BySignal().erase(entry);
}

void Subscription::End(const void* signal, const ScriptObject& handler) {
  Subscription* latest = nullptr;
  // Equal keys keep their order of insertion, so the last match is the latest. Ended subscriptions
  // are skipped, so adding a handler twice takes two removals.
  for (auto [entry, end] = BySignal().equal_range(signal); entry != end; ++entry) {
    if (entry->second->alive() && entry->second->handler_.Equals(handler)) latest = entry->second;
  }
  if (latest) latest->MarkDestroyed();
}

}  // namespace engine::script
