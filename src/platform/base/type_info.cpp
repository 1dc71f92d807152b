/*
 * Reads, writes, copies and calls described classes by name, working on untyped addresses through
 * the functions in each field's ValueType. Constructing a TypeInfo takes over the base's field
 * list, lets `describe` add to it through the two Add overloads and, for a class derived from
 * Object, enters it in the registry that Find and Require search. A JSON value runs from
 * TypeInfo::Read through FindField and FieldInfo::Read into the type's own read function.
 */
#include "platform/base/type_info.h"

namespace engine {
namespace {

// Built at the first call, so a TypeInfo constructed during static initialization finds it ready.
// The keys are views of the names given to the constructor, whose characters must live as long as
// the registry.
std::unordered_map<std::string_view, const TypeInfo*>& Registry() {
  static std::unordered_map<std::string_view, const TypeInfo*> registry;
  return registry;
}

}  // namespace

Object& ReadContext::ResolveHandle(const std::string& reference, const TypeInfo&) const {
  throw Error("\"{}\": only a scene or template can refer to a scene object", reference);
}

std::shared_ptr<Object> ReadContext::ResolveShared(const Json&, const TypeInfo& type) const {
  throw Error("only an asset file can refer to a {}", type.name());
}

void FieldInfo::Read(Instance owner, const Json& json, const ReadContext& context) const {
  InPlace(name_, [&] { Edit(owner, [&](void* value) { type_.read(value, json, context); }); });
}

Json FieldInfo::Write(Instance owner) const {
  Json json;
  View(owner, [&](const void* value) { json = type_.write(value); });
  return json;
}

Json MethodInfo::Call(Object* self, std::span<const Json> arguments) const {
  if (arguments.size() != parameterCount) {
    throw Error("{} takes {} arguments, not {}", name, parameterCount, arguments.size());
  }
  // A static method may be given an object all the same.
  if (!isStatic && !self) throw Error("{} is not static", name);
  return call(self, arguments);
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Require(std::string_view name, const TypeInfo& base) {
  const TypeInfo* type = Find(name);
  if (!type) throw Error("there is no class \"{}\"", name);
  if (!type->IsA(base)) throw Error("{} is not a {}", name, base.name());
  return *type;
}

TypeInfo::TypeInfo(const char* name, const TypeInfo* base, Factory factory, bool isObject,
                   void (*describe)(TypeInfo&))
    : name_(name), base_(base), factory_(factory) {
  // These pointers are copied now, so the base must be fully described first; a field added to it
  // later would be missing here. The base still owns them.
  if (base) fields_ = base->fields_;
  describe(*this);
  // Registration comes last, so a `describe` that throws leaves no pointer to a dead TypeInfo
  // behind.
  if (isObject && !Registry().emplace(name_, this).second) {
    throw Error("two classes are named {}", name_);
  }
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || (base_ && base_->IsA(other));
}

std::unique_ptr<Object> TypeInfo::Create() const {
  if (!factory_) throw Error("a {} cannot be created by name", name_);
  return std::unique_ptr<Object>(factory_());
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
  // Searching from the back lets a derived class's field hide a base field of the same name.
  for (auto field = fields_.rbegin(); field != fields_.rend(); ++field) {
    if ((*field)->name() == name) return *field;
  }
  return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
  for (const MethodInfo& method : methods_) {
    if (method.name == name) return &method;
  }
  return base_ ? base_->FindMethod(name) : nullptr;
}

void TypeInfo::Read(Instance owner, const Json& json, const ReadContext& context,
                    std::string_view skipKey) const {
  // A throw midway leaves the fields that were already read with their new values.
  for (const auto& [key, value] : json.members()) {
    if (!skipKey.empty() && key == skipKey) continue;
    if (const FieldInfo* field = FindField(key)) {
      field->Read(owner, value, context);
    } else if (context.strict()) {
      throw Error("{} has no field \"{}\"", name_, key);
    }
  }
}

Json TypeInfo::Write(Instance owner) const {
  Json::Members members;
  for (const FieldInfo* field : fields_) members.emplace_back(field->name(), field->Write(owner));
  return Json::Object(std::move(members));
}

void TypeInfo::Copy(Instance to, Instance from, const CloneMap& copies) const {
  for (const FieldInfo* field : fields_) {
    field->View(from, [&](const void* original) {
      field->Edit(to, [&](void* copy) {
        // The order matters: assign brings over the reference to the original, and repoint then
        // exchanges it for the copy.
        field->type().assign(copy, original);
        field->type().repoint(copy, copies);
      });
    });
  }
}

void TypeInfo::Repoint(Instance owner, const CloneMap& copies) const {
  for (const FieldInfo* field : fields_) {
    field->Edit(owner, [&](void* value) { field->type().repoint(value, copies); });
  }
}

void TypeInfo::SetChannel(Instance owner, std::string_view path, float number) const {
  // Only the first dot splits: "setting.offset.x" gives the field "setting" and the channel
  // "offset.x". Without a dot, substr takes the whole path and the channel is empty.
  const std::size_t dot = path.find('.');
  const FieldInfo* field = FindField(path.substr(0, dot));
  if (!field) throw Error("{} has no field \"{}\"", name_, path.substr(0, dot));
  const std::string_view channel = dot == path.npos ? "" : path.substr(dot + 1);
  InPlace(field->name(), [&] {
    field->Edit(owner, [&](void* value) { field->type().setChannel(value, channel, number); });
  });
}

void TypeInfo::Add(FieldInfo* adopted) {
  ownFields_.emplace_back(adopted);
  fields_.push_back(adopted);
}

void TypeInfo::Add(MethodInfo method) { methods_.push_back(std::move(method)); }

}  // namespace engine
