/*
 * Turns slots that come from game code into C++ values and JSON, and builds the slots that go
 * back. Readers check the slot's kind first and report a bad one through ThrowMismatch. Lists,
 * maps and records are first brought to one flat row of slots, where a map's keys and values
 * alternate; ReadList, ReadMap and the JSON writer all walk that row, and Row builds it for the
 * way back. WatchedCollection stands apart: it peeks at a collection's change counter without
 * reading the items.
 */
#include "platform/script/crossing.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "platform/base/json.h"
#include "platform/script/runtime.h"
#include "platform/script/script_domain.h"

namespace engine::script {
namespace {

// As deep as the JSON reader goes; beyond it, a record most likely contains itself.
constexpr int kMaxJsonDepth = 200;

// VectorCrossing copies these structs byte for byte, so the order of their members must agree on
// both sides.
static_assert(offsetof(Quat, x) == 0, "C# has the quaternion's w last");

// Relies on SlotKind listing the vector kinds without a gap from Vec2 to Rect.
bool IsVector(SlotKind kind) { return kind >= SlotKind::Vec2 && kind <= SlotKind::Rect; }

// A collection or record of game code as a list or map.
Slot Expanded(const Slot& slot) {
  if (slot.kind == SlotKind::List || slot.kind == SlotKind::Map) return slot;
  return ScriptDomain::Current().Support<Slot>("Values", "Expand", slot);
}

// The row is read through its slot each time, which keeps it in the collector's sight.
template <class Read>
void ReadRow(const Slot& row, std::size_t stride, const Read& read) {
  // With stride 1, front and back are the same slot, so a list's item arrives as both key and
  // item. With stride 2, a row of six slots gives three pairs.
  for (std::size_t i = 0; i < runtime::ViewSlots(row.reference).size(); i += stride) {
    const std::span<const Slot> items = runtime::ViewSlots(row.reference).subspan(i, stride);
    read(Slot(items.front()), Slot(items.back()));
  }
}

Json NumberToJson(const Slot& slot) {
  if (!std::isfinite(slot.number)) throw Error("JSON has no form for the number {}", slot.number);
  return slot.kind == SlotKind::Float ? Json(static_cast<float>(slot.number)) : Json(slot.number);
}

Json ToJson(const Slot& slot, VectorForm vectors, int depth);

Json RowToJson(const Slot& slot, VectorForm vectors, int depth) {
  // The outermost value has depth 0, so a container at depth 200 still passes and one at 201
  // throws. This is what ends the recursion for a value that contains itself.
  if (depth > kMaxJsonDepth) throw Error("the value is nested too deeply, or contains itself");
  const Slot row = Expanded(slot);
  const bool isMap = row.kind == SlotKind::Map;
  // The test looks at the original slot, because an expanded vector is a map like any other
  // record. In List form a Vec2 of 3 and 4 becomes the array [3, 4]; other maps keep their keys.
  const bool keepKeys = isMap && !(IsVector(slot.kind) && vectors == VectorForm::List);
  Json json = keepKeys ? Json::Object() : Json::Array();
  ReadRow(row, isMap ? 2 : 1, [&](const Slot& key, const Slot& item) {
    Json value = ToJson(item, vectors, depth + 1);
    if (keepKeys) {
      json.members().emplace_back(ToJson(key, vectors, depth + 1).ToText(), std::move(value));
    } else {
      json.items().push_back(std::move(value));
    }
  });
  return json;
}

Json ToJson(const Slot& slot, VectorForm vectors, int depth) {
  switch (slot.kind) {
    case SlotKind::Null:
      return nullptr;
    case SlotKind::Bool:
      return slot.integer != 0;
    case SlotKind::Integer:
      return slot.integer;
    case SlotKind::Float:
    case SlotKind::Double:
      return NumberToJson(slot);
    case SlotKind::Text:
      return runtime::ReadText(slot.reference);
    case SlotKind::Callback:
      throw InvalidCastError("JSON has no form for a callback");
    // Vectors, byte arrays, collections and other objects all go through expansion.
    default:
      return RowToJson(slot, vectors, depth);
  }
}

}  // namespace

void ThrowMismatch(const Slot& slot, std::string_view wanted) {
  if (slot.kind == SlotKind::Null) throw NullReferenceError("expected {}, found null", wanted);
  // The number is shown because an integer can also fail by its range: 300 for a byte reads
  // "expected byte, found 300".
  if (slot.kind == SlotKind::Integer) {
    throw InvalidCastError("expected {}, found {}", wanted, slot.integer);
  }
  throw InvalidCastError("expected {}, found a value of another type", wanted);
}

std::string Crossing<std::string>::Take(const Slot& slot) {
  // Null and the empty text become the same here; a binding that must tell them apart takes an
  // optional.
  if (slot.kind == SlotKind::Null) return {};
  if (slot.kind != SlotKind::Text) ThrowMismatch(slot, "string");
  return runtime::ReadText(slot.reference);
}

Slot Crossing<std::string>::Put(std::string_view text) {
  return {runtime::NewText(text), SlotKind::Text};
}

ByteView Crossing<ByteView>::Take(const Slot& slot) {
  if (slot.kind != SlotKind::Bytes) ThrowMismatch(slot, "byte[]");
  return runtime::ViewBytes(slot.reference);
}

Slot Crossing<ByteView>::Put(ByteView bytes) { return {runtime::NewBytes(bytes), SlotKind::Bytes}; }

Bytes Crossing<Bytes>::Take(const Slot& slot) {
  // Copied, so unlike the view the result may outlive the call.
  const ByteView bytes = Crossing<ByteView>::Take(slot);
  return {bytes.begin(), bytes.end()};
}

void ReadList(const Slot& slot, FunctionRef<void(const Slot&)> read) {
  if (slot.kind == SlotKind::Null) return;
  const Slot row = Expanded(slot);
  // The expanded row decides, so a record is refused here but accepted by ReadMap.
  if (row.kind != SlotKind::List) ThrowMismatch(slot, "a list");
  ReadRow(row, 1, [&](const Slot& item, const Slot&) { read(item); });
}

void ReadMap(const Slot& slot, FunctionRef<void(const Slot&, const Slot&)> read) {
  if (slot.kind == SlotKind::Null) return;
  const Slot row = Expanded(slot);
  if (row.kind != SlotKind::Map) ThrowMismatch(slot, "a dictionary");
  ReadRow(row, 2, read);
}

// The slot count must cover every later Add, which checks no bound; a map needs two for each
// entry. The array must exist before next_ can point into it, so slot_ has to stay declared first.
Row::Row(SlotKind kind, std::size_t slotCount)
    : slot_{runtime::NewArray(ScriptDomain::Current().slotClass(), slotCount), kind},
      next_(runtime::ViewSlots(slot_.reference).data()) {}

void Row::Add(const Slot& item) { runtime::StoreSlot(*next_++, item); }

Slot Crossing<ScriptObject>::Put(const ScriptObject& object) {
  return object && &object.domain() == &ScriptDomain::Current() ? object.slot() : Slot();
}

Json ToJson(const Slot& slot, VectorForm vectors) { return ToJson(slot, vectors, 0); }

Json Crossing<Json>::Take(const Slot& slot) { return ToJson(slot, VectorForm::Record); }

Slot Crossing<Json>::Put(const Json& json) {
  if (json.IsNull()) return {};
  if (json.IsBool()) return Crossing<bool>::Put(json.AsBool());
  // Asked before IsNumber, so that a whole number crosses as an integer and not as a double.
  if (json.IsInteger()) return Crossing<std::int64_t>::Put(json.AsInt64());
  if (json.IsNumber()) return Crossing<double>::Put(json.AsDouble());
  if (json.IsString()) return Crossing<std::string>::Put(json.AsString());
  if (json.IsArray()) return Crossing<Json::Items>::Put(json.items());
  Row row(SlotKind::Map, 2 * json.members().size());
  for (const auto& [key, value] : json.members()) {
    row.Add(Crossing<std::string>::Put(key));
    row.Add(Put(value));
  }
  return row.slot();
}

Callback::Callback(const Slot& slot)
    : delegate(slot), invoke(ScriptDomain::Current(), static_cast<int>(slot.integer)) {
  if (slot.kind != SlotKind::Callback) ThrowMismatch(slot, "a callback");
}

const ScriptType& Crossing<ScriptType>::Take(const Slot& slot) {
  return ScriptDomain::Current().TypeIn(slot);
}

WatchedCollection::WatchedCollection(const Slot& slot) : collection_(slot) {
  if (!slot.reference) throw NullReferenceError("game code gave no value where one is needed");
  counter_ = runtime::LibraryIntField(slot.reference, "_version");
}

bool WatchedCollection::TakeChange() {
  // Without a counter nothing can be compared, so the caller reads the collection again each time.
  if (!counter_) return true;
  std::int32_t counter = 0;
  std::memcpy(&counter, static_cast<const std::byte*>(collection_.slot().reference) + *counter_,
              sizeof counter);
  // The empty seen_ differs from any counter, which makes the first call true. Counters of 5, 5
  // and 6 give true, false and true.
  return std::exchange(seen_, counter) != counter;
}

}  // namespace engine::script
