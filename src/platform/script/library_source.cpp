#include "platform/script/library_source.h"

#include <algorithm>

#include "platform/base/digest.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

namespace engine::script {
namespace {

using Form = TypeRef::Form;
using Role = BoundMember::Role;
using Types = std::span<const TypeRef* const>;

constexpr std::string_view kHeading = R"(// Generated from the list of bindings; do not edit.
using System;
using System.Collections.Generic;
using Tessary.Engine;
using Tessary.Engine.Internal;
)";

enum class Naming { Source, Shape };

std::string NameOf(const TypeRef& type, Naming naming = Naming::Source);

std::string NamesOf(Types types, Naming naming) {
  std::vector<std::string> names;
  for (const TypeRef* type : types) names.push_back(NameOf(*type, naming));
  return Join(names, ", ");
}

std::string CallbackName(const TypeRef& callback, Naming naming) {
  const TypeRef& result = *callback.parts.front();
  const std::string parameters = NamesOf(callback.parts.subspan(1), naming);
  if (result.form == Form::Void)
    return parameters.empty() ? "Action" : "Action<" + parameters + ">";
  return fmt::format("Func<{}{}{}>", parameters, parameters.empty() ? "" : ", ",
                     NameOf(result, naming));
}

bool IsValueType(const TypeRef& type) {
  return (type.form >= Form::Bool && type.form <= Form::Vector) || type.form == Form::Enum;
}

std::string NameOf(const TypeRef& type, Naming naming) {
  switch (type.form) {
    case Form::Class:
    case Form::Enum: {
      const BoundClass& bound = type.key->Require();
      return naming == Naming::Source ? "global::" + bound.FullName()
                                      : Split(bound.name, '.').back();
    }
    case Form::List:
      return "List<" + NamesOf(type.parts, naming) + ">";
    case Form::Map:
      return "Dictionary<" + NamesOf(type.parts, naming) + ">";
    case Form::Optional:
      return NamesOf(type.parts, naming) + (IsValueType(*type.parts[0]) ? "?" : "");
    case Form::Out:
      return "out " + NamesOf(type.parts, naming);
    case Form::Callback:
      return CallbackName(type, naming);
    default:
      return type.name;
  }
}

// The type of a list's items, or null for what is not a list.
const TypeRef* ItemOf(const TypeRef& type) {
  if (type.form == Form::Optional) return ItemOf(*type.parts[0]);
  return type.form == Form::List ? type.parts[0] : nullptr;
}

std::string TakeExpression(const TypeRef& type, const std::string& slot) {
  const std::string name = NameOf(type);
  switch (type.form) {
    case Form::Bool:
      return slot + ".integer != 0";
    case Form::Integer:
    case Form::Enum:
      return fmt::format("({}){}.integer", name, slot);
    case Form::Number:
      return fmt::format("({}){}.number", name, slot);
    case Form::Vector:
      return slot + "." + ToLower(name);
    case Form::Reference:
    case Form::Class:
      return fmt::format("({}){}.reference", name, slot);
    default:
      if (const TypeRef* item = ItemOf(type); item && item->form == Form::Class) {
        return fmt::format("Values.AsObjectList<{}>(ref {})", NameOf(*item), slot);
      }
      return fmt::format("Values.As<{}>(ref {})", name, slot);
  }
}

std::string PutStatement(const TypeRef& type, const std::string& slot, const std::string& value,
                         const char* hostDelegate) {
  switch (type.form) {
    case Form::Bool:
    case Form::Number:
    case Form::Vector:
      return fmt::format("{}.Set({});", slot, value);
    case Form::Integer:
    case Form::Enum:
      return fmt::format("{}.Set((long){});", slot, value);
    case Form::Callback:
      return fmt::format("{}.SetCallback({}, {});", slot, value,
                         hostDelegate ? fmt::format("\"{}\"", hostDelegate) : "null");
    case Form::TypeArgument:
      return slot + ".SetType(typeof(T));";
    default:
      return fmt::format("{}.SetObject({});", slot, value);
  }
}

// The C# text of one member of the list.
class MemberSource {
 public:
  explicit MemberSource(std::size_t number)
      : number_(number),
        member_(BindingList::All().members[number]),
        types_(member_.signature.subspan(1)),
        generic_(std::any_of(types_.begin(), types_.end(), [](const TypeRef* type) {
          return type->form == Form::TypeArgument;
        })) {
    ReadParameters();
  }

  const BoundMember& member() const { return member_; }
  const TypeRef& result() const { return *member_.signature.front(); }

