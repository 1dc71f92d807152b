#include "platform/base/json.h"

#include <algorithm>
#include <boost/json/stream_parser.hpp>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/base/utf16.h"

namespace engine {
namespace {

constexpr std::size_t kMaxDepth = 200;

SyntaxError::Kind SyntaxKindOf(const boost::json::error_code& code) {
  using boost::json::error;
  using Kind = SyntaxError::Kind;
  if (code.category() != boost::json::make_error_code(error::syntax).category()) return Kind::Other;
  switch (static_cast<error>(code.value())) {
    case error::syntax:
      return Kind::Malformed;
    case error::extra_data:
      return Kind::ExtraText;
    case error::incomplete:
      return Kind::Unfinished;
    case error::exponent_overflow:
      return Kind::NumberTooLarge;
    case error::too_deep:
      return Kind::TooDeep;
    case error::illegal_leading_surrogate:
    case error::illegal_trailing_surrogate:
    case error::expected_hex_digit:
    case error::expected_utf16_escape:
      return Kind::BadCharacter;
    case error::object_too_large:
    case error::array_too_large:
    case error::key_too_large:
    case error::string_too_large:
      return Kind::TooLarge;
    // The errors of the library's other parts, which a parse does not give.
    case error::input_error:
    case error::exception:
    case error::test_failure:
    case error::missing_slash:
    case error::invalid_escape:
    case error::token_not_number:
    case error::value_is_scalar:
    case error::not_found:
    case error::token_overflow:
    case error::past_the_end:
    case error::not_number:
    case error::not_exact:
    case error::not_null:
    case error::not_bool:
    case error::not_array:
    case error::not_object:
    case error::not_string:
    case error::size_mismatch:
    case error::exhausted_variants:
    case error::unknown_name:
      return Kind::ReaderFault;
    default:  // a code of a later edition of the library
      return Kind::Other;
  }
}

SyntaxError ParseError(const boost::json::error_code& code, std::size_t line, std::size_t column) {
  const std::string detail = code.message();
  return SyntaxError(fmt::format("line {}, column {}: not valid JSON: {}", line, column, detail),
                     "JSON", line, column, SyntaxKindOf(code), detail, code.value());
}

Json Convert(const boost::json::value& value) {
  if (const auto* object = value.if_object()) {
    Json::Members members;
    members.reserve(object->size());
    for (const auto& member : *object) members.emplace_back(member.key(), Convert(member.value()));
    return Json::Object(std::move(members));
  }
  if (const auto* array = value.if_array()) {
    Json::Items items;
    items.reserve(array->size());
    for (const auto& item : *array) items.push_back(Convert(item));
    return Json::Array(std::move(items));
  }
  if (const auto* text = value.if_string()) return std::string(text->data(), text->size());
  if (const auto* flag = value.if_bool()) return *flag;
  if (const auto* integer = value.if_int64()) return *integer;
  if (const auto* huge = value.if_uint64()) return static_cast<double>(*huge);
  if (const auto* number = value.if_double()) {
    if (!std::isfinite(*number)) throw Error("a number is out of range");
    return *number;
  }
  return nullptr;
}

void WriteUnit(char16_t code, std::string& out) {
  constexpr std::u16string_view kSpecial = u"\"\\\b\f\n\r\t";
  constexpr std::string_view kEscapes = "\"\\bfnrt";
  if (code >= 32 && code <= 126 && code != '"' && code != '\\') {
    out += static_cast<char>(code);
  } else if (const std::size_t at = kSpecial.find(code); at != kSpecial.npos) {
    out += {'\\', kEscapes[at]};
  } else {
    out += fmt::format("\\u{:04X}", static_cast<unsigned>(code));
  }
}

void WriteString(std::string_view text, std::string& out) {
  if (!IsValidUtf8(text)) throw Error("a text that is not UTF-8 cannot be written as JSON");
  out += '"';
  for (const char16_t code : ToUtf16(text)) WriteUnit(code, out);
  out += '"';
}

void WriteDouble(double number, std::string& out) {
  if (!std::isfinite(number)) throw Error("{} cannot be written as JSON", number);
  const std::string text = fmt::format("{}", number);
  out += text;
  if (text.find_first_of(".e") == text.npos) out += ".0";
}

void Write(const Json& json, std::string& out) {
  if (json.IsObject()) {
    out += '{';
    for (const Json::Member& member : json.members()) {
      if (&member != &json.members().front()) out += ',';
      WriteString(member.first, out);
      out += ':';
      Write(member.second, out);
    }
    out += '}';
  } else if (json.IsArray()) {
    out += '[';
    for (const Json& item : json.items()) {
      if (&item != &json.items().front()) out += ',';
      Write(item, out);
    }
    out += ']';
  } else if (json.IsString()) {
    WriteString(json.AsString(), out);
  } else if (json.IsInteger()) {
    out += std::to_string(json.AsInt64());
  } else if (json.IsNumber()) {
    WriteDouble(json.AsDouble(), out);
  } else {
    out += json.IsNull() ? "null" : json.AsBool() ? "true" : "false";
  }
}

// The double that has the float's shortest decimal form.
double Widen(float value) {
  const std::string text = fmt::format("{}", value);
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
Json::Json(std::int64_t value) : value_(value) {}
Json::Json(float value) : value_(Widen(value)) {}
Json::Json(double value) : value_(value) {}
Json::Json(std::string text) : value_(std::move(text)) {}
Json::Json(std::string_view text) : value_(std::string(text)) {}
Json::Json(const char* text) : value_(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(Items items) {
  Json json;
  json.value_.emplace<Items>(std::move(items));
  return json;
}

Json Json::Object(Members members) {
  Json json;
  json.value_.emplace<Members>(std::move(members));
  return json;
}

SyntaxError JsonSyntaxError(int code, std::size_t line, std::size_t column) {
  return ParseError(boost::json::make_error_code(static_cast<boost::json::error>(code)), line,
                    column);
}

Json Json::Parse(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  boost::json::stream_parser parser({}, options);
  boost::json::error_code error;
  const std::string_view read = text.substr(0, parser.write(text.data(), text.size(), error));
  if (!error) parser.finish(error);
  if (error) {
    // The parser takes UTF-8 only, and calls a byte that is not UTF-8 a syntax error.
    if (const auto bad = FindInvalidUtf8(text); bad && *bad <= read.size() + 4)
      throw NotUtf8Error(text, *bad, "JSON");
    const auto line = static_cast<std::size_t>(std::count(read.begin(), read.end(), '\n') + 1);
    const std::size_t column = read.size() - (read.rfind('\n') + 1) + 1;
    throw ParseError(error, line, column);
  }
  return Convert(parser.release());
}

Json Json::ParseFile(const std::string& path) {
  const std::string text = ReadText(path);
  return InPlace(path, [&] { return Parse(text); });
}

std::string Json::Dump() const {
  std::string out;
  Write(*this, out);
  return out;
}

// Texts are not quoted in errors: a reply may carry a token.
void Json::ThrowExpected(std::string_view what) const {
  const std::string found = IsObject()   ? "an object"
                            : IsArray()  ? fmt::format("a list of {}", items().size())
                            : IsString() ? "a text"
                                         : Dump();
  throw UnexpectedValue(std::string(what), found);
}

template <class T>
const T& Json::Get(std::string_view what) const {
  const T* value = std::get_if<T>(&value_);
  if (!value) ThrowExpected(what);
  return *value;
}

bool Json::AsBool() const { return Get<bool>("true or false"); }
std::int64_t Json::AsInt64() const { return Get<std::int64_t>("an integer"); }

int Json::AsInt() const {
  if (!std::in_range<int>(AsInt64())) ThrowExpected("a 32-bit integer");
  return static_cast<int>(AsInt64());
}

double Json::AsDouble() const {
  return IsInteger() ? static_cast<double>(AsInt64()) : Get<double>("a number");
}

float Json::AsFloat() const {
  if (std::abs(AsDouble()) > std::numeric_limits<float>::max()) ThrowExpected("a 32-bit number");
  return static_cast<float>(AsDouble());
}

const std::string& Json::AsString() const { return Get<std::string>("a text"); }
const Json::Items& Json::items() const { return Get<Items>("a list"); }
Json::Items& Json::items() { return const_cast<Items&>(std::as_const(*this).items()); }
const Json::Members& Json::members() const { return Get<Members>("an object"); }
Json::Members& Json::members() { return const_cast<Members&>(std::as_const(*this).members()); }

std::string Json::ToText() const { return IsString() ? AsString() : Dump(); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, value] : members()) {
    if (name == key) return &value;
  }
  return nullptr;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* value = Find(key)) return *value;
  if (!IsObject()) ThrowExpected("an object");
  throw MissingMember(std::string(key));
}

void Json::Set(std::string_view key, Json value) {
  for (auto& [name, existing] : members()) {
    if (name != key) continue;
    existing = std::move(value);
    return;
  }
  members().emplace_back(key, std::move(value));
}

bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace engine
