/*
 * Loads a game assembly into a space of its own and carries calls over the border both ways. Calls
 * out pass through Enter, which hands a method number and an array of slots to the managed gate;
 * calls in arrive at CallHost, which picks a member by number and runs its stub on the slots.
 * DomainScope keeps the thread's current domain in step with the runtime's. Redirections have to
 * be made before RegisterBindings, which resolves them once for this domain.
 */
#include "platform/script/script_domain.h"

#include "platform/assets/built_in_resources.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/main_thread.h"
#include "platform/script/assembly_file.h"
#include "platform/script/library_source.h"
#include "platform/script/peer_table.h"
#include "platform/script/runtime.h"

namespace engine {

using script::BoundMember;
using script::Slot;
using script::SlotKind;
namespace runtime = script::runtime;

namespace {

constexpr const char* kInternalNamespace = "Tessary.Engine.Internal";
// The number that managed/methods.cs gives to the method that finds all others.
constexpr int kFindSupport = 0;

thread_local ScriptDomain* current = nullptr;
thread_local int depth = 0;  // of calls across the border, apart from the main thread's calls out
thread_local bool onMainThread = false;

// As in managed/border.cs.
enum class Failure { Error, NullReference, Destroyed, InvalidCast };

Failure KindOf(const std::exception& error) {
  if (dynamic_cast<const DestroyedObjectError*>(&error)) return Failure::Destroyed;
  if (dynamic_cast<const NullReferenceError*>(&error)) return Failure::NullReference;
  if (dynamic_cast<const InvalidCastError*>(&error)) return Failure::InvalidCast;
  return Failure::Error;
}

Slot FailureSlot(const std::exception& error) {
  // An exception of game code that passed through the host goes back as the same object, so game
  // code can catch it by its own type. Anything else becomes its text, with the kind in the
  // integer: a NullReferenceError gives 1.
  if (const auto* own = dynamic_cast<const ScriptException*>(&error)) {
    const Slot thrown = script::Crossing<ScriptObject>::Put(own->thrown());
    if (thrown.reference) return thrown;
  }
  Slot failure = script::Crossing<std::string>::Put(error.what());
  failure.integer = static_cast<int>(KindOf(error));
  return failure;
}

void CallFromGameThread(ScriptDomain& domain, const BoundMember& member, Slot* slots) {
  const script::DomainScope scope(domain);
  if (!member.anyThread) {
    throw Error("{}.{} can only be used on the main thread", member.owner->name,
                member.shownName());
  }
  member.stub(member, slots);
}

void ThrowNotRedirected(const BoundMember& member, Slot*) {
  throw Error("{}.{} has no redirection in this domain", member.owner->name, member.name());
}

void ReportError(void* text) { LogError(runtime::ReadText(text)); }

template <class Function>
void Provide(std::string_view name, Function* function) {
  runtime::Provide(fmt::format("{}.Border::{}", kInternalNamespace, name).c_str(),
                   reinterpret_cast<const void*>(function));
}

}  // namespace

// The outermost scope leaves its domain current, so that a run of calls into one domain does not
// switch at all.
script::DomainScope::DomainScope(ScriptDomain& domain) : outer_(depth > 0 ? current : nullptr) {
  // Thrown before the count changes, because no destructor runs for a scope whose constructor
  // throws.
  if (!domain.space_) throw Error("no assembly has been loaded");
  ++depth;
  if (std::exchange(current, &domain) != &domain) runtime::SwitchTo(domain.space_);
}

script::DomainScope::~DomainScope() {
  --depth;
  if (outer_ && std::exchange(current, outer_) != outer_) runtime::SwitchTo(outer_->space_);
  // Between calls, the runtime may give a pool thread to another domain.
  if (depth == 0 && !onMainThread) current = nullptr;
}

std::string AdaptorObject::ToString() const {
  const ScriptType& type = ILInstance().type();
  const ScriptMethod own = type.FindMethod("ToString", 0);
  return own ? own.Invoke<std::string>(ILInstance()) : type.fullName();
}

ScriptDomain& ScriptDomain::Create(std::string hostLibrary) {
  // The vector is never destroyed, so no domain is torn down at exit while game threads may still
  // run in it. It holds pointers, so the returned references stay valid when it grows.
  static auto& domains = *new std::vector<std::unique_ptr<ScriptDomain>>;
  return *domains.emplace_back(new ScriptDomain(std::move(hostLibrary)));
}

std::string ScriptDomain::BuiltHostLibrary() {
  return InstallFolder() + "/managed/Tessary.Host.dll";
}

ScriptDomain& ScriptDomain::Current() {
  if (!current) throw Error("no script domain is current on this thread");
  return *current;
}

ScriptDomain::ScriptDomain(std::string hostLibrary) : hostLibrary_(std::move(hostLibrary)) {}

ScriptDomain::~ScriptDomain() = default;

void ScriptDomain::StartDebugService(int port) { runtime::Start(port); }

void ScriptDomain::LoadAssembly(ByteView assembly, ByteView symbols) {
  if (loaded_) throw Error("this domain has an assembly already");
  script::CheckAssemblyIsWhole(assembly);
  if (!space_) Open();
  // A host member is called by its index in members_, so a library generated from another list
  // could reach the wrong members.
  if (Support<std::string>("Types", "LibraryFingerprint") != script::LibraryFingerprint()) {
    throw Error("{} was generated from other bindings than this program's", hostLibrary_);
  }
  Support<void>("Types", "Load", assembly, symbols);
  loaded_ = true;
}

void ScriptDomain::Open() {
  runtime::Start();
  // Holds for the first Open on this thread, which thereby becomes the main thread. Internal calls
  // belong to the whole runtime, so later domains find them provided.
  if (!std::exchange(onMainThread, true)) {
    Provide("CallHost", CallHost);
    Provide("RequestResume", RequestResume);
    Provide("Release", script::QueueRelease);
    Provide("ReportError", ReportError);
  }
  runtime::Space* space = runtime::CreateSpace(FolderOf(hostLibrary_));
  runtime::Library* library = runtime::OpenLibrary(space, hostLibrary_);
  runtime::Class* border = runtime::FindClass(library, kInternalNamespace, "Border");
  slotClass_ = runtime::FindClass(library, kInternalNamespace, "Slot");
  peers_ = std::make_unique<script::PeerTable>(library);
  space_ = space;

  const script::DomainScope scope(*this);
  // Support goes through gate_, and the scope needs space_, so both must be set before the managed
  // Border is opened.
  gate_ = reinterpret_cast<Gate>(runtime::EntryTo(border, "Enter"));
  Support<void>("Border", "Open", reinterpret_cast<std::int64_t>(this));
}

const ScriptType* ScriptDomain::FindType(std::string_view fullName) {
  if (!loaded_) return nullptr;
  const script::DomainScope scope(*this);
  const Slot type = Support<Slot>("Types", "Find", fullName);
  return type.reference ? &TypeIn(type) : nullptr;
}

const ScriptType& ScriptDomain::TypeIn(const Slot& type) {
  // The map holds pointers, so the reference stays valid after the lock is released, even when the
  // map rehashes. The ScriptType constructor runs under the lock and must not come back here.
  const std::scoped_lock lock(typesMutex_);
  std::unique_ptr<ScriptType>& known = types_[type.integer];
  if (!known) known = std::make_unique<ScriptType>(type);
  return *known;
}

ScriptMethod ScriptDomain::FindEntry(std::string_view type, std::string_view method,
                                     std::size_t argumentCount) {
  for (const Entry& entry : entries_) {
    if (entry.argumentCount == argumentCount && entry.method == method && entry.type == type) {
      return entry.found;
    }
  }
  // A miss before the load is not cached, or the method would stay missing afterwards. After the
  // load misses are kept too, because a domain takes only one assembly.
  if (!loaded_) return {};
  ScriptMethod found;
  if (const ScriptType* owner = FindType(type)) {
    found = owner->FindStaticMethod(method, static_cast<int>(argumentCount));
  }
  entries_.push_back({std::string(type), std::string(method), argumentCount, found});
  return found;
}

// The names are literals, so the cache may keep views of them.
ScriptMethod ScriptDomain::FindSupport(std::string_view type, std::string_view method) {
  {
    const std::scoped_lock lock(supportMutex_);
    if (const auto known = support_.find({type, method}); known != support_.end()) {
      return known->second;
    }
  }
  // The finder has a fixed number, since looking it up would need itself. No lock is held during
  // the call, because a failure inside it makes Enter call Support again. Two threads may
  // therefore look up the same name at once, and the later result replaces the earlier.
  const ScriptMethod found(*this, ScriptMethod(*this, kFindSupport).Invoke<int>({}, type, method));
  const std::scoped_lock lock(supportMutex_);
  return support_[{type, method}] = found;
}

void ScriptDomain::Enter(int method, Slot* slots) {
  // The gate returns what the method throws; escaped is for an exception that gets out of the gate
  // itself.
  void* escaped = nullptr;
  void* exception = gate_(method, slots, &escaped);
  if (escaped) throw Error("game code aborted the thread that the host called it on");
  if (!exception) return;
  ScriptObject thrown(Slot{exception, SlotKind::Other});
  // Explain comes back through Enter. It must give at least three texts, which are used by
  // position.
  auto texts = Support<std::vector<std::string>>("Types", "Explain", thrown);
  throw ScriptException(std::move(thrown), std::move(texts[0]), std::move(texts[1]), texts[2]);
}

bool ScriptDomain::CallHost(ScriptDomain* domain, int number, Slot* slots) noexcept {
  // A C++ exception must not unwind through the managed frames that called this, so a failure
  // leaves as slot 0 and false.
  try {
    if (domain->members_.empty()) throw Error("the host's bindings are not registered");
    const BoundMember& member = domain->members_[number];
    if (!onMainThread) {
      CallFromGameThread(*domain, member, slots);
      return true;
    }
    // Also here, and not only once a frame, so that a long loop of game code leaves memory flat.
    if (script::PeerTable::releasesQueued.load(std::memory_order_relaxed)) script::ReleaseQueued();
    member.stub(member, slots);
    return true;
  } catch (const std::exception& error) {
    // On a game thread, the scope of CallFromGameThread has been left by now. The failure's text
    // is created in the thread's current space, so the domain has to be made current again.
    const script::DomainScope scope(*domain);
    slots[0] = FailureSlot(error);
    return false;
  }
}

void ScriptDomain::RequestResume(ScriptDomain* domain) noexcept {
  // The bare pointer is enough, because domains live as long as the process.
  MainThread::Post([domain] { domain->ResumeAwaits(); });
}

void ScriptDomain::ResumeAwaits() {
  for (const auto& due : Support<std::vector<ScriptObject>>("MainThreadContext", "TakeDue")) {
    // Adapt lies inside the guard, so a missing adaptor is treated as a failure of this one
    // continuation.
    Guarded([&] { Adapt<AsyncStateMachine>(due)->MoveNext(); });
  }
}

void ScriptDomain::RegisterAdaptor(std::unique_ptr<CrossBindingAdaptor> adaptor) {
  Support<void>("Callbacks", "RegisterAdaptor", adaptor->BaseType(), adaptor->AdaptorType());
  // Kept only after the managed side has accepted the names, which are read before the move.
  adaptors_.push_back(std::move(adaptor));
}

const CrossBindingAdaptor& ScriptDomain::AdaptorFor(std::string_view baseType) const {
  for (const auto& adaptor : adaptors_) {
    if (adaptor->BaseType() == baseType) return *adaptor;
  }
  throw Error("no adaptor is registered for {}", baseType);
}

void ScriptDomain::RegisterShape(std::string_view shape) {
  Support<void>("Callbacks", "RegisterShape", shape);
}

void ScriptDomain::RegisterConvertor(std::string_view hostDelegate, std::string_view shape) {
  Support<void>("Callbacks", "RegisterConvertor", hostDelegate, shape);
}

void ScriptDomain::RegisterBindings() {
  RegisterValueBinder<Vec4>();
  RegisterValueBinder<Color>();
  RegisterValueBinder<Rect>();
  // The list is this domain's own, so a target or stub set below does not touch other domains.
  // CallHost refuses calls until it is filled, and a redirection added later has no effect on it.
  members_ = script::BindingList::All().members;
  for (BoundMember& member : members_) {
    if (member.redirection) ApplyRedirection(member);
  }
}

void ScriptDomain::ApplyRedirection(BoundMember& member) const {
  const std::string name = fmt::format("{}.{}", member.owner->name, member.name());
  for (const Redirection& redirection : redirections_) {
    // Name and exact signature must both match; of several matches the earliest registration wins.
    if (redirection.method != name || *redirection.signature != *member.redirection) continue;
    // The function pointer is copied bytewise into the member's target; the comparison of
    // signatures ensures that it has the type the member expects.
    std::memcpy(member.target, static_cast<const void*>(&redirection.handler),
                sizeof redirection.handler);
    return;
  }
  // A missing handler does not fail the registration; the error comes when game code calls the
  // member.
  member.stub = ThrowNotRedirected;
}

}  // namespace engine
