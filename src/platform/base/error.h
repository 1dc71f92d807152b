// The exception of the whole program. Its message says what failed, where and why.
//
// The message is English, for the log. An error also keeps its places apart from its reason, and
// the kinds below keep the parts of their reason, so that a screen can say the same in its own
// words.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Error : public std::exception {
 public:
  explicit Error(std::string reason) : reason_(std::move(reason)), message_(reason_) {}

  template <class First, class... Rest>
  Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

  // The places, outermost first, then the reason, each followed by ": ".
  const char* what() const noexcept override { return message_.c_str(); }

  // Where it went wrong, outermost first: files, members, keys, list items.
  struct Place {
    std::string name;  // empty for an item of a list
    std::size_t item = 0;
  };
  const std::vector<Place>& places() const { return places_; }
  const std::string& reason() const { return reason_; }

  // Puts a place in front of those known.
  void AddPlace(std::string name);
  void AddItemPlace(std::size_t item);

 private:
  void AddPlace(Place place);

  std::vector<Place> places_;
  std::string reason_;
  std::string message_;
};

// Runs `work`; an error that leaves it gets "place: " in front of its message, and keeps its kind.
template <class Work>
decltype(auto) InPlace(std::string_view place, Work&& work) {
  try {
    return work();
  } catch (Error& error) {
    error.AddPlace(std::string(place));
    throw;
  } catch (const std::exception& error) {
    throw Error("{}: {}", place, error.what());
  }
}

// A call into the operating system that failed, with the error number (errno) that it gave.
class SystemError : public Error {
 public:
  // `message` is the English reason; `action` an English verb phrase, such as "open" or "start";
  // `subject` what it was done to, such as a path or a program, or empty.
  SystemError(std::string message, std::string subject, std::string_view action, int errorNumber)
      : Error(std::move(message)),
        subject_(std::move(subject)),
        action_(action),
        errorNumber_(errorNumber) {}

  const std::string& subject() const { return subject_; }
  const std::string& action() const { return action_; }
  int errorNumber() const { return errorNumber_; }
  // The system's own words for the error number.
  std::string systemText() const;

 private:
  std::string subject_;
  std::string action_;
  int errorNumber_;
};

// A text in a format that cannot be read. `detail` is the reader's own description.
class SyntaxError : public Error {
 public:
  // What is wrong, in terms that hold for every format the readers know.
  enum class Kind {
    Other,         // unknown to this program, such as a later edition's; see the code
    Malformed,     // not well formed
    Unfinished,    // the text ends too early
    Unclosed,      // the text ends inside a tag, a name or a value
    ExtraText,     // something follows the end
    Mismatched,    // an end tag closes another element
    BadCharacter,  // a character, escape or character reference that may not stand there
    NotUtf8,       // bytes that are not UTF-8; the detail is the first of them, as "0xNN"
    TooDeep,
    DuplicateAttribute,    // an element names one attribute twice
    UndefinedEntity,       // a reference such as "&nbsp;" to an entity that is not declared
    RecursiveEntity,       // an entity that refers to itself
    EntityNotAllowed,      // a kind of entity reference that may not stand there
    UnbalancedEntity,      // an entity whose markup does not end inside it
    ExternalEntity,        // an external entity that could not be read
    EntityTooLarge,        // entities that expand far beyond the size of the text
    MisplacedDeclaration,  // an XML declaration that does not open the text
    BadDeclaration,        // an XML or text declaration that is not well formed
    UnknownEncoding,       // a declared encoding that the reader does not know
    WrongEncoding,         // a declared encoding that the bytes do not follow
    BadPublicId,           // a public identifier with characters that it may not hold
    NotStandalone,         // a standalone document that depends on outside declarations
    BadNamespace,          // a namespace prefix or name used against its rules
    NumberTooLarge,        // a number beyond what can be held
    TooLarge,              // a text, name or collection longer than the reader can hold
    NoMemory,              // the memory ran out while reading
    ReaderFault,           // the program used the reader wrongly; nothing in the text
  };

  // `message` is the English reason; `format` names the format, such as "JSON"; `code` is the
  // reader's own number for what is wrong, 0 where it has none.
  SyntaxError(std::string message, std::string format, std::size_t line, std::size_t column,
              Kind kind, std::string detail, int code = 0)
      : Error(std::move(message)),
        format_(std::move(format)),
        line_(line),
        column_(column),
        kind_(kind),
        detail_(std::move(detail)),
        code_(code) {}

  const std::string& format() const { return format_; }
  std::size_t line() const { return line_; }
  std::size_t column() const { return column_; }
  Kind kind() const { return kind_; }
  const std::string& detail() const { return detail_; }
  int code() const { return code_; }

 private:
  std::string format_;
  std::size_t line_, column_;
  Kind kind_;
  std::string detail_;
  int code_;
};

// For a text whose first byte that is not UTF-8 stands at `offset`: where it stands, in lines and
// characters, and its value. `format` names the format, such as "XML".
SyntaxError NotUtf8Error(std::string_view text, std::size_t offset, std::string format);

// An entry whose key an earlier entry of the same collection has already taken.
class DuplicateEntry : public Error {
 public:
  // `message` is the English reason; `key` is the key as the file writes it.
  DuplicateEntry(std::string message, std::string key)
      : Error(std::move(message)), key_(std::move(key)) {}

  const std::string& key() const { return key_; }

 private:
  std::string key_;
};

}  // namespace engine
