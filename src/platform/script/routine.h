// Frame tasks across the border. In C# a frame task is an IEnumerator; managed/waiting.cs says what
// it may yield.
#pragma once

#include <optional>

#include "platform/scene/frame_task.h"
#include "platform/script/script_domain.h"

namespace engine {

// Lets the enumerators of game code run as frame tasks.
class RoutineAdaptor final : public CrossBindingAdaptor {
 public:
  std::string_view BaseType() const override;
  std::string_view AdaptorType() const override { return "RoutineAdaptor.Adaptor"; }
  std::unique_ptr<AdaptorObject> CreateAdaptor(ScriptDomain& domain,
                                               ScriptObject instance) const override;
};

// A frame task of the host in the hands of game code, which waits for it like for any enumerator.
// It has no owner in the scene, so it should not be the member function of a component.
class HostTask {
 public:
  explicit HostTask(FrameTask task) : waiting_(std::move(task)) {}
  HostTask(const HostTask&) = delete;
  HostTask& operator=(const HostTask&) = delete;
  ~HostTask() { running_.Stop(); }

  // Starts the task the first time. False once it has ended.
  bool MoveNext();

 private:
  std::optional<FrameTask> waiting_;
  TaskHandle running_;
};

template <>
struct script::Crossing<FrameTask> {
  static constexpr TypeRef kType{TypeRef::Form::Reference, "System.Collections.IEnumerator"};

  static FrameTask Take(const Slot& slot);
  static Slot Put(FrameTask& task);
};

}  // namespace engine
