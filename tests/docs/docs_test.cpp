// The shape of the documents that a newcomer reads first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/text.h"

namespace {

bool IsTableLine(const std::string& line) { return line.starts_with('|'); }

bool IsDelimiterRow(const std::string& line) {
  return IsTableLine(line) && line.find_first_not_of("|-: ") == std::string::npos;
}

// The lines, counted from 1, that start with "|" and belong to no table: a table is a header row, a
// row of dashes and the rows that follow without a break. Elsewhere such a line is run into the
// paragraph around it.
std::vector<std::size_t> StrayTableRows(const std::string& text) {
  const std::vector<std::string> lines = engine::Split(text, '\n');
  std::vector<std::size_t> stray;
  bool inTable = false;
  bool inCode = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.starts_with("```")) inCode = !inCode;
    if (inCode || !IsTableLine(line)) {
      inTable = false;
      continue;
    }
    if (!inTable) {
      inTable = i + 1 < lines.size() && IsDelimiterRow(lines[i + 1]);
      if (!inTable) stray.push_back(i + 1);
    }
  }
  return stray;
}

TEST(Documents, KeepEveryTableRowInsideItsTable) {
  EXPECT_EQ(StrayTableRows("text\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\ntext\n"),
            std::vector<std::size_t>{});
  EXPECT_EQ(StrayTableRows("| a |\n|---|\n| 1 |\n\nA paragraph.\n| 2 |\n\n| 3 |\n"),
            (std::vector<std::size_t>{6, 8}));
  EXPECT_EQ(StrayTableRows("```\n| not a table |\n```\n"), std::vector<std::size_t>{});

  const std::string root = TESSARY_SOURCE_FOLDER;
  std::vector<std::string> documents{root + "/README.md"};
  for (const std::string& name : engine::ListFolder(root + "/docs"))
    if (name.ends_with(".md")) documents.push_back(root + "/docs/" + name);
  for (const std::string& document : documents)
    EXPECT_EQ(StrayTableRows(engine::ReadText(document)), std::vector<std::size_t>{}) << document;
}

}  // namespace
