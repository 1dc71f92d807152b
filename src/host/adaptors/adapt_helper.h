// What the host's adaptor objects share: finding the forwarded methods of game code by name.
#pragma once

#include <string>
#include <vector>

#include "platform/script/script_domain.h"

class AdaptHelper {
 public:
  AdaptHelper() = delete;

  struct AdaptMethod {
    std::string Name;
    int ParamCount = 0;
    engine::ScriptMethod Method;  // once found
  };

  // Throws, each time, when the type has no such method.
  static engine::ScriptMethod GetMethod(const engine::ScriptType& type, AdaptMethod& m);
};

class MyAdaptor : public engine::AdaptorObject {
 public:
  MyAdaptor(engine::ScriptDomain& domain, engine::ScriptObject instance)
      : domain_(domain), _instance(std::move(instance)) {}

  engine::ScriptDomain& AppDomain() const { return domain_; }
  const engine::ScriptObject& ILInstance() const override { return _instance; }

 protected:
  // The methods that this adaptor forwards, in the order of their indices.
  virtual std::vector<AdaptHelper::AdaptMethod> GetAdaptMethods() const = 0;

  template <class... Args>
  engine::ScriptObject Invoke(std::size_t index, const Args&... args) {
    return Forwarded(index).Invoke(_instance, args...);
  }

 private:
  engine::ScriptMethod Forwarded(std::size_t index);

  engine::ScriptDomain& domain_;
  engine::ScriptObject _instance;
  std::vector<AdaptHelper::AdaptMethod> _methods;
};
