// Keeps the started frame tasks and resumes them, in the order they were started. Components and
// the frame loop use it; everyone else calls SceneComponent::StartTask.
#pragma once

#include "platform/scene/frame_task.h"

namespace engine::TaskScheduler {

// Registers the task without running it yet.
std::shared_ptr<RunningTask> Add(FrameTask task);

void BeginFrame();
void ResumeAt(TaskMoment moment);
bool HasBudget();

}  // namespace engine::TaskScheduler
