#include "host/adaptors/interface_adaptors.h"

using namespace engine;

std::vector<AdaptHelper::AdaptMethod> Adapt_IMessage::Adaptor::GetAdaptMethods() const {
  return {{"MergeFrom", 1}, {"WriteTo", 1}, {"CalculateSize", 0}};
}

void Adapt_IMessage::Adaptor::MergeFrom(const std::shared_ptr<MessageReader>& input) {
  Invoke(0, input);
}

void Adapt_IMessage::Adaptor::WriteTo(const std::shared_ptr<MessageWriter>& output) {
  Invoke(1, output);
}

int Adapt_IMessage::Adaptor::CalculateSize() { return Invoke(2).As<int>(); }

std::unique_ptr<AdaptorObject> Adapt_IMessage::CreateAdaptor(ScriptDomain& domain,
                                                             ScriptObject instance) const {
  return std::make_unique<Adaptor>(domain, std::move(instance));
}

using StateMachineAdaptor = IAsyncStateMachineClassInheritanceAdaptor::IAsyncStateMachineAdaptor;

std::vector<AdaptHelper::AdaptMethod> StateMachineAdaptor::GetAdaptMethods() const {
  return {{"MoveNext", 0}, {"SetStateMachine", 1}};
}

void StateMachineAdaptor::MoveNext() { Invoke(0); }

void StateMachineAdaptor::SetStateMachine(const ScriptObject& machine) { Invoke(1, machine); }

std::unique_ptr<AdaptorObject> IAsyncStateMachineClassInheritanceAdaptor::CreateAdaptor(
    ScriptDomain& domain, ScriptObject instance) const {
  return std::make_unique<StateMachineAdaptor>(domain, std::move(instance));
}
