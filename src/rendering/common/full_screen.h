// What the full-screen passes have in common: they test their switch, record into a pooled buffer,
// copy the frame out and draw it back through a material.
#pragma once

#include <memory>
#include <string_view>

#include "platform/pipeline/renderer_feature.h"
#include "platform/pipeline/volume.h"

using MaterialPtr = std::shared_ptr<engine::Material>;

// A pass's or a feature's hold on the stack's component of class T.
template <class T>
struct StackVolume : std::shared_ptr<T> {
  StackVolume() : std::shared_ptr<T>(engine::VolumeStack::Get<T>()) {}
};

// Whether the volume component is there and switched on.
template <class T>
bool IsOn(const std::shared_ptr<T>& volume) {
  return volume && volume->IsActive();
}

// Has `pass.Render(cmd, data)` record into a pooled buffer, and submits that.
template <class Pass>
void SubmitRender(Pass& pass, std::string_view bufferName, engine::RenderContext& context,
                  const engine::RenderingData& data) {
  const auto cmd = engine::CommandBuffer::Take(bufferName);
  pass.Render(*cmd, data);
  context.Submit(*cmd);
}

// A temporary target that is sized after the camera.
struct FrameTarget {
  engine::PropertyId name;
  engine::Format format = engine::Format::Default;
  engine::Filter filter = engine::Filter::Bilinear;
  // Of the camera's pixel width and height; below 1 it counts as 1.
  int divisor = 1;
  int depthBits = 0;
};

void TakeFrameTarget(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                     const FrameTarget& target);

// Takes `copy` and copies `source` into it. It is the caller's to release.
void CopyFrame(engine::CommandBuffer& cmd, const engine::RenderingData& data,
               const FrameTarget& copy, const engine::TargetId& source = {});

// Copies `source`, by default the camera's colours, into `copy`, draws that back through every
// pass of `material`, and releases it.
void BlitThrough(engine::CommandBuffer& cmd, const engine::RenderingData& data,
                 const engine::Material& material, const FrameTarget& copy,
                 const engine::TargetId& source = {});
