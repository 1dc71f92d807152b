// The few operations of the embedded CIL runtime that the script layer is built on. What creates an
// object does so in the calling thread's current space.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"
#include "platform/script/slot.h"

namespace engine::script::runtime {

struct Space;  // an isolated set of assemblies with static fields of its own
struct Class;
struct Library;

// Starts the runtime unless it runs already. The debugging port can only be opened by the first
// call; it listens on loopback.
void Start(int debuggingPort = 0);
// Supplies the body of a method that C# declares as an internal call.
void Provide(const char* methodName, const void* function);

// Spaces are never unloaded: threads and timers of the game may run in them at any time.
// Beside the class library, a space looks for assemblies in `folder` only.
Space* CreateSpace(const std::string& folder);
void SwitchTo(Space* space);

Library* OpenLibrary(Space* space, const std::string& path);
// A nested class is named "Outer/Inner".
Class* FindClass(Library* library, const std::string& nameSpace, const std::string& name);
std::size_t FieldOffset(Class* type, const char* field);
// The offset of an int field of this name that the first class in the object's ancestry from the
// class library declares for its instances; none if it has no such field.
std::optional<std::size_t> LibraryIntField(void* object, const char* field);
// A native entry to a static method. It takes one more parameter, which receives an exception.
void* EntryTo(Class* type, const char* method);

// No constructor runs.
void* NewObject(Class* type);
void* NewText(std::string_view utf8);
std::string ReadText(void* text);
void* NewBytes(ByteView bytes);
ByteView ViewBytes(void* bytes);
void* NewArray(Class* itemClass, std::size_t count);
std::span<void*> ViewObjects(void* objects);
std::span<Slot> ViewSlots(void* slots);
// The only ways to write into an array: they tell the collector.
void StoreObject(void*& stored, void* object);
void StoreSlot(Slot& stored, const Slot& slot);

using Root = std::uint32_t;
Root NewStrongRoot(void* object);
Root NewWeakRoot(void* object);
// Null once a weak root's object has been collected.
void* TargetOf(Root root);
void FreeRoot(Root root);

}  // namespace engine::script::runtime
