/*
 * Gives the static handle its storage and describes its class without fields.
 */
#include "rendering/scripts/static_holders.h"

#include "platform/base/describe.h"

engine::Handle<DebugMessage> DebugMessage::Instance;

ENGINE_DESCRIBE(DebugMessage) {}
