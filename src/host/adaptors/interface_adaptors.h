// The adaptors through which classes of game code implement interfaces that the host calls.
#pragma once

#include "host/adaptors/adapt_helper.h"
#include "platform/script/message_stream.h"

// Protocol-buffers messages.
class Adapt_IMessage final : public engine::CrossBindingAdaptor {
 public:
  class Adaptor final : public MyAdaptor, public engine::Message {
   public:
    using MyAdaptor::MyAdaptor;

    void MergeFrom(const std::shared_ptr<engine::MessageReader>& input) override;
    void WriteTo(const std::shared_ptr<engine::MessageWriter>& output) override;
    int CalculateSize() override;

   protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
  };

  std::string_view BaseType() const override { return engine::Message::kScriptType; }
  std::string_view AdaptorType() const override { return "Adapt_IMessage.Adaptor"; }
  std::unique_ptr<engine::AdaptorObject> CreateAdaptor(
      engine::ScriptDomain& domain, engine::ScriptObject instance) const override;
};

// The state machines behind `await`.
class IAsyncStateMachineClassInheritanceAdaptor final : public engine::CrossBindingAdaptor {
 public:
  class IAsyncStateMachineAdaptor final : public MyAdaptor, public engine::AsyncStateMachine {
   public:
    using MyAdaptor::MyAdaptor;

    void MoveNext() override;
    void SetStateMachine(const engine::ScriptObject& machine) override;

   protected:
    std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const override;
  };

  std::string_view BaseType() const override { return engine::AsyncStateMachine::kScriptType; }
  std::string_view AdaptorType() const override { return "IAsyncStateMachineAdaptor"; }
  std::unique_ptr<engine::AdaptorObject> CreateAdaptor(
      engine::ScriptDomain& domain, engine::ScriptObject instance) const override;
};
