/*
 * Keeps one event log for all probes and runs the action a test has set for an event.
 */
#include "tests/scene/probe.h"

#include "platform/base/describe.h"
#include "platform/base/text.h"

namespace test {
namespace {

std::vector<std::string> events;

}  // namespace

ENGINE_DESCRIBE(Probe) {
  ENGINE_FIELDS(number, other, friends, spawn);
  type.Method("Ring", &Probe::Ring);
}

// The exchange empties the log, so each event is reported once.
std::string Probe::TakeEvents() { return engine::Join(std::exchange(events, {}), " "); }

Probe& Probe::Make(const std::string& name, engine::SceneObject* parent) {
  return engine::SceneObject::Create(name, parent).AddComponent<Probe>();
}

// The event is written before its action runs, so it stays logged if the action throws, and events
// raised by the action follow it.
void Probe::Note(const std::string& event) {
  events.push_back(object().name() + "." + event);
  if (const auto action = on.find(event); action != on.end()) action->second();
}

}  // namespace test
