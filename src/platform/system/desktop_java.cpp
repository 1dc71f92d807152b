/*
 * Plays the Java side with tables of C++ functions. A relaunch passes through several of its
 * objects: the player class gives the running activity, whose package manager gives an intent for
 * this application; startActivity sets `launchPending_`, and killProcess reads it to choose
 * between `relaunch_` and quitting. The methods of the activity and process objects capture
 * `this`, so the DesktopJava must outlive them.
 */
#include "platform/system/desktop_java.h"

#include <unistd.h>

#include <utility>

#include "platform/base/application.h"
#include "platform/base/error.h"

namespace engine {
namespace {

using JavaFields = std::map<std::string, JavaValue, std::less<>>;

class TableObject : public JavaObject {
 public:
  TableObject(std::string_view className, JavaMethods methods, JavaFields fields = {})
      : className_(className), methods_(std::move(methods)), fields_(std::move(fields)) {}

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
    return Member(methods_, method)(arguments);
  }

  JavaValue Field(std::string_view name) override { return Member(fields_, name); }

 private:
  // Serves methods and fields alike. The tables compare with `std::less<>`, so a string_view is
  // looked up without making a string. An unknown name throws instead of giving a null value.
  template <class Table>
  const typename Table::mapped_type& Member(const Table& table, std::string_view name) const {
    const auto found = table.find(name);
    if (found == table.end()) throw Error("Java class {} has no member \"{}\"", className_, name);
    return found->second;
  }

  std::string className_;
  JavaMethods methods_;
  JavaFields fields_;
};

std::shared_ptr<JavaObject> MakeObject(std::string_view className, JavaMethods methods,
                                       JavaFields fields = {}) {
  return std::make_shared<TableObject>(className, std::move(methods), std::move(fields));
}

JavaValue DoNothing(const JavaArguments&) { return {}; }

// Only this application is installed; for any other package Android answers null.
JavaValue LaunchIntentFor(const JavaArguments& arguments) {
  if (AsJavaText(JavaArgument(arguments, 0)) != Application::identifier) return {};
  return MakeObject("android.content.Intent", {{"setFlags", DoNothing}});
}

JavaValue PackageManager(const JavaArguments&) {
  return MakeObject("android.content.pm.PackageManager",
                    {{"getLaunchIntentForPackage", LaunchIntentFor}});
}

JavaValue OwnProcessId(const JavaArguments&) { return std::int32_t{getpid()}; }

}  // namespace

DesktopJava::DesktopJava(JavaMethods activityMethods, std::function<void()> relaunch)
    : activityMethods_(std::move(activityMethods)), relaunch_(std::move(relaunch)) {}

std::shared_ptr<JavaObject> DesktopJava::FindClass(std::string_view name) {
  // Each lookup makes a new activity. That is harmless to a relaunch, because the pending launch
  // is recorded in DesktopJava and not in the activity.
  if (name == JavaBridge::kPlayerClass)
    return MakeObject(name, {}, {{"currentActivity", MakeRunningActivity()}});
  if (name == "android.os.Process") return MakeProcessClass();
  throw Error("there is no Java class {}", name);
}

std::shared_ptr<JavaObject> DesktopJava::Construct(std::string_view className) {
  if (className != JavaBridge::kActivityClass)
    throw Error("Java class {} cannot be constructed", className);
  // Has only the game's own methods; those of the platform are added in MakeRunningActivity.
  return MakeObject(className, activityMethods_);
}

std::shared_ptr<JavaObject> DesktopJava::MakeRunningActivity() {
  // Works on a copy, so `activityMethods_` stays as the game gave it. The assignments below
  // replace methods of the game that have the same names.
  JavaMethods methods = activityMethods_;
  methods["getPackageManager"] = PackageManager;
  methods["finish"] = DoNothing;
  methods["startActivity"] = [this](const JavaArguments& arguments) {
    // The result is not needed, but a missing argument throws here, before the launch is marked as
    // pending.
    AsJavaObject(JavaArgument(arguments, 0));
    launchPending_ = true;
    return JavaValue();
  };
  return MakeObject(JavaBridge::kActivityClass, std::move(methods));
}

std::shared_ptr<JavaObject> DesktopJava::MakeProcessClass() {
  const auto killProcess = [this](const JavaArguments& arguments) {
    // Compares with the same value that myPid answers.
    if (JavaArgument(arguments, 0) != OwnProcessId({}))
      throw Error("android.os.Process.killProcess: only the own process can be killed");
    // The flag is cleared before `relaunch_` runs, so if that returns or throws, a later kill
    // without another startActivity quits.
    if (std::exchange(launchPending_, false))
      relaunch_();
    else
      Application::Quit();
    return JavaValue();
  };
  return MakeObject("android.os.Process", {{"myPid", OwnProcessId}, {"killProcess", killProcess}});
}

const JavaValue& JavaArgument(const JavaArguments& arguments, std::size_t index) {
  // The message counts from 1: a missing index 0 is reported as argument 1. The returned reference
  // lives only as long as `arguments`.
  if (index >= arguments.size()) throw Error("a Java call lacks argument {}", index + 1);
  return arguments[index];
}

}  // namespace engine
