/*
 * Collects the binding blocks while the program's statics are initialized and runs them on the
 * first call of BindingList::All. Each block fills the same list through an Api, and the bases are
 * linked once all have run. After that the list is handed out as const. Keys, members and derived
 * lists point straight at class entries, so an entry must keep its address while the list grows.
 */
#include "platform/script/binding.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

namespace engine::script {
namespace {

// Sorted by name, so that members get the same numbers in every program of one build.
std::multimap<std::string_view, void (*)(Api&)>& Areas() {
  // Local to the function, so that it exists whichever source file's static registers first.
  static std::multimap<std::string_view, void (*)(Api&)> areas;
  return areas;
}

std::string ReadableName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  // Demangling returns null on failure, and the raw name then stands in. The buffer comes from
  // malloc, hence std::free.
  return name ? name.get() : type.name();
}

// Must wait for the last block, since a base may be declared in an area that sorts after the one
// of its derived class.
void LinkBases(BindingList& list) {
  for (BoundClass& bound : list.classes) {
    if (!bound.baseKey) continue;
    bound.base = &InPlace(
        bound.name, [&]() -> auto& { return bound.baseKey->Require(); });
    bound.baseKey->bound->derived.push_back(&bound);
  }
}

}  // namespace

const BoundClass& TypeKey::Require() const {
  // Extend creates an entry without a name, so a class that is extended but declared nowhere
  // counts as unbound too.
  if (!bound || bound->name.empty()) {
    throw Error("{} is not bound for game code", ReadableName(cppType));
  }
  return *bound;
}

const BindingList& BindingList::All() {
  // Never destroyed: the game's threads may still call while the process ends.
  static const BindingList& all = *[] {
    auto list = std::make_unique<BindingList>();
    for (const auto& [area, bind] : Areas()) {
      Api api(*list);
      bind(api);
    }
    LinkBases(*list);
    return list.release();
  }();
  return all;
}

const BoundClass* BindingList::Find(std::string_view fullName) const {
  for (const BoundClass& bound : classes) {
    if (bound.FullName() == fullName) return &bound;
  }
  return nullptr;
}

void MemberAdder::Add(Role role, const char* declaration, const StubInfo& stub,
                      const void* target) {
  BoundMember& member = list_.members.emplace_back();
  member.stub = stub.stub;
  // Members of all kinds share one type, so the function or field pointer is kept as plain bytes,
  // as many as the stub says.
  std::memcpy(member.target, target, stub.targetSize);
  member.anyThread = anyThread_;
  member.isStatic = stub.isStatic;
  member.role = role;
  member.owner = &bound_;
  member.declaration = declaration;
  member.signature = stub.signature;
}

// The last member is the one that takes callbacks, except that of an event the one before it is.
void MemberAdder::SetHostDelegates(std::initializer_list<const char*> names) {
  auto member = list_.members.rbegin();
  if (member->role == Role::Unsubscribe) ++member;
  member->hostDelegates = names;
}

void MemberAdder::MarkRedirected(const std::type_info& handler) {
  list_.members.back().redirection = &handler;
}

void MemberAdder::MarkBehind(const char* member) { list_.members.back().behind = member; }

bool Api::List(const char* area, void (*bind)(Api&)) {
  // Two areas of the same name are both kept and both run.
  Areas().emplace(area, bind);
  return true;
}

ClassBuilder<void> Api::StaticClass(const char* name) {
  // A static class has no C++ type and thus no key; name and namespace identify it, so several
  // blocks can add to one class.
  const auto declared = std::find_if(list_.classes.begin(), list_.classes.end(), [&](auto& bound) {
    return bound.name == name && bound.nameSpace == nameSpace_;
  });
  if (declared != list_.classes.end()) return {list_, *declared};
  return {list_, Declare(NewEntry(), name, BoundClass::Form::Static)};
}

BoundClass& Api::NewEntry() {
  BoundClass& bound = list_.classes.emplace_back();
  bound.index = list_.classes.size() - 1;
  return bound;
}

BoundClass& Api::Entry(TypeKey& key) {
  // Whichever comes first, Class, Extend or Enum, makes the entry, and the others find it through
  // the key. The order of the blocks therefore doesn't matter.
  if (!key.bound) key.bound = &NewEntry();
  return *key.bound;
}

BoundClass& Api::Declare(BoundClass& bound, const char* name, BoundClass::Form form) {
  // A name marks the entry as declared. Extending leaves it empty, so Class may still follow, but
  // a second Class for the same type throws.
  if (!bound.name.empty()) throw Error("{} is bound already, as {}", name, bound.FullName());
  bound.nameSpace = nameSpace_;
  bound.name = name;
  bound.form = form;
  return bound;
}

std::vector<EnumEntry>& Api::DeclareEnum(TypeKey& key, const char* name) {
  return Declare(Entry(key), name, BoundClass::Form::Enum).entries;
}

}  // namespace engine::script
