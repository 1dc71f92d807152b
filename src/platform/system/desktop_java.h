// The Java side on a desktop, where there is no Java: classes whose methods are C++ functions.
// It models as much of Android as an application needs to launch itself again.
#pragma once

#include <functional>
#include <map>

#include "platform/system/java_bridge.h"

namespace engine {

using JavaMethod = std::function<JavaValue(const JavaArguments&)>;
using JavaMethods = std::map<std::string, JavaMethod, std::less<>>;

class DesktopJava : public JavaSide {
 public:
  // `activityMethods` are those that the game adds to the activity class. `relaunch` runs when the
  // process kills itself after starting its own launch intent; without that intent it just quits.
  DesktopJava(JavaMethods activityMethods, std::function<void()> relaunch);

  std::shared_ptr<JavaObject> FindClass(std::string_view name) override;
  std::shared_ptr<JavaObject> Construct(std::string_view className) override;

 private:
  std::shared_ptr<JavaObject> MakeRunningActivity();
  std::shared_ptr<JavaObject> MakeProcessClass();

  JavaMethods activityMethods_;
  std::function<void()> relaunch_;
  bool launchPending_ = false;
};

// Argument `index` of a call. Throws when it is missing.
const JavaValue& JavaArgument(const JavaArguments& arguments, std::size_t index);

}  // namespace engine
