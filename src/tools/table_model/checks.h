// Refuses what would not survive the next reading. Each check throws an error that is worded for
// the designer, who sees it on the screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "tools/table_model/records.h"

namespace tables {

// A decimal integer that 32 bits hold. `what` names the text for the designer, as in 字段“hp”.
void CheckInteger(std::string_view what, std::string_view value);

// A name that is a single file name, and so cannot lead out of a folder.
void CheckFileName(std::string_view tempName);

void CheckFields(std::span<const TitleVO> fields);
// One field, beside the other fields of its template.
void CheckField(const TitleVO& field, std::span<const TitleVO> others);
// A default that a new row could be saved with: the key's and an int field's is an integer. Not
// part of CheckField, so that the tables of an older template can still be saved.
void CheckDefault(const TitleVO& field);

void CheckCategories(const Categories& categories);
void CheckSubCategories(const SubCategories& subCategories);

// All of the above, beside the other templates of the store. A template that generates a class
// also needs names that the class can use as they are, and a type for every field.
void CheckTemplate(const XMLTempVO& record, std::span<const XMLTempVO> others);

// A row that a save is about to write, with the fields of its template. Text fields and int lists
// take any text; an int field takes nothing or a 32-bit decimal integer, and so does the key, which
// must not be empty. A multi-link holds keys joined by "_", so one of type int links to one row.
void CheckRow(const Row& row, std::span<const TitleVO> fields);

// Refuses to give `row` the key of another row of `rows`, unless the row that it replaces
// (`replaced`, an index into `rows`) had that key already. Keys are compared as integers.
void CheckKeyIsFree(const Row& row, std::span<const Row> rows, std::optional<size_t> replaced,
                    std::string_view keyField, std::string_view displayField);

// Which keys more than one row holds, and where, for the designer; empty when none does.
std::string RepeatedKeys(std::span<const Row> rows, std::string_view keyField);

}  // namespace tables
