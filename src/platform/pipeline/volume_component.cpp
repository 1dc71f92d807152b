/*
 * Runs override, reset and blend over a list of slots, so that no derived class has to name its
 * parameters again. Each parameter constructed with an owner adds its own slot, which puts the
 * slots in the order of the fields' declaration and lets two components of one class be matched by
 * index.
 */
#include "platform/pipeline/volume_component.h"

#include "platform/base/describe.h"

namespace engine {

template class Parameter<bool>;
template class Parameter<int>;
template class Parameter<float>;
template class Parameter<Color>;
template class Parameter<std::shared_ptr<Texture>>;

VolumeParameter::VolumeParameter(VolumeComponent* owner, std::shared_ptr<ParameterState> state,
                                 bool overrides)
    : state_(std::move(state)) {
  state_->overrides = overrides;
  // The slot keeps the first state beside the field, because assigning another parameter to the
  // field swaps its state_ and leaves this one to the blend.
  if (owner) owner->slots_.push_back({this, state_});
}

ENGINE_DESCRIBE(VolumeComponent) { ENGINE_FIELDS(active); }

void VolumeComponent::OverrideAll() {
  for (const Slot& slot : slots_) slot.field->SetOverrides(true);
}

void VolumeComponent::ResetToDefaults() {
  for (const Slot& slot : slots_) slot.original->ResetToDefault();
}

void VolumeComponent::BlendTowards(const VolumeComponent& target, float weight) {
  // Matching by index, and the cast to State in the parameters' own BlendTowards, both need
  // exactly the same class on either side.
  if (typeid(target) != typeid(*this)) {
    throw Error("cannot blend a {} into a {}", target.Type().name(), Type().name());
  }
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const ParameterState& wanted = target.slots_[i].field->state();
    if (wanted.overrides) slots_[i].original->BlendTowards(wanted, weight);
  }
}

ENGINE_DESCRIBE(VolumeProfile) { ENGINE_FIELDS(components); }

std::shared_ptr<VolumeComponent> VolumeProfile::Find(const TypeInfo& type) const {
  for (const auto& component : components) {
    // Compares the exact class, so a component of a derived class is not found.
    if (component && &component->Type() == &type) return component;
  }
  return nullptr;
}

std::shared_ptr<VolumeComponent> VolumeProfile::Add(const TypeInfo& type) {
  if (Find(type)) throw Error("the profile \"{}\" has a {} already", name, type.name());
  return components.emplace_back(MakeVolumeComponent(type));
}

std::shared_ptr<VolumeComponent> MakeVolumeComponent(const TypeInfo& type) {
  if (!type.IsA(VolumeComponent::StaticType())) {
    throw Error("{} is not a VolumeComponent", type.name());
  }
  return std::static_pointer_cast<VolumeComponent>(std::shared_ptr<Object>(type.Create()));
}

}  // namespace engine
