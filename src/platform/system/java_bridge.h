// The bridge to the application's Java side: calls go out by class and method name, and messages
// come back to scene objects on the main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

// An argument or a result: nothing (void or null), an int, a string or an object.
using JavaValue =
    std::variant<std::monostate, std::int32_t, std::string, std::shared_ptr<JavaObject>>;
using JavaArguments = std::vector<JavaValue>;

// A Java object or, for static members, a class. Dropping the last pointer releases it.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  // These block until Java returns, and throw for an unknown member or a Java exception.
  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue Field(std::string_view name) = 0;
};

// Each throws when `value` is null or of another kind.
std::string AsJavaText(const JavaValue& value);
std::shared_ptr<JavaObject> AsJavaObject(const JavaValue& value);

// What stands at the other end of the bridge. Both members throw for an unknown class.
class JavaSide {
 public:
  virtual ~JavaSide() = default;

  virtual std::shared_ptr<JavaObject> FindClass(std::string_view name) = 0;

  // A new object, made by the constructor without arguments.
  virtual std::shared_ptr<JavaObject> Construct(std::string_view className) = 0;
};

class JavaBridge {
 public:
  // Its static field "currentActivity" holds the running activity.
  static constexpr std::string_view kPlayerClass = "com.tessary.engine.Player";
  static constexpr std::string_view kActivityClass = "com.tessary.engine.PlayerActivity";

  static void Install(std::unique_ptr<JavaSide> side);

  // Throws when none is installed.
  static JavaSide& side();

  // For the Java side, from any thread. At the start of the next frame, `method` is called with
  // `argument` on the components of the scene object named `objectName` that describe it.
  static void PostMessage(std::string objectName, std::string method, std::string argument);
};

}  // namespace engine
