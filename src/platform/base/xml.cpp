/*
 * Builds a tree of elements from XML with expat, and writes attributes in a form that reads back
 * unchanged. The parser's callbacks push each started element on a stack and, when it ends, move
 * it into the children of the entry below; the bottom entry stands for the document, so the root
 * becomes its first child. When parsing stops early, Failure turns the parser's error number and
 * position into a SyntaxError, whose kind KindOf chooses. The checks of names and texts run the
 * same reader over a small probe document.
 */
#include "platform/base/xml.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace engine {
namespace {

SyntaxError::Kind KindOf(XML_Error code) {
  using Kind = SyntaxError::Kind;
  switch (code) {
    case XML_ERROR_SYNTAX:
    case XML_ERROR_INVALID_TOKEN:
      return Kind::Malformed;
    // The input ended too soon, before the root element was complete or inside a character.
    case XML_ERROR_NO_ELEMENTS:
    case XML_ERROR_PARTIAL_CHAR:
      return Kind::Unfinished;
    case XML_ERROR_UNCLOSED_TOKEN:
    case XML_ERROR_UNCLOSED_CDATA_SECTION:
      return Kind::Unclosed;
    case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
      return Kind::ExtraText;
    case XML_ERROR_TAG_MISMATCH:
      return Kind::Mismatched;
    case XML_ERROR_BAD_CHAR_REF:
      return Kind::BadCharacter;
    case XML_ERROR_ABORTED:  // the reader stops only where elements nest too deeply
      return Kind::TooDeep;
    case XML_ERROR_DUPLICATE_ATTRIBUTE:
      return Kind::DuplicateAttribute;
    case XML_ERROR_UNDEFINED_ENTITY:
      return Kind::UndefinedEntity;
    case XML_ERROR_RECURSIVE_ENTITY_REF:
      return Kind::RecursiveEntity;
    case XML_ERROR_PARAM_ENTITY_REF:
    case XML_ERROR_BINARY_ENTITY_REF:
    case XML_ERROR_ATTRIBUTE_EXTERNAL_ENTITY_REF:
    case XML_ERROR_ENTITY_DECLARED_IN_PE:
      return Kind::EntityNotAllowed;
    case XML_ERROR_ASYNC_ENTITY:
    case XML_ERROR_INCOMPLETE_PE:
      return Kind::UnbalancedEntity;
    case XML_ERROR_EXTERNAL_ENTITY_HANDLING:
      return Kind::ExternalEntity;
    case XML_ERROR_AMPLIFICATION_LIMIT_BREACH:
      return Kind::EntityTooLarge;
    case XML_ERROR_MISPLACED_XML_PI:
      return Kind::MisplacedDeclaration;
    case XML_ERROR_XML_DECL:
    case XML_ERROR_TEXT_DECL:
      return Kind::BadDeclaration;
    case XML_ERROR_UNKNOWN_ENCODING:
      return Kind::UnknownEncoding;
    case XML_ERROR_INCORRECT_ENCODING:
      return Kind::WrongEncoding;
    case XML_ERROR_PUBLICID:
      return Kind::BadPublicId;
    case XML_ERROR_NOT_STANDALONE:
      return Kind::NotStandalone;
    case XML_ERROR_UNBOUND_PREFIX:
    case XML_ERROR_UNDECLARING_PREFIX:
    case XML_ERROR_RESERVED_PREFIX_XML:
    case XML_ERROR_RESERVED_PREFIX_XMLNS:
    case XML_ERROR_RESERVED_NAMESPACE_URI:
      return Kind::BadNamespace;
    case XML_ERROR_NO_MEMORY:
      return Kind::NoMemory;
    // These codes tell how the parser was driven, not what is wrong with the document.
    case XML_ERROR_NONE:
    case XML_ERROR_UNEXPECTED_STATE:
    case XML_ERROR_FEATURE_REQUIRES_XML_DTD:
    case XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING:
    case XML_ERROR_SUSPENDED:
    case XML_ERROR_NOT_SUSPENDED:
    case XML_ERROR_FINISHED:
    case XML_ERROR_SUSPEND_PE:
    case XML_ERROR_INVALID_ARGUMENT:
    case XML_ERROR_NO_BUFFER:
      return Kind::ReaderFault;
    default:  // a code of a later edition of the library
      return Kind::Other;
  }
}

// The tree is destroyed recursively, so a document must not decide how deep the stack gets.
constexpr size_t kMaxDepth = 256;
constexpr size_t kPieceSize = 1 << 24;  // The parser counts bytes in an int.

// Reads one document, since the parser takes no more input after the final piece. The parser holds
// the reader's address as user data, so a reader must stay where it was constructed.
class TreeReader {
 public:
  // The encoding named here overrides the one in the document's XML declaration.
  TreeReader() : parser_(XML_ParserCreate("UTF-8"), XML_ParserFree) {
    if (!parser_) throw std::bad_alloc();
    XML_SetUserData(parser_.get(), this);
    XML_SetElementHandler(parser_.get(), OnStart, OnEnd);
    XML_SetCharacterDataHandler(parser_.get(), OnText);
    // expat takes plain function pointers, so these lambdas capture nothing and get the reader
    // back through `user`.
    XML_SetCommentHandler(parser_.get(), [](void* user, const char*) {
      static_cast<TreeReader*>(user)->Unkept(XmlMarkup::Kind::Comment);
    });
    XML_SetProcessingInstructionHandler(parser_.get(), [](void* user, const char*, const char*) {
      static_cast<TreeReader*>(user)->Unkept(XmlMarkup::Kind::Instruction);
    });
    XML_SetStartDoctypeDeclHandler(
        parser_.get(), [](void* user, const char*, const char*, const char*, int) {
          static_cast<TreeReader*>(user)->Unkept(XmlMarkup::Kind::DocumentType);
        });
    // The text of the section still arrives through OnText; only the place of its start is noted
    // here.
    XML_SetStartCdataSectionHandler(parser_.get(), [](void* user) {
      static_cast<TreeReader*>(user)->Unkept(XmlMarkup::Kind::CData);
    });
  }

