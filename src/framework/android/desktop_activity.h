// What the game's Android activity does, for a desktop: it hands over the channel JSON, grants the
// permissions at once, and lets every login succeed for one guest account.
#pragma once

#include <string>

#include "platform/system/desktop_java.h"

namespace QuillFramework {

// The name of the scene object that the Java side sends its messages to.
inline constexpr char kMessageReceiver[] = "Main";

engine::JavaMethods DesktopActivityMethods(std::string channelJson);

}  // namespace QuillFramework
