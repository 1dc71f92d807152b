/*
 * Holds the parts of the codecs that need no template, and the codecs of bool, floating-point
 * numbers, vectors, rotations, colours and rectangles. Reading checks the shape of the JSON and
 * then fills the value in place; writing gives a plain value or a list. SetChannel changes one
 * number inside a value by the channel's name, where an empty name means the value itself.
 */
#include "platform/base/codec.h"

#include <charconv>

namespace engine {
namespace codec_detail {

// The upper bound is unsigned so that it can hold the limit of any integer type. A plain > would
// turn -5 into a huge unsigned number and refuse it for a range of -128 to 127, hence cmp_greater.
std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest) {
  const std::int64_t value = json.AsInt64();
  if (value < lowest || std::cmp_greater(value, highest)) {
    json.ThrowExpected(fmt::format("an integer from {} to {}", lowest, highest));
  }
  return value;
}

int ReadEnum(const Json& json, std::span<const EnumEntry> entries) {
  // A number is taken as it is, without a check that some enumerator has that value.
  if (!json.IsString() || entries.empty()) return json.AsInt();
  std::string names;
  for (const EnumEntry& entry : entries) {
    if (entry.name == json.AsString()) return entry.value;
    names.append(names.empty() ? "" : ", ").append(entry.name);
  }
  throw Error("\"{}\" is none of {}", json.AsString(), names);
}

// Null counts as an empty list, so `read` is not called and a container that its codec has cleared
// stays empty.
void ReadItems(const Json& json, FunctionRef<void(std::size_t, const Json&)> read) {
  if (json.IsNull()) return;
  const Json::Items& items = json.items();
  for (std::size_t index = 0; index < items.size(); ++index) {
    try {
      read(index, items[index]);
    } catch (Error& error) {
      // An Error keeps its type and gains the index on its way out through nested lists. Other
      // exceptions are turned into an Error that carries the index in its text.
      error.AddItemPlace(index);
      throw;
    } catch (const std::exception& error) {
      throw Error("item {}: {}", index, error.what());
    }
  }
}

void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read) {
  if (json.IsNull()) return;
  for (const Json::Member& member : json.members()) {
    InPlace(member.first, [&] { read(member.first, member.second); });
  }
}

void ThrowNoChannel(std::string_view channel) {
  // An empty channel asks for the value as a whole, which a type made of several parts cannot take
  // from one number.
  if (channel.empty()) throw Error("not a single number");
  throw Error("there is no channel \"{}\"", channel);
}

}  // namespace codec_detail

namespace {

using codec_detail::ThrowNoChannel;

// Pairs a name with a reference into the value being changed, so it must not outlive the
// SetChannel call.
struct Channel {
  std::string_view name;
  float& value;
};

// Channels beyond the first `required` keep their values when the list is shorter.
void ReadChannels(const Json& json, std::size_t required, std::initializer_list<float*> channels) {
  // The count is checked before anything is written, which also keeps the pointer below within the
  // list. With `required` 2 and three channels, [1, 2] sets x and y and leaves z alone.
  if (!json.IsArray() || json.items().size() < required || json.items().size() > channels.size()) {
    json.ThrowExpected(fmt::format("a list of {} numbers", channels.size()));
  }
  const auto* channel = channels.begin();
  for (const Json& item : json.items()) **channel++ = item.AsFloat();
}

void SetNamed(std::string_view name, float number, std::initializer_list<Channel> channels) {
  for (const Channel& channel : channels) {
    if (channel.name != name) continue;
    channel.value = number;
    return;
  }
  ThrowNoChannel(name);
}

Color ParseHexColor(const std::string& text) {
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool shaped = text.starts_with('#') && (text.size() == 7 || text.size() == 9);
  // Parsing must stop exactly at the end, so "#12345g" is refused. At most 8 hex digits get this
  // far, which fit 32 bits.
  if (!shaped || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    throw Error("\"{}\" is not a colour of the form #rrggbb or #rrggbbaa", text);
  }
  // Six digits get an opaque alpha: #ff8000 becomes ff8000ff, which splits into 255, 128, 0 and
  // 255.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  return Color::From(Vec4(bits >> 24, bits >> 16 & 0xFF, bits >> 8 & 0xFF, bits & 0xFF) / 255.0F);
}

}  // namespace

