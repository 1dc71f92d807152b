// Deferred destruction, and the memory of what has been destroyed. That memory is freed between
// frames only, so a handler that destroys its own object can still run to its end.
#pragma once

#include <memory>

#include "platform/base/object.h"

namespace engine {

class SceneComponent;
class SceneObject;

namespace Destruction {

void Defer(SceneObject& object);
void Defer(SceneComponent& component);
void RunDeferred();

void Bury(std::unique_ptr<Object> destroyed);
void FreeBuried();

}  // namespace Destruction
}  // namespace engine
