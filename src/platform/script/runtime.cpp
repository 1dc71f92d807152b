/*
 * Wraps Mono's embedding API in functions over opaque pointers: a Space is a MonoDomain, a Class a
 * MonoClass, a Library the image of an assembly. Start has to run before the rest, and SwitchTo
 * chooses the domain in which the calling thread then creates objects. Managed objects travel as
 * plain void pointers, and the spans given for arrays point into the arrays themselves; a strong
 * Root keeps an object alive between calls.
 */
#include "platform/script/runtime.h"

#include <mono/jit/jit.h>
#include <mono/metadata/appdomain.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-debug.h>
#include <mono/metadata/object.h>
#include <mono/metadata/profiler.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace engine::script::runtime {
namespace {

// An exception that ends one of the game's threads is logged and leaves the process running.
constexpr const char* kConfiguration =
    R"(<configuration><legacyUnhandledExceptionPolicy enabled="1"/></configuration>)";

// The attribute of a field in the assembly's metadata.
constexpr std::uint32_t kStaticField = 0x0010;

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kBeyondBasicPlane = 0x10000;

// Each kind of surrogate fills a block of 1024 units, so the upper six bits of a unit tell the
// kind: 0xDE00 & 0xFC00 is 0xDC00, a low one.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & 0xFC00) == kind; }

MonoClass* Native(Class* type) { return reinterpret_cast<MonoClass*>(type); }
MonoDomain* Native(Space* space) { return reinterpret_cast<MonoDomain*>(space); }

template <class Item>
std::span<Item> Items(void* array) {
  // Item must have exactly the size of the array's elements, because it alone sets the stride. The
  // span does not keep the array alive.
  auto* native = static_cast<MonoArray*>(array);
  return {reinterpret_cast<Item*>(mono_array_addr_with_size(native, sizeof(Item), 0)),
          mono_array_length(native)};
}

void* Allocated(void* object) {
  if (!object) throw Error("the script runtime is out of memory");
  return object;
}

// Under that policy the thread pool drops an exception without a word. The only way to see one is
// to watch it leave the pool's outermost method.
void ReportPoolExceptions() {
  MonoProfilerHandle watch = mono_profiler_create(nullptr);
  mono_profiler_set_call_instrumentation_filter_callback(
      watch, [](MonoProfiler*, MonoMethod* method) {
        // Mono asks this when it compiles a method, so the callback has to be installed before the
        // runtime starts. Methods with other names get no instrumentation and pay nothing.
        return std::string_view(mono_method_get_name(method)) == "PerformWaitCallback"
                   ? MONO_PROFILER_CALL_INSTRUMENTATION_EXCEPTION_LEAVE
                   : MONO_PROFILER_CALL_INSTRUMENTATION_NONE;
      });
  mono_profiler_set_method_exception_leave_callback(
      watch, [](MonoProfiler*, MonoMethod*, MonoObject* exception) {
        mono_unhandled_exception(exception);
      });
}

void OpenDebuggingPort(int port) {
  std::string option = fmt::format(
      "--debugger-agent=transport=dt_socket,server=y,suspend=n,address=127.0.0.1:{}", port);
  char* options[] = {option.data()};
  mono_jit_parse_options(1, options);
}

}  // namespace

void Start(int debuggingPort) {
  static bool started = false;
  static int openPort = 0;
  if (started) {
    // A later call may omit the port or repeat it. After Start(0), Start(5000) throws, because
    // openPort is still 0; after Start(5000), both Start(0) and Start(5000) return.
    if (debuggingPort == 0 || debuggingPort == openPort) return;
    throw Error("debugging port {}: the script runtime has started without it", debuggingPort);
  }
  // With any other way of stopping threads, every call into the host pays for a state change.
  setenv("MONO_THREADS_SUSPEND", "preemptive", 1);
  // The runtime is never shut down, so it would leave its file of counters behind.
  setenv("MONO_DISABLE_SHARED_AREA", "1", 1);
  // Debugger options, configuration and profiler callbacks all have to be in place before
  // mono_jit_init_version, which starts the runtime with them.
  if (debuggingPort != 0) OpenDebuggingPort(debuggingPort);
  mono_config_parse(nullptr);
  mono_config_parse_memory(kConfiguration);
  ReportPoolExceptions();
  mono_debug_init(MONO_DEBUG_FORMAT_MONO);
  if (!mono_jit_init_version("Tessary", "v4.0.30319")) {
    throw Error("the script runtime did not start");
  }
  started = true;
  openPort = debuggingPort;
}

