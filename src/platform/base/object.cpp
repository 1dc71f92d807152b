#include "platform/base/object.h"

#include "platform/base/describe.h"

namespace engine {

ENGINE_DESCRIBE(Object) {}

Object::~Object() { MarkDestroyed(); }

void ThrowDeadHandle(bool wasSet) {
  throw Error(wasSet ? "the object has been destroyed but is still used"
                     : "a null reference is used");
}

}  // namespace engine