  bool Read(std::string_view document) {
    // The body runs once even for an empty document, so that the parser gets its final call and
    // can report the lack of a root. A document of 40 MiB goes in as 16, 16 and 8 MiB, and only
    // the last piece is marked final, because `document` is empty by then.
    do {
      const std::string_view piece = document.substr(0, kPieceSize);
      document.remove_prefix(piece.size());
      if (XML_Parse(parser_.get(), piece.data(), static_cast<int>(piece.size()),
                    document.empty()) != XML_STATUS_OK)
        return false;
    } while (!document.empty());
    return true;
  }

  // Valid only after Read has returned true; before that the document entry may have no child.
  XmlElement& root() { return open_.front().children.front(); }
  std::vector<XmlMarkup>& unkept() { return unkept_; }

  // `document` is the whole text that was read.
  SyntaxError Failure(std::string_view document, std::string_view source) const {
    const XML_Error code = XML_GetErrorCode(parser_.get());
    // Unless a byte-order mark says UTF-16, the reader takes UTF-8 only, and calls a byte that is
    // not UTF-8 a bad token; a character that the reader saw cut short is reported a few bytes
    // after it starts.
    const bool wide = document.starts_with("\xFF\xFE") || document.starts_with("\xFE\xFF");
    // The index is -1 when the parser has no position, which must not reach the unsigned type.
    const auto stoppedAt =
        static_cast<std::size_t>(std::max<XML_Index>(XML_GetCurrentByteIndex(parser_.get()), 0));
    // The earlier trouble wins. If the parser stopped at byte 8, a bad byte at 10 is within reach
    // of 12 and is reported as the cause; one at 40 is not, and the parser's own error stands.
    if (const auto bad = wide ? std::nullopt : FindInvalidUtf8(document);
        bad && *bad <= stoppedAt + 4) {
      SyntaxError error = NotUtf8Error(document, *bad, "XML");
      error.AddPlace(std::string(source));
      return error;
    }
    // expat counts lines from 1 but columns from 0, hence the one added to the column.
    SyntaxError error = XmlSyntaxError(code, XML_GetCurrentLineNumber(parser_.get()),
                                       XML_GetCurrentColumnNumber(parser_.get()) + 1);
    error.AddPlace(std::string(source));
    return error;
  }

