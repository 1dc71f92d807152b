// XML documents as a tree of elements, and what a writer needs to produce well-formed ones.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/error.h"

namespace engine {

struct XmlAttribute {
  std::string name;
  std::string value;
};

// Comments, processing instructions, a document type declaration and the bounds of CDATA sections
// are not kept in the tree; XmlDocument lists where they were.
struct XmlElement {
  std::string name;
  std::vector<XmlAttribute> attributes;
  std::vector<XmlElement> children;
  std::string text;     // The character data directly inside the element, joined.
  size_t line = 0;      // Where the start tag is, counted from 1.
  size_t textLine = 0;  // Where `text` has its first character that is no white space; 0: none.

  // The attribute's value, or null when the element does not have it.
  const std::string* FindAttribute(std::string_view attributeName) const;
};

// Markup that a reader sees and the tree leaves out. The XML declaration is not such markup.
struct XmlMarkup {
  enum class Kind { Comment, Instruction, DocumentType, CData };
  Kind kind;
  size_t line = 0;  // Where it starts, counted from 1.
};

struct XmlDocument {
  XmlElement root;
  std::vector<XmlMarkup> unkept;  // In document order.
};

// The document is UTF-8 unless a byte-order mark says otherwise. External entities are never
// fetched. An error names `source`, the line and the column.
XmlDocument ParseXmlDocument(std::string_view document, std::string_view source);
// Its root element alone.
XmlElement ParseXml(std::string_view document, std::string_view source);

// The reader's error for its error number `code`, at a place counted from 1. A number that this
// program does not know, such as a later edition's, is of the kind Other and keeps its number.
SyntaxError XmlSyntaxError(int code, std::size_t line, std::size_t column);

// Whether `name` can name an element or an attribute.
bool IsXmlName(std::string_view name);

// Whether `text` is valid UTF-8 and made only of characters that XML 1.0 can hold.
bool IsXmlText(std::string_view text);

// Appends name="value". Tabs and line breaks become character references, because a reader turns
// the raw ones into blanks.
void AppendXmlAttribute(std::string& out, std::string_view name, std::string_view value);

}  // namespace engine
