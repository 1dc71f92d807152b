// How each type of field is read from and written to JSON:
//
//   numbers, bool, std::string, Json   as themselves
//   enumerations                       a number, or a name given by ENGINE_ENUM
//   Vec2, Vec3, Vec4, Rect             a list of numbers; a Vec3 may leave z as it is
//   Quat                               [x, y, z] Euler angles in degrees, or [x, y, z, w]
//   Color                              [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa"
//   records                            an object by field name
//   vector, array, optional            a list; null is empty
//   maps by text, TextMap              an object; null is empty
//   Handle<T>                          the path of a scene object, or null
//   shared_ptr<T>                      the path of an asset, an asset written in place, or null
//
// Any other type gets a Codec of its own with Read and Write, and where they apply
// `Repoint(T&, const CloneMap&)` and `SetChannel(T&, std::string_view channel, float)`.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/enum_names.h"
#include "platform/base/math.h"
#include "platform/base/type_info.h"

namespace engine {

template <class T>
struct Codec;

template <class T>
void Repoint(T& value, const CloneMap& copies) {
  if constexpr (requires { Codec<T>::Repoint(value, copies); }) Codec<T>::Repoint(value, copies);
}

namespace codec_detail {

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::uint64_t highest);
int ReadEnum(const Json& json, std::span<const EnumEntry> entries);
void ReadItems(const Json& json, FunctionRef<void(std::size_t, const Json&)> read);
void ReadMembers(const Json& json, FunctionRef<void(const std::string&, const Json&)> read);
[[noreturn]] void ThrowNoChannel(std::string_view channel);

template <class Range>
Json WriteItems(const Range& range) {
  Json::Items items;
  for (const typename Range::value_type& item : range) {
    items.push_back(Codec<typename Range::value_type>::Write(item));
  }
  return Json::Array(std::move(items));
}

}  // namespace codec_detail

#define ENGINE_DECLARE_CODEC(T)                                               \
  template <>                                                                 \
  struct Codec<T> {                                                           \
    static void Read(T& value, const Json& json, const ReadContext&);         \
    static Json Write(const T& value);                                        \
    static void SetChannel(T& value, std::string_view channel, float number); \
  };
ENGINE_FOR_EACH(ENGINE_DECLARE_CODEC, bool, float, double, Vec2, Vec3, Vec4, Quat, Color, Rect)
#undef ENGINE_DECLARE_CODEC

