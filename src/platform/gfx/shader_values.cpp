/*
 * Interns names as small numbers, converts values between the kinds shaders use, and stores them
 * per owner or globally. PropertyId looks its name up in one process-wide table, and its index
 * addresses the global values and keywords directly. ShaderValues instead searches a short list of
 * pairs. The codec at the end reads and writes such a list as a JSON object.
 */
#include "platform/gfx/shader_values.h"

#include <deque>
#include <unordered_map>

#include "platform/base/codec.h"

namespace engine {
namespace {

struct Names {
  // A deque, so that the keys of `indices` stay where they are.
  std::deque<std::string> texts{""};
  // The keys are views into `texts`. Index 0 belongs to the empty name, which a default PropertyId
  // stands for.
  std::unordered_map<std::string_view, unsigned> indices{{"", 0}};
};

// Built at first use, so that static PropertyIds in other sources can be made before this one's
// statics are initialized.
Names& names() {
  static Names all;
  return all;
}

const ShaderValue kNotSet;

// Both by the index of the property id.
struct Globals {
  std::vector<ShaderValue> values;
  std::vector<bool> keywords;
};

// Never destroyed: passes that static objects hold withdraw their textures as the process exits.
Globals& globals() {
  static auto* const all = new Globals;
  return *all;
}

template <class T>
T Held(const ShaderValue::Storage& storage, T otherwise) {
  const T* held = std::get_if<T>(&storage);
  return held ? *held : otherwise;
}

template <class T>
std::span<const T> HeldList(const ShaderValue::Storage& storage) {
  const auto* list = std::get_if<std::vector<T>>(&storage);
  return list ? std::span<const T>(*list) : std::span<const T>();
}

// Each JSON number becomes a float, even a whole one. A list is filled up with zeros, so [1, 2]
// gives (1, 2, 0, 0). Whatever is neither a number, a list nor a string with '#' is left to the
// texture codec.
ShaderValue ReadValue(const Json& json, const ReadContext& context) {
  if (json.IsNumber()) return json.AsFloat();
  if (json.IsString() && json.AsString().starts_with('#')) return FromJson<Color>(json);
  if (json.IsArray()) {
    if (json.items().size() > 4) json.ThrowExpected("a list of up to four numbers");
    Vec4 vector(0);
    for (int i = 0; i < std::ssize(json.items()); ++i) vector[i] = json.items()[i].AsFloat();
    return vector;
  }
  std::shared_ptr<Texture> texture;
  Codec<std::shared_ptr<Texture>>::Read(texture, json, context);
  return texture;
}

}  // namespace

PropertyId::PropertyId(std::string_view name) {
  Names& all = names();
  auto found = all.indices.find(name);
  if (found == all.indices.end())
    found = all.indices.emplace(all.texts.emplace_back(name), all.indices.size()).first;
  index_ = found->second;
}

const std::string& PropertyId::name() const { return names().texts[index_]; }

float ShaderValue::AsFloat() const { return AsVector().x; }

// A stored int is returned as it is, without the detour through float, which would turn 16777217
// into 16777216.
int ShaderValue::AsInt() const { return Held(storage_, TruncateToInt(AsFloat())); }

Vec4 ShaderValue::AsVector() const {
  // Works from the inside out: an int becomes a float, a stored float takes precedence, and a
  // stored vector beats both below. The int 3 gives (3, 0, 0, 0); other kinds give zeros.
  const float number = Held(storage_, static_cast<float>(Held(storage_, 0)));
  return Held(storage_, Vec4(number, 0, 0, 0));
}

Color ShaderValue::AsColor() const { return Color::From(AsVector()); }
Mat4 ShaderValue::AsMatrix() const { return Held(storage_, Mat4(0)); }
std::span<const float> ShaderValue::AsFloats() const { return HeldList<float>(storage_); }
std::span<const Vec4> ShaderValue::AsVectors() const { return HeldList<Vec4>(storage_); }

std::shared_ptr<Texture> ShaderValue::AsTexture() const {
  return Held(storage_, std::shared_ptr<Texture>());
}

// Replacing in place keeps the order of entries. Adding a name may reallocate the list and
// invalidate references that Get returned.
void ShaderValues::Set(PropertyId id, ShaderValue value) {
  for (auto& [name, held] : entries_) {
    if (name != id) continue;
    held = std::move(value);
    return;
  }
  entries_.emplace_back(id, std::move(value));
}

const ShaderValue& ShaderValues::Get(PropertyId id) const {
  for (const auto& [name, value] : entries_) {
    if (name == id) return value;
  }
  return kNotSet;
}

void ShaderGlobals::Set(PropertyId id, ShaderValue value) {
  // Setting index 7 in an empty table makes eight slots, of which the first seven stay unset.
  // Growth moves the values, so references from Get do not outlast it.
  if (id.index() >= globals().values.size()) globals().values.resize(id.index() + 1);
  globals().values[id.index()] = std::move(value);
}

const ShaderValue& ShaderGlobals::Get(PropertyId id) {
  return id.index() < globals().values.size() ? globals().values[id.index()] : kNotSet;
}

void ShaderGlobals::SetKeyword(PropertyId keyword, bool on) {
  if (keyword.index() >= globals().keywords.size()) globals().keywords.resize(keyword.index() + 1);
  globals().keywords[keyword.index()] = on;
}

bool ShaderGlobals::HasKeyword(PropertyId keyword) {
  return keyword.index() < globals().keywords.size() && globals().keywords[keyword.index()];
}

void ShaderGlobals::Forget(const Texture& texture) {
  for (ShaderValue& value : globals().values) {
    // Compares addresses only, which also finds the texture under several names.
    const auto* held = std::get_if<std::shared_ptr<Texture>>(&value.storage());
    if (held && held->get() == &texture) value = {};
  }
}

// Merges into `values`: names absent from the JSON keep what they had.
void Codec<ShaderValues>::Read(ShaderValues& values, const Json& json, const ReadContext& context) {
  codec_detail::ReadMembers(json, [&](const std::string& name, const Json& member) {
    values.Set(name, ReadValue(member, context));
  });
}

Json Codec<ShaderValues>::Write(const ShaderValues& values) {
  Json json = Json::Object();
  for (const auto& [id, value] : values.entries()) {
    const ShaderValue::Storage& storage = value.storage();
    // Colours are stored as vectors and so come out as lists of four numbers. Kinds other than the
    // three tested here are left out.
    if (std::holds_alternative<Vec4>(storage)) json.Set(id.name(), ToJson(value.AsVector()));
    if (std::holds_alternative<float>(storage)) json.Set(id.name(), value.AsFloat());
    if (std::holds_alternative<int>(storage)) json.Set(id.name(), value.AsInt());
  }
  return json;
}

}  // namespace engine