void Provide(const char* methodName, const void* function) {
  mono_add_internal_call(methodName, function);
}

Space* CreateSpace(const std::string& folder) {
  char name[] = "game";
  MonoDomain* domain = mono_domain_create_appdomain(name, nullptr);
  if (!domain) throw Error("the script runtime could not create a domain");
  mono_domain_set_config(domain, folder.c_str(), "game.config");
  return reinterpret_cast<Space*>(domain);
}

void SwitchTo(Space* space) { mono_domain_set(Native(space), true); }

Library* OpenLibrary(Space* space, const std::string& path) {
  MonoAssembly* assembly = mono_domain_assembly_open(Native(space), path.c_str());
  if (!assembly) throw Error("{}: missing, or not an assembly", path);
  return reinterpret_cast<Library*>(mono_assembly_get_image(assembly));
}

Class* FindClass(Library* library, const std::string& nameSpace, const std::string& name) {
  auto* image = reinterpret_cast<MonoImage*>(library);
  MonoClass* type = mono_class_from_name(image, nameSpace.c_str(), name.c_str());
  if (!type) throw Error("{}: there is no class {}", mono_image_get_filename(image), name);
  return reinterpret_cast<Class*>(type);
}

std::size_t FieldOffset(Class* type, const char* field) {
  MonoClassField* found = mono_class_get_field_from_name(Native(type), field);
  if (!found) throw Error("{} has no field {}", mono_class_get_name(Native(type)), field);
  // Mono counts from the start of the object, header included. For the class of a struct the
  // header is counted too, although a struct inside an array has none.
  return mono_field_get_offset(found);
}

std::optional<std::size_t> LibraryIntField(void* object, const char* field) {
  // The walk ends at System.Object at the latest, which belongs to the class library.
  MonoClass* type = mono_object_get_class(static_cast<MonoObject*>(object));
  while (mono_class_get_image(type) != mono_get_corlib()) type = mono_class_get_parent(type);
  MonoClassField* found = mono_class_get_field_from_name(type, field);
  // The lookup by name also searches base classes, hence the comparison of the parent. An enum
  // field is not MONO_TYPE_I4 even if it is stored as an int, so it gives none.
  if (!found || mono_field_get_parent(found) != type ||
      (mono_field_get_flags(found) & kStaticField) != 0 ||
      mono_type_get_type(mono_field_get_type(found)) != MONO_TYPE_I4) {
    return std::nullopt;
  }
  return mono_field_get_offset(found);
}

void* EntryTo(Class* type, const char* method) {
  // -1 accepts any number of parameters, so the name should have no overloads in the class.
  MonoMethod* found = mono_class_get_method_from_name(Native(type), method, -1);
  if (!found) throw Error("{} has no method {}", mono_class_get_name(Native(type)), method);
  return mono_method_get_unmanaged_thunk(found);
}

void* NewObject(Class* type) { return Allocated(mono_object_new(mono_domain_get(), Native(type))); }