  // "public static int @name"
  std::string Head(const std::string& type) const {
    const char* modifier = member_.isStatic               ? "static "
                           : member_.name() == "ToString" ? "override "
                                                          : "";
    return fmt::format("    {} {}{} @{}{}", member_.behind ? "internal" : "public", modifier, type,
                       member_.name(), generic_ ? "<T>" : "");
  }

  std::string ResultName() const {
    if (!generic_ || result().form == Form::Void) return NameOf(result());
    return ItemOf(result()) ? "List<T>" : "T";
  }

  std::string Parameters() const {
    std::vector<std::string> declared;
    for (std::size_t i = 0; i < types_.size(); ++i) {
      if (types_[i]->form == Form::TypeArgument) continue;
      declared.push_back(NameOf(*types_[i]) + " " + parameters_[i]);
    }
    return "(" + Join(declared, ", ") + ")";
  }

  std::string Body() const {
    std::vector<std::string> statements{fmt::format("var _ = new Slots{}();", types_.size() + 1)};
    if (!member_.isStatic) statements.push_back("_.s0.SetSelf(this);");
    PutArguments(statements);
    statements.push_back(fmt::format("Border.Call({}, ref _.s0);", number_));
    TakeResults(statements);
    return "{ " + Join(statements, " ") + " }";
  }

 private:
  static std::string SlotOf(std::size_t parameter) { return fmt::format("_.s{}", parameter + 1); }

  std::string Variable(std::size_t parameter) const {
    return std::string(Trim(Split(parameters_[parameter], '=').front()));
  }

  void ReadParameters() {
    std::vector<std::string> given;
    const std::string_view declaration = member_.declaration;
    if (const std::size_t open = declaration.find('('); open != std::string_view::npos) {
      const std::string_view list = declaration.substr(open + 1, declaration.rfind(')') - open - 1);
      if (!list.empty()) given = Split(list, ',');
      if (given.size() + generic_ != types_.size()) {
        throw Error("names {} parameters of {}", given.size(), types_.size() - generic_);
      }
    }
    auto next = given.begin();
    for (const TypeRef* type : types_) {
      if (type->form != Form::TypeArgument && next != given.end()) {
        parameters_.push_back(fmt::format("@{}", Trim(*next++)));
      } else {
        parameters_.push_back(types_.size() == 1 ? "value"
                                                 : fmt::format("value{}", parameters_.size() + 1));
      }
    }
  }

  void PutArguments(std::vector<std::string>& statements) const {
    auto hostDelegate = member_.hostDelegates.begin();
    for (std::size_t i = 0; i < types_.size(); ++i) {
      if (types_[i]->form == Form::Out) continue;
      const bool converted =
          types_[i]->form == Form::Callback && hostDelegate != member_.hostDelegates.end();
      statements.push_back(
          PutStatement(*types_[i], SlotOf(i), Variable(i), converted ? *hostDelegate++ : nullptr));
    }
    if (hostDelegate != member_.hostDelegates.end()) {
      throw Error("has no callback to become {}", *hostDelegate);
    }
  }

  void TakeResults(std::vector<std::string>& statements) const {
    for (std::size_t i = 0; i < types_.size(); ++i) {
      if (types_[i]->form != Form::Out) continue;
      statements.push_back(
          fmt::format("{} = {};", Variable(i), TakeExpression(*types_[i]->parts[0], SlotOf(i))));
    }
    if (result().form == Form::Void || member_.role == Role::Setter) return;
    statements.push_back(generic_
                             ? fmt::format("return Values.AsOrNone<{}>(ref _.s0);", ResultName())
                             : fmt::format("return {};", TakeExpression(result(), "_.s0")));
  }