 private:
  static void OnStart(void* user, const char* name, const char** attributes) {
    TreeReader& self = *static_cast<TreeReader*>(user);
    // The document entry counts too: at the start of the 256th nested element the size is 256,
    // which passes, and at the 257th it is 257, which stops the parser with XML_ERROR_ABORTED. The
    // element is pushed all the same, because expat may still call OnEnd for an empty element
    // after the stop.
    if (self.open_.size() > kMaxDepth) XML_StopParser(self.parser_.get(), XML_FALSE);
    XmlElement& element = self.open_.emplace_back();
    element.name = name;
    element.line = XML_GetCurrentLineNumber(self.parser_.get());
    // The count covers names and values, hence the half. It leaves out attributes defaulted by a
    // document type declaration, so it only sizes the vector, and the loop runs to the closing
    // null.
    element.attributes.reserve(XML_GetSpecifiedAttributeCount(self.parser_.get()) / 2);
    for (; *attributes; attributes += 2)
      element.attributes.push_back({attributes[0], attributes[1]});
  }

  static void OnEnd(void* user, const char*) {
    std::vector<XmlElement>& open = static_cast<TreeReader*>(user)->open_;
    // The document entry at the bottom guarantees that there is a parent, even for the root.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
  }

  static void OnText(void* user, const char* text, int length) {
    TreeReader& self = *static_cast<TreeReader*>(user);
    XmlElement& element = self.open_.back();
    const std::string_view piece(text, length);
    if (const size_t start = piece.find_first_not_of(" \t\r\n");
        element.textLine == 0 && start != std::string_view::npos)
      element.textLine = XML_GetCurrentLineNumber(self.parser_.get()) +
                         std::count(piece.begin(), piece.begin() + start, '\n');
    element.text.append(piece);
  }

  void Unkept(XmlMarkup::Kind kind) {
    unkept_.push_back({kind, XML_GetCurrentLineNumber(parser_.get())});
  }

  std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser_;
  std::vector<XmlElement> open_{1};  // The document itself, then the elements not yet ended.
  std::vector<XmlMarkup> unkept_;
};

// The editions of XML differ on names, so the reader that has to take the result is the judge.
bool ReadsBack(std::string_view name, std::string_view value) {
  // Parsing alone is not enough: the name x="1" y yields a well-formed probe with two attributes,
  // and only the look-up of the whole name shows that it is not one.
  std::string document = "<probe ";
  AppendXmlAttribute(document, name, value);
  document += "/>";
  TreeReader reader;
  if (!reader.Read(document)) return false;
  const std::string* read = reader.root().FindAttribute(name);
  return read && *read == value;
}

// An empty result means that the character can stand as it is. The single quote and the
// greater-than sign need no reference, because values are written between double quotes.
std::string_view ReferenceTo(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '"':
      return "&quot;";
    case '\t':
      return "&#9;";
    case '\n':
      return "&#10;";
    case '\r':
      return "&#13;";
    default:
      return {};
  }
}

}  // namespace

// The pointer goes into `attributes` and holds only until that vector changes.
const std::string* XmlElement::FindAttribute(std::string_view attributeName) const {
  const auto found = std::ranges::find(attributes, attributeName, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

SyntaxError XmlSyntaxError(int code, std::size_t line, std::size_t column) {
  const auto known = static_cast<XML_Error>(code);
  // Null for a number that the library does not know; the detail then gives the bare number.
  const XML_LChar* said = XML_ErrorString(known);
  const std::string detail = known == XML_ERROR_ABORTED ? "elements nest too deeply"
                             : said                     ? said
                                                        : fmt::format("error {}", code);
  return SyntaxError(fmt::format("line {}, column {}: {}", line, column, detail), "XML", line,
                     column, KindOf(known), detail, code);
}

XmlDocument ParseXmlDocument(std::string_view document, std::string_view source) {
  TreeReader reader;
  if (!reader.Read(document)) throw reader.Failure(document, source);
  return {std::move(reader.root()), std::move(reader.unkept())};
}

XmlElement ParseXml(std::string_view document, std::string_view source) {
  return std::move(ParseXmlDocument(document, source).root);
}

bool IsXmlName(std::string_view name) { return ReadsBack(name, ""); }

// The probe writes markup characters and line breaks as references, so they pass. A control
// character such as U+0001 fails, as does invalid UTF-8.
bool IsXmlText(std::string_view text) { return ReadsBack("text", text); }

// The name goes out unchecked, so it must already satisfy IsXmlName. Going byte by byte leaves
// UTF-8 intact, since the replaced characters are ASCII and do not occur inside longer sequences.
void AppendXmlAttribute(std::string& out, std::string_view name, std::string_view value) {
  out.append(name).append("=\"");
  for (const char c : value) {
    if (const std::string_view reference = ReferenceTo(c); reference.empty())
      out += c;
    else
      out += reference;
  }
  out += '"';
}

}  // namespace engine
