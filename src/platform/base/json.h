// A JSON tree whose objects keep their members in insertion order.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/error.h"

namespace engine {

// A value of another kind than the reader needs. Both are English phrases such as "an integer".
class UnexpectedValue : public Error {
 public:
  UnexpectedValue(std::string expected, std::string found)
      : Error("expected {}, found {}", expected, found),
        expected_(std::move(expected)),
        found_(std::move(found)) {}

  const std::string& expected() const { return expected_; }
  const std::string& found() const { return found_; }

 private:
  std::string expected_, found_;
};

class MissingMember : public Error {
 public:
  explicit MissingMember(std::string key) : Error("\"{}\" is missing", key), key_(std::move(key)) {}

  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

class Json {
 public:
  using Items = std::vector<Json>;
  using Member = std::pair<std::string, Json>;
  using Members = std::vector<Member>;

  Json();  // null
  Json(std::nullptr_t);
  Json(bool value);
  Json(std::int64_t value);
  template <std::integral Integer>
  Json(Integer value) : Json(static_cast<std::int64_t>(value)) {}
  Json(float value);  // 0.1F is written as 0.1
  Json(double value);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Array(Items items = {});
  // The keys must differ.
  static Json Object(Members members = {});

  // Throws with line and column for bad syntax, bad UTF-8 and nesting deeper than 200 levels. A
  // byte-order mark is skipped; of two members with one key the later counts.
  static Json Parse(std::string_view text);
  // The same; errors name the file.
  static Json ParseFile(const std::string& path);

  // Compact and pure ASCII: characters outside 32..126 are written as \b \f \n \r \t or as \u
  // escapes of their UTF-16 units in upper case. A whole floating-point number ends in ".0".
  std::string Dump() const;

  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(value_); }
  bool IsBool() const { return std::holds_alternative<bool>(value_); }
  bool IsInteger() const { return std::holds_alternative<std::int64_t>(value_); }
  bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value_); }
  bool IsString() const { return std::holds_alternative<std::string>(value_); }
  bool IsArray() const { return std::holds_alternative<Items>(value_); }
  bool IsObject() const { return std::holds_alternative<Members>(value_); }

  // Each throws when the value is of another kind or does not fit.
  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  const std::string& AsString() const;
  const Items& items() const;
  Items& items();
  const Members& members() const;
  Members& members();

  // A string as it is; any other value as its JSON text.
  std::string ToText() const;

  // Look-ups search the members in order. Find gives null for a missing key, and for a value that
  // is not an object; At throws.
  const Json* Find(std::string_view key) const;
  const Json& At(std::string_view key) const;
  // Replaces the member of that key, or appends one.
  void Set(std::string_view key, Json value);

  bool operator==(const Json& other) const;

  // Throws "expected <what>, found <this value>".
  [[noreturn]] void ThrowExpected(std::string_view what) const;

 private:
  template <class T>
  const T& Get(std::string_view what) const;

  std::variant<std::nullptr_t, bool, std::int64_t, double, std::string, Items, Members> value_;
};

// The parser's error for its error number `code`, at a place counted from 1. A number that this
// program does not know, such as a later edition's, is of the kind Other and keeps its number.
SyntaxError JsonSyntaxError(int code, std::size_t line, std::size_t column);

}  // namespace engine