// The runtime's own conversions reject what is malformed; these replace it.
void* NewText(std::string_view utf8) {
  std::u16string units;
  if (std::all_of(utf8.begin(), utf8.end(), [](unsigned char byte) { return byte < 0x80; })) {
    units.assign(utf8.begin(), utf8.end());
  } else {
    for (char32_t character : DecodeUtf8(utf8)) {
      if (character >= kBeyondBasicPlane) {
        // A character beyond the basic plane becomes two units of ten bits each. For 0x1F600,
        // 0xF600 >> 10 is 0x3D and gives 0xD83D; the low bits 0x200 give 0xDE00. The second line
        // may mask the unreduced character, since 0x10000 has no bits among the lowest ten.
        units += static_cast<char16_t>(kHighSurrogates + ((character - kBeyondBasicPlane) >> 10));
        character = kLowSurrogates + (character & 0x3FF);
      }
      units += static_cast<char16_t>(character);
    }
  }
  // The length counts UTF-16 units and is passed along, so a null character inside the text does
  // not end it.
  return Allocated(mono_string_new_utf16(mono_domain_get(),
                                         reinterpret_cast<const mono_unichar2*>(units.data()),
                                         static_cast<std::int32_t>(units.size())));
}

std::string ReadText(void* text) {
  auto* native = static_cast<MonoString*>(text);
  const std::span<const mono_unichar2> units(mono_string_chars(native), mono_string_length(native));
  if (std::all_of(units.begin(), units.end(), [](mono_unichar2 unit) { return unit < 0x80; })) {
    return {units.begin(), units.end()};
  }
  std::u32string characters;
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t character = units[i];
    const bool high = IsSurrogate(character, kHighSurrogates);
    if (high && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogates)) {
      // The increment consumes the low half too. 0xD83D and 0xDE00 give 0x3D << 10 | 0x200 =
      // 0xF600, and with 0x10000 added 0x1F600.
      character = kBeyondBasicPlane + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
    } else if (high || IsSurrogate(character, kLowSurrogates)) {
      // Half a pair has no valid UTF-8 form, so it is replaced, and such a text does not survive a
      // round trip unchanged.
      character = kReplacementCharacter;
    }
    characters += character;
  }
  return EncodeUtf8(characters);
}

void* NewBytes(ByteView bytes) {
  void* array = Allocated(mono_array_new(mono_domain_get(), mono_get_byte_class(), bytes.size()));
  std::copy(bytes.begin(), bytes.end(), Items<std::uint8_t>(array).begin());
  return array;
}

ByteView ViewBytes(void* bytes) { return Items<std::uint8_t>(bytes); }

void* NewArray(Class* itemClass, std::size_t count) {
  return Allocated(mono_array_new(mono_domain_get(), Native(itemClass), count));
}

std::span<void*> ViewObjects(void* objects) { return Items<void*>(objects); }

std::span<Slot> ViewSlots(void* slots) { return Items<Slot>(slots); }

void StoreObject(void*& stored, void* object) {
  // The barrier tells a generational collector that an old object now points to a young one; after
  // a plain assignment, a minor collection could miss the reference.
  mono_gc_wbarrier_generic_store(static_cast<void*>(&stored), static_cast<MonoObject*>(object));
}

void StoreSlot(Slot& stored, const Slot& slot) {
  stored.kind = slot.kind;
  std::memcpy(stored.channels, slot.channels, sizeof slot.channels);
  // Only the reference needs the barrier, which is why the slot is copied by parts and not
  // assigned as a whole.
  StoreObject(stored.reference, slot.reference);
}

Root NewStrongRoot(void* object) {
  // Not pinned: the collector may move the object, so ask TargetOf each time instead of keeping
  // its pointer.
  return mono_gchandle_new(static_cast<MonoObject*>(object), false);
}

Root NewWeakRoot(void* object) {
  // Resurrection is not tracked, so the root does not wait for the object's finalizer before it
  // turns null.
  return mono_gchandle_new_weakref(static_cast<MonoObject*>(object), false);
}

void* TargetOf(Root root) { return mono_gchandle_get_target(root); }

void FreeRoot(Root root) { mono_gchandle_free(root); }

}  // namespace engine::script::runtime