void Codec<bool>::Read(bool& value, const Json& json, const ReadContext&) { value = json.AsBool(); }
Json Codec<bool>::Write(const bool& value) { return value; }
void Codec<bool>::SetChannel(bool& value, std::string_view channel, float number) {
  if (!channel.empty()) ThrowNoChannel(channel);
  // An animated number switches at one half: 0.49 gives false, 0.5 gives true.
  value = number >= 0.5F;
}

void Codec<float>::Read(float& value, const Json& json, const ReadContext&) {
  value = json.AsFloat();
}
Json Codec<float>::Write(const float& value) { return value; }
void Codec<float>::SetChannel(float& value, std::string_view channel, float number) {
  // The only channel has an empty name, so a name such as "x" throws.
  SetNamed(channel, number, {{"", value}});
}

void Codec<double>::Read(double& value, const Json& json, const ReadContext&) {
  value = json.AsDouble();
}
Json Codec<double>::Write(const double& value) { return value; }
void Codec<double>::SetChannel(double& value, std::string_view channel, float number) {
  // Checked by hand, because a Channel refers to a float and cannot point at a double.
  if (!channel.empty()) ThrowNoChannel(channel);
  value = number;
}

void Codec<Vec2>::Read(Vec2& v, const Json& json, const ReadContext&) {
  ReadChannels(json, 2, {&v.x, &v.y});
}
Json Codec<Vec2>::Write(const Vec2& v) { return Json::Array({v.x, v.y}); }
void Codec<Vec2>::SetChannel(Vec2& v, std::string_view channel, float number) {
  SetNamed(channel, number, {{"x", v.x}, {"y", v.y}});
}

void Codec<Vec3>::Read(Vec3& v, const Json& json, const ReadContext&) {
  ReadChannels(json, 2, {&v.x, &v.y, &v.z});
}
Json Codec<Vec3>::Write(const Vec3& v) { return Json::Array({v.x, v.y, v.z}); }
void Codec<Vec3>::SetChannel(Vec3& v, std::string_view channel, float number) {
  SetNamed(channel, number, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

void Codec<Vec4>::Read(Vec4& v, const Json& json, const ReadContext&) {
  ReadChannels(json, 4, {&v.x, &v.y, &v.z, &v.w});
}
Json Codec<Vec4>::Write(const Vec4& v) { return Json::Array({v.x, v.y, v.z, v.w}); }
void Codec<Vec4>::SetChannel(Vec4& v, std::string_view channel, float number) {
  SetNamed(channel, number, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

void Codec<Quat>::Read(Quat& q, const Json& json, const ReadContext&) {
  ReadChannels(json, 3, {&q.x, &q.y, &q.z, &q.w});
  // Three numbers were read into x, y and z as angles, so they are converted here; the old w plays
  // no part in it.
  if (json.items().size() == 3) q = FromEuler({q.x, q.y, q.z});
}
// Four components are written, so reading them back takes the path without Euler angles.
Json Codec<Quat>::Write(const Quat& q) { return Json::Array({q.x, q.y, q.z, q.w}); }
void Codec<Quat>::SetChannel(Quat& q, std::string_view channel, float number) {
  // These are components of the quaternion, not the angles that a list of three holds.
  SetNamed(channel, number, {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}});
}

void Codec<Color>::Read(Color& c, const Json& json, const ReadContext&) {
  if (json.IsString()) {
    c = ParseHexColor(json.AsString());
    return;
  }
  // Set before the list is read, so that [r, g, b] gives an opaque colour instead of keeping the
  // earlier alpha.
  c.a = 1;
  ReadChannels(json, 3, {&c.r, &c.g, &c.b, &c.a});
}
Json Codec<Color>::Write(const Color& c) { return Json::Array({c.r, c.g, c.b, c.a}); }
void Codec<Color>::SetChannel(Color& c, std::string_view channel, float number) {
  SetNamed(channel, number, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

void Codec<Rect>::Read(Rect& r, const Json& json, const ReadContext&) {
  // All four numbers are required, so a short list throws and leaves the rectangle unchanged.
  ReadChannels(json, 4, {&r.x, &r.y, &r.width, &r.height});
}
Json Codec<Rect>::Write(const Rect& r) { return Json::Array({r.x, r.y, r.width, r.height}); }
void Codec<Rect>::SetChannel(Rect& r, std::string_view channel, float number) {
  SetNamed(channel, number, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

}  // namespace engine
