#include "bindings/described_members.h"

#include "platform/base/type_info.h"

using namespace engine;
using script::Crossing;
using script::Slot;

namespace {

const FieldInfo& RequireField(const Object& self, std::string_view name) {
  const FieldInfo* field = self.Type().FindField(name);
  if (!field) throw Error("{} has no field \"{}\"", self.Type().name(), name);
  return *field;
}

void SetReference(Object& self, const FieldInfo& field, Object* target) {
  const TypeInfo& wanted = field.type().targetType();
  if (target && !target->Type().IsA(wanted)) {
    throw InvalidCastError("{}: a {} is not a {}", field.name(), target->Type().name(),
                           wanted.name());
  }
  field.Edit(self, [&](void* value) { field.type().setTarget(value, target); });
}

}  // namespace

Slot GetDescribedField(Object& self, const ScriptType&, std::string_view name) {
  const FieldInfo& field = RequireField(self, name);
  if (!field.type().target) return Crossing<Json>::Put(field.Write(self));
  Object* target = nullptr;
  field.View(self, [&](const void* value) { target = field.type().target(value); });
  return Crossing<Object*>::Put(target);
}

void SetDescribedField(Object& self, std::string_view name, const Slot& value) {
  const FieldInfo& field = RequireField(self, name);
  if (field.type().target) return SetReference(self, field, Crossing<Object*>::Take(value));
  InPlace(name, [&] { field.Read(self, script::ToJson(value, script::VectorForm::List)); });
}

Json CallDescribedMethod(Object& self, std::string_view name, const Slot& arguments) {
  const MethodInfo* method = self.Type().FindMethod(name);
  if (!method) throw Error("{} has no method \"{}\"", self.Type().name(), name);
  return method->Call(&self, DescribedArguments(arguments));
}

Json::Items DescribedArguments(const Slot& arguments) {
  const Json list = script::ToJson(arguments, script::VectorForm::List);
  return list.IsNull() ? Json::Items() : list.items();
}
