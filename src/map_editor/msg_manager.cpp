/*
 * Keeps a list of handlers for each message, in the order of registration, and calls them on the
 * sender's own stack. Add and Send both compare payload types, so a handler is called only with
 * the type that its method takes. An empty payload counts as void, which is what a method without
 * a parameter is listed under.
 */
#include "map_editor/msg_manager.h"

#include <algorithm>

#include "platform/base/error.h"
#include "platform/base/log.h"
#include "platform/scene/scene_component.h"
#include "platform/scene/scene_object.h"

namespace Map {
namespace {

void RequireSamePayload(MsgName msg, const std::type_info& expected, const std::type_info& given) {
  if (given != expected)
    throw engine::Error("the handlers of {} take another payload", engine::EnumName(msg));
}

}  // namespace

void MsgManager::Add(MsgName msg, Handler handler) {
  std::vector<Handler>& handlers = RegisteredMsgs[msg];
  std::erase_if(handlers, [](const Handler& old) { return !old.target; });
  if (!handlers.empty()) RequireSamePayload(msg, *handlers[0].payloadType, *handler.payloadType);
  handlers.push_back(std::move(handler));
}

void MsgManager::Remove(MsgName msg, const engine::Object& target, const std::any& method) {
  std::vector<Handler>& handlers = RegisteredMsgs[msg];
  const auto last = std::find_if(handlers.rbegin(), handlers.rend(), [&](const Handler& handler) {
    return handler.target == &target && handler.is(method);
  });
  // A reverse iterator's base() lies one past its element, hence the next: of A, B, A the last A
  // goes.
  if (last != handlers.rend()) handlers.erase(std::next(last).base());
}

void MsgManager::Send(MsgName msg, const std::any& payload) {
  // A copy, since a handler may register or remove others while it runs. One removed meanwhile is
  // still called in this send if its target lives.
  const std::vector<Handler> snapshot = RegisteredMsgs[msg];
  for (const Handler& handler : snapshot) {
    if (!handler.target) continue;
    RequireSamePayload(msg, *handler.payloadType, payload.type());
    const auto* component = dynamic_cast<const engine::SceneComponent*>(handler.target.get());
    if (component && !component->object().activeInScene()) {
      engine::LogError("{} is On disable in{}", component->object().name(), engine::EnumName(msg));
    } else {
      handler.call(payload);
    }
  }
}

}  // namespace Map