  std::size_t number_;
  const BoundMember& member_;
  Types types_;
  bool generic_;
  std::vector<std::string> parameters_;  // "@loop = true"
};

std::string PropertySource(const MemberSource& getter, const MemberSource& setter) {
  const TypeRef* item = ItemOf(getter.result());
  if (!item) {
    return fmt::format("{} {{\n      get {}\n      set {}\n    }}\n",
                       getter.Head(getter.ResultName()), getter.Body(), setter.Body());
  }
  const std::string list = "HostList<" + NameOf(*item) + ">";
  return fmt::format(
      "{} {{\n      get {{ return {}.Of(() => {}, value => {}); }}\n      set {}\n    }}\n",
      getter.Head(list), list, getter.Body(), setter.Body(), setter.Body());
}

// A setter follows its getter in the list, and an event's second half its first.
std::string SourceOfMember(std::size_t number) {
  const std::vector<BoundMember>& members = BindingList::All().members;
  const MemberSource source(number);
  const BoundMember& member = source.member();
  switch (member.role) {
    case Role::Constructor:
      return fmt::format("    public {}{} : this(Unattached.Yet) {}\n",
                         Split(member.owner->name, '.').back(), source.Parameters(), source.Body());
    case Role::Method:
      return fmt::format("{}{} {}\n", source.Head(source.ResultName()), source.Parameters(),
                         source.Body());
    case Role::Getter:
      if (number + 1 < members.size() && members[number + 1].role == Role::Setter) {
        return PropertySource(source, MemberSource(number + 1));
      }
      return fmt::format("{} {{ get {} }}\n", source.Head(source.ResultName()), source.Body());
    case Role::Subscribe:
      return fmt::format("{} {{\n      add {}\n      remove {}\n    }}\n",
                         source.Head("event " + NameOf(*member.signature[1])), source.Body(),
                         MemberSource(number + 1).Body());
    default:
      return {};
  }
}

std::string EnumSource(const BoundClass& bound, const std::string& name) {
  std::string source = "  public enum " + name + " {\n";
  for (const EnumEntry& entry : bound.entries) {
    source += fmt::format("    @{} = {},\n", entry.name, entry.value);
  }
  return source + "  }\n";
}

std::string ClassHead(const BoundClass& bound, const std::string& name) {
  if (bound.form == BoundClass::Form::Static)
    return "  public static partial class " + name + " {\n";
  const bool derivable = bound.form == BoundClass::Form::Derivable;
  std::string head = fmt::format(
      "  public {}partial class {} : {} {{\n    internal {}(Unattached _) : base(_) {{}}\n",
      derivable || !bound.derived.empty() ? "" : "sealed ", name,
      bound.base ? "global::" + bound.base->FullName() : "HostObject", name);
  if (derivable) head += "    protected " + name + "() : this(Unattached.Yet) {}\n";
  return head;
}

std::string ClassSource(const BoundClass& bound, const std::string& members) {
  if (bound.name.empty()) throw Error("a class is extended that nothing declares:\n{}", members);
  std::vector<std::string> nesting = Split(bound.name, '.');
  std::string source = bound.form == BoundClass::Form::Enum
                           ? EnumSource(bound, nesting.back())
                           : ClassHead(bound, nesting.back()) + members + "  }\n";
  for (nesting.pop_back(); !nesting.empty(); nesting.pop_back()) {
    source = fmt::format("  public partial class {} {{\n{}  }}\n", nesting.back(), source);
  }
  if (bound.nameSpace.empty()) return source;
  return fmt::format("namespace {} {{\n{}}}\n", bound.nameSpace, source);
}

std::string ClassesSource() {
  const BindingList& list = BindingList::All();
  std::vector<std::string> members(list.classes.size());
  for (std::size_t number = 0; number < list.members.size(); ++number) {
    const BoundMember& member = list.members[number];
    members[member.owner->index] +=
        InPlace(fmt::format("{}.{}", member.owner->name, member.declaration),
                [&] { return SourceOfMember(number); });
  }
  std::string source;
  for (const BoundClass& bound : list.classes) {
    source += "\n" + ClassSource(bound, members[bound.index]);
  }
  return source;
}

// A struct for each length of row that a call needs.
std::string RowsSource() {
  std::size_t longest = 0;
  for (const BoundMember& member : BindingList::All().members) {
    longest = std::max(longest, member.signature.size());
  }
  std::string source;
  std::vector<std::string> slots;
  while (slots.size() < longest) {
    slots.push_back(fmt::format("s{}", slots.size()));
    source +=
        fmt::format("  struct Slots{} {{ public Slot {}; }}\n", slots.size(), Join(slots, ", "));
  }
  return source;
}

}  // namespace

std::string LibrarySource() {
  return fmt::format(
      "{}{}\nnamespace Tessary.Engine.Internal {{\n{}"
      "  partial class Border {{ public const string Fingerprint = \"{}\"; }}\n}}\n",
      kHeading, ClassesSource(), RowsSource(), LibraryFingerprint());
}

const std::string& LibraryFingerprint() {
  static const std::string fingerprint = Md5(AsBytes(ClassesSource()));
  return fingerprint;
}

std::string ShapeOf(const TypeRef& callback) {
  const std::string shape = "(" + NamesOf(callback.parts.subspan(1), Naming::Shape) + ")";
  const TypeRef& result = *callback.parts.front();
  return result.form == Form::Void ? shape : shape + " -> " + NameOf(result, Naming::Shape);
}

}  // namespace engine::script
