/*
 * Walks every member in the binding list and checks that each callback parameter has a
 * registration in the callback tables, both for its shape and, where the member names one, for
 * conversion to its host delegate.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "host/adaptors/callback_tables.h"
#include "platform/script/library_source.h"

namespace {

using namespace engine::script;

// Without a hostDelegate this finds only entries that have none, so a shape registered just for
// conversion does not count.
bool IsRegistered(std::string_view shape, std::string_view hostDelegate = {}) {
  const auto matches = [&](const CallbackRegistration& entry) {
    return entry.shape == shape && entry.hostDelegate == hostDelegate;
  };
  return std::ranges::any_of(CallbacksBeforeRedirections(), matches) ||
         std::ranges::any_of(CallbacksAfterRedirections(), matches);
}

// Otherwise the member would compile, and fail whenever a game used it.
TEST(BindingList, EveryCallbackHasARegisteredShapeAndConvertor) {
  for (const BoundMember& member : BindingList::All().members) {
    SCOPED_TRACE(fmt::format("{}.{}", member.owner->name, member.name()));
    // Host delegates pair up with callback parameters in order, so this advances only on a
    // callback. A member may list fewer delegates than callbacks; the rest need just their shape.
    auto hostDelegate = member.hostDelegates.begin();
    for (const TypeRef* parameter : member.signature.subspan(1)) {
      if (parameter->form != TypeRef::Form::Callback) continue;
      const std::string shape = ShapeOf(*parameter);
      EXPECT_TRUE(shape == "()" || IsRegistered(shape)) << shape;
      if (hostDelegate == member.hostDelegates.end()) continue;
      EXPECT_TRUE(IsRegistered(shape, *hostDelegate)) << *hostDelegate << " from " << shape;
      ++hostDelegate;
    }
  }
}

}  // namespace
