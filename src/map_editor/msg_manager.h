// The synchronous message bus through which the editor's panels talk to each other.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton.h"
#include "platform/base/enum_names.h"
#include "platform/base/object.h"

namespace Map {

struct SavePopData {
  int MainLevel = 0;
  int SecondLevel = 0;
};

// The comments name the payloads.
enum class MsgName {
  RegionChange,  // int
  CreatePopEnd,
  SavePopEnd,  // SavePopData
  CleanAllRegion,
  CleanAllLand,
  LandChange,  // int
  RegionPopEnd,
  FixedPointSelect,  // int: the kind
  FixedPointClear,   // CellKey
  AreaChange,        // int
  CleanAllArea,
  CleanAllTreasure,
  TreasureChange,  // int
  CleanAllPuzzle,
  PuzzleChange,  // int
  RegionPopDetailEnd,
  GenerateLine,  // vector<string>: cell keys as the user typed them
  LoadLine,      // int: the line's id
  SaveLine,      // string: the line's id
  CleanLine,
  AddPoint,  // CellKey
};
ENGINE_ENUM(MsgName, RegionChange, CreatePopEnd, SavePopEnd, CleanAllRegion, CleanAllLand,
            LandChange, RegionPopEnd, FixedPointSelect, FixedPointClear, AreaChange, CleanAllArea,
            CleanAllTreasure, TreasureChange, CleanAllPuzzle, PuzzleChange, RegionPopDetailEnd,
            GenerateLine, LoadLine, SaveLine, CleanLine, AddPoint)

// A handler is a method, with the payload as its one parameter or with none, and an object to call
// it on. Registering or sending another payload than the message's handlers take is an error.
class MsgManager : public Singleton<MsgManager> {
 public:
  template <class Target, class Method>
  void Register(MsgName msg, Target& target, Method method) {
    Add(msg, MakeHandler(target, method));
  }

  // Removes the latest registration of that method on that object.
  template <class Method>
  void UnRegister(MsgName msg, const engine::Object& target, Method method) {
    Remove(msg, target, method);
  }
  void UnRegister(MsgName msg) { RegisteredMsgs.erase(msg); }

  // Calls, in order, the handlers that are registered now. One whose component is destroyed is
  // skipped; so is one whose scene object is inactive, with an error line. An exception ends the
  // send and reaches the sender.
  void Send(MsgName msg, const std::any& payload = {});

 private:
  friend class Singleton<MsgManager>;
  MsgManager() = default;

  struct Handler {
    engine::Handle<const engine::Object> target;
    const std::type_info* payloadType;
    std::function<bool(const std::any& method)> is;
    std::function<void(const std::any& payload)> call;
  };

  template <class Target, class Holder, class... Payload>
  static Handler MakeHandler(Target& target, void (Holder::*method)(Payload...)) {
    const std::type_info* payloadType = &typeid(void);
    ((payloadType = &typeid(Payload)), ...);
    return {target, payloadType,
            [method](const std::any& other) {
              const auto* candidate = std::any_cast<decltype(method)>(&other);
              return candidate && *candidate == method;
            },
            [&target, method]([[maybe_unused]] const std::any& payload) {
              (target.*method)(std::any_cast<Payload>(payload)...);
            }};
  }

  void Add(MsgName msg, Handler handler);
  void Remove(MsgName msg, const engine::Object& target, const std::any& method);

  std::map<MsgName, std::vector<Handler>> RegisteredMsgs;
};

}  // namespace Map
