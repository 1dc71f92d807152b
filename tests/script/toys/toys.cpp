/*
 * Registers the C++ side of the toy library with the script binding interface, for tests to call
 * from C#. The Box family exercises fields, callbacks, events and inheritance, Host offers small
 * functions for passing values and callbacks, and Json is redirected to the shared readers and
 * writers.
 */
#include "tests/script/toys/toys.h"

#include "platform/base/json.h"
#include "platform/script/binding.h"
#include "platform/script/script_json.h"

using namespace engine;
using namespace toys;

namespace {

template <class T>
T Echo(T value) {
  return value;
}

// Throws before rest is set, so a division by zero leaves no partial result.
int Divide(int a, int b, script::Out<int> rest) {
  if (b == 0) throw Error("cannot divide {} by zero", a);
  rest.Set(a % b);
  return a / b;
}

// Returns the object as a Box, so its real class is known only at run time.
std::shared_ptr<Box> MakeUnbound() { return std::make_shared<UnboundChest>(); }

}  // namespace

SCRIPT_BINDINGS(Toys) {
  api.Enum<Mood>("Box.Mood", {{"Calm", Mood::Calm}, {"Wild", Mood::Wild}});
  api.Record<Knob>("Knob").Field("value", &Knob::value).Field("axis", &Knob::axis);
  api.Class<Chest, Box>("Chest");

  // Via names the delegate type of the field before it, finished, for which a domain needs a
  // convertor.
  api.Class<Box>("Box")
      .Constructor()
      .Field("kept", &Box::kept)
      .Field("label", &Box::label)
      .Field("weight", &Box::weight)
      .Field("mood", &Box::mood)
      .Field("knob", &Box::knob)
      .Field("names", &Box::names)
      .Field("places", &Box::places)
      .Field("payload", &Box::payload)
      .Field("transform", &Box::transform)
      .Field("finished", &Box::finished)
      .Via("Box.Callback")
      .Field("rang", &Box::rang)
      .Method("Transform", [](Box& self, int value) { return self.transform(value); })
      .Static("MakeUnbound", MakeUnbound);

  // A lambda cannot carry parameter names or defaults, so the text of Scale supplies them.
  api.StaticClass("Host")
      .Static("Echo", Echo<std::string>)
      .Static("Echo", Echo<std::int64_t>)
      .Static("Echo", Echo<Bytes>)
      .Static("Echo", Echo<Vec3>)
      .Static("Echo", Echo<Quat>)
      .Static("Echo", Echo<std::vector<Knob>>)
      .Static("Divide(a, b, rest)", Divide)
      .Static("Scale(value, by = 2)", [](float value, float by) { return value * by; })
      .Static("Call", [](std::function<void(int, int, int, int)> four) { four(1, 2, 3, 4); })
      .AnyThread()
      .Static("CallHere", [](std::function<int(int)> callback) { return callback(20) + 1; });

  api.StaticClass("Json")
      .Redirected<ReadScriptJson>("ToObject(text)")
      .Redirected<WriteScriptJson>("ToText(value)");
}
