// Refuses what would not survive the next reading. Each check throws an error that is worded for
// the designer, who sees it on the screen.
#pragma once

#include <span>
#include <string_view>

#include "tools/table_model/records.h"

namespace tables {

// A name that is a single file name, and so cannot lead out of a folder.
void CheckFileName(std::string_view tempName);

void CheckFields(std::span<const TitleVO> fields);
// One field, beside the other fields of its template.
void CheckField(const TitleVO& field, std::span<const TitleVO> others);

void CheckCategories(const Categories& categories);
void CheckSubCategories(const SubCategories& subCategories);

// All of the above, beside the other templates of the store.
void CheckTemplate(const XMLTempVO& record, std::span<const XMLTempVO> others);

// `keyField` is empty for a table without a key.
void CheckRow(const Row& row, std::string_view keyField);

}  // namespace tables
