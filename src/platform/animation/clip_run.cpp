/*
 * Binds each curve of a clip to its target once, then on every advance moves the playhead, writes
 * the values and sends the events passed. Values come first, so a handler finds the object as it
 * is at the new time. A curve that fails is logged and dropped while the others go on.
 */
#include "platform/animation/clip_run.h"

#include "platform/base/log.h"
#include "platform/base/type_info.h"
#include "platform/pipeline/renderer.h"

namespace engine {
namespace {

constexpr std::string_view kMaterialPrefix = "material.";

Object& FindTarget(const ClipCurve& curve, SceneObject& root) {
  SceneObject* object = curve.path.empty() ? &root : root.Find(curve.path);
  if (!object) throw Error("there is no such object below \"{}\"", root.name());
  if (curve.component == SceneObject::kTypeName) return *object;
  const TypeInfo& type = TypeInfo::Require(curve.component, SceneComponent::StaticType());
  if (SceneComponent* component = object->GetComponent(type)) return *component;
  throw Error("the object has no such component");
}

void Write(Object& target, std::string_view property, float value) {
  auto* renderer =
      property.starts_with(kMaterialPrefix) ? dynamic_cast<Renderer*>(&target) : nullptr;
  // A "material." name on something other than a renderer is treated as an ordinary property.
  if (!renderer) return target.Type().SetChannel(target, property, value);
  const std::shared_ptr<Material> material = renderer->material();
  if (!material) throw Error("the renderer has no material");
  material->Set(property.substr(kMaterialPrefix.size()), value);
}

void LogBroken(const Clip& clip, const ClipCurve& curve, const std::exception& error) {
  LogError("clip \"{}\": curve {}.{} of \"{}\": {}", clip.name, curve.component, curve.property,
           curve.path, error.what());
}

void Deliver(const ClipEvent& event, SceneObject& receiver) {
  const Json argument = event.argument;
  bool heard = false;
  for (SceneComponent* component : receiver.components()) {
    if (!component->alive()) continue;
    if (!event.component.empty() && event.component != component->Type().name()) continue;
    const MethodInfo* method = component->Type().FindMethod(event.method);
    if (!method) continue;
    heard = true;
    // A method without parameters gets an empty argument list, so the event's text is dropped for
    // it.
    Guarded([&] { method->Call(component, {&argument, method->parameterCount ? 1U : 0U}); });
  }
  if (!heard) LogError("no component of \"{}\" takes the event {}", receiver.name(), event.method);
}

}  // namespace

void SendClipEvents(const std::vector<ClipEvent>& events, const TimeSpan& span,
                    Handle<SceneObject> receiver, const std::function<bool()>& goOn) {
  for (const ClipEvent& event : span.Select(events)) {
    // Asked again for each event, because an earlier handler may have destroyed the receiver or
    // stopped the run.
    if (receiver && goOn()) Deliver(event, *receiver);
  }
}

ClipRun::ClipRun(std::shared_ptr<Clip> clip, SceneObject& root)
    : clip_(std::move(clip)), root_(root), playhead_(clip_->duration(), clip_->loop) {
  for (const ClipCurve& curve : clip_->curves) {
    try {
      // A curve without keys would sample as 0 and overwrite the property, so it gets no channel.
      if (!curve.keys.empty()) channels_.push_back({curve, FindTarget(curve, root)});
    } catch (const std::exception& error) {
      LogBroken(*clip_, curve, error);
    }
  }
}

bool ClipRun::Advance(double seconds) {
  if (!isPlaying()) return false;
  // A loop of 1 s at 0.9 that advances by 0.3 passes 0.9 to 1 and 0 to 0.2; the values are written
  // once, for 0.2.
  const std::vector<TimeSpan> passed = playhead_.Advance(seconds);
  WriteValues();
  for (const TimeSpan& span : passed)
    SendClipEvents(clip_->events, span, root_, [this] { return !stopped_; });
  // Only the last span can lack an end, so the first one tells whether any end was passed.
  return !stopped_ && !passed.empty() && passed.front().endsRun;
}

void ClipRun::WriteValues() {
  const auto time = static_cast<float>(playhead_.time());
  for (auto& [curve, target] : channels_) {
    try {
      if (target) Write(*target, curve.property, Sample(curve.keys, curve.ease, time));
    } catch (const std::exception& error) {
      // Without its target the channel is skipped from now on, so the error is not logged every
      // frame.
      target = nullptr;
      LogBroken(*clip_, curve, error);
    }
  }
}

}  // namespace engine
