#include "platform/system/java_bridge.h"

#include "platform/base/error.h"
#include "platform/base/main_thread.h"
#include "platform/base/type_info.h"
#include "platform/scene/scene.h"

namespace engine {
namespace {

std::unique_ptr<JavaSide> installedSide;

void DeliverMessage(const std::string& objectName, const std::string& name, const Json& argument) {
  bool received = false;
  for (SceneComponent* component : Scene::Require(objectName).components()) {
    const MethodInfo* method = component->Type().FindMethod(name);
    if (!method) continue;
    received = true;
    // A receiver may do without the argument.
    method->Call(component, std::span(&argument, method->parameterCount > 0 ? 1 : 0));
  }
  if (!received) throw Error("Android message {}: \"{}\" has no such method", name, objectName);
}

}  // namespace

std::string AsJavaText(const JavaValue& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  throw Error("a Java value is not a string");
}

std::shared_ptr<JavaObject> AsJavaObject(const JavaValue& value) {
  if (const auto* object = std::get_if<std::shared_ptr<JavaObject>>(&value); object && *object) {
    return *object;
  }
  throw Error("a Java value is null, or not an object");
}

void JavaBridge::Install(std::unique_ptr<JavaSide> side) { installedSide = std::move(side); }

JavaSide& JavaBridge::side() {
  if (!installedSide) throw Error("the application has no Java side");
  return *installedSide;
}

void JavaBridge::PostMessage(std::string objectName, std::string method, std::string argument) {
  MainThread::Post(
      [objectName = std::move(objectName), method = std::move(method),
       argument = Json(std::move(argument))] { DeliverMessage(objectName, method, argument); });
}

}  // namespace engine