template <>
struct Codec<std::string> {
  static void Read(std::string& value, const Json& json, const ReadContext&) {
    value = json.IsNull() ? std::string() : json.AsString();
  }
  static Json Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> {
  static void Read(Json& value, const Json& json, const ReadContext&) { value = json; }
  static Json Write(const Json& value) { return value; }
};

template <std::integral T>
struct Codec<T> {
  static void Read(T& value, const Json& json, const ReadContext&) {
    using Limits = std::numeric_limits<T>;
    value = static_cast<T>(codec_detail::ReadInteger(json, Limits::min(), Limits::max()));
  }
  static Json Write(T value) { return value; }
  static void SetChannel(T& value, std::string_view channel, float number) {
    if (!channel.empty()) codec_detail::ThrowNoChannel(channel);
    value = static_cast<T>(RoundToInt(number));
  }
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(T& value, const Json& json, const ReadContext&) {
    std::span<const EnumEntry> entries;
    if constexpr (requires { EnumEntries(value); }) entries = EnumEntries(value);
    value = static_cast<T>(codec_detail::ReadEnum(json, entries));
  }
  static Json Write(T value) { return static_cast<int>(value); }
};

template <class T>
requires requires { T::kTypeName; }
struct Codec<T> {
  static void Read(T& value, const Json& json, const ReadContext& context) {
    T::StaticType().Read(value, json, context);
  }
  static Json Write(const T& value) { return T::StaticType().Write(value); }
  static void Repoint(T& value, const CloneMap& copies) { T::StaticType().Repoint(value, copies); }
  static void SetChannel(T& value, std::string_view channel, float number) {
    T::StaticType().SetChannel(value, channel, number);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, const ReadContext& context) {
    list.clear();
    codec_detail::ReadItems(json, [&](std::size_t, const Json& item) {
      T value{};
      Codec<T>::Read(value, item, context);
      list.push_back(std::move(value));
    });
  }
  static Json Write(const std::vector<T>& list) { return codec_detail::WriteItems(list); }
  static void Repoint(std::vector<T>& list,
                      const CloneMap& copies) requires(!std::is_arithmetic_v<T>) {
    for (T& item : list) engine::Repoint(item, copies);
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(std::array<T, N>& list, const Json& json, const ReadContext& context) {
    if (json.items().size() != N) json.ThrowExpected(fmt::format("a list of {}", N));
    codec_detail::ReadItems(
        json, [&](std::size_t i, const Json& item) { Codec<T>::Read(list[i], item, context); });
  }
  static Json Write(const std::array<T, N>& list) { return codec_detail::WriteItems(list); }
  static void Repoint(std::array<T, N>& list, const CloneMap& copies) {
    for (T& item : list) engine::Repoint(item, copies);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
    if (json.IsNull()) return value.reset();
    Codec<T>::Read(value ? *value : value.emplace(), json, context);
  }
  static Json Write(const std::optional<T>& value) {
    return value ? Codec<T>::Write(*value) : Json();
  }
  static void Repoint(std::optional<T>& value, const CloneMap& copies) {
    if (value) engine::Repoint(*value, copies);
  }
};

template <class Map>
requires std::same_as<typename Map::key_type, std::string>
struct Codec<Map> {
  using Value = typename Map::mapped_type;
  static void Read(Map& map, const Json& json, const ReadContext& context) {
    map.clear();
    codec_detail::ReadMembers(json, [&](const std::string& key, const Json& member) {
      Value value{};
      Codec<Value>::Read(value, member, context);
      map.insert(map.end(), {key, std::move(value)});
    });
  }
  static Json Write(const Map& map) {
    Json::Members members;
    for (const auto& [key, value] : map) members.emplace_back(key, Codec<Value>::Write(value));
    return Json::Object(std::move(members));
  }
  static void Repoint(Map& map, const CloneMap& copies) {
    for (auto& entry : map) engine::Repoint(entry.second, copies);
  }
};

// References are read but not written: only scene and asset files hold them.
template <class T>
struct Codec<Handle<T>> {
  using Target = T;
  static void Read(Handle<T>& value, const Json& json, const ReadContext& context) {
    SetTarget(value,
              json.IsNull() ? nullptr : &context.ResolveHandle(json.AsString(), T::StaticType()));
  }
  static Json Write(const Handle<T>&) { return nullptr; }
  static void Repoint(Handle<T>& value, const CloneMap& copies) {
    if (const auto copy = copies.find(value.get()); copy != copies.end()) {
      SetTarget(value, copy->second);
    }
  }
  static void SetTarget(Handle<T>& value, Object* target) {
    value = target ? &dynamic_cast<T&>(*target) : nullptr;
  }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
  using Target = std::remove_const_t<T>;
  static void Read(std::shared_ptr<T>& value, const Json& json, const ReadContext& context) {
    SetTarget(value, json.IsNull() ? nullptr : context.ResolveShared(json, T::StaticType()).get());
  }
  static Json Write(const std::shared_ptr<T>&) { return nullptr; }
  static void SetTarget(std::shared_ptr<T>& value, Object* target) {
    value = target ? std::shared_ptr<T>(target->shared_from_this(), &dynamic_cast<T&>(*target))
                   : nullptr;
  }
};

// Maps a JSON value into a record (or a list or map of them) by field name. Members that name no
// field are skipped, and fields that no member names keep their defaults.
template <class T>
T FromJson(const Json& json) {
  T value{};
  Codec<T>::Read(value, json, ReadContext());
  return value;
}

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

}  // namespace engine
