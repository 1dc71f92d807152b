#include "tools/table_editor/list_rows.h"

#include "platform/base/describe.h"

namespace tables {

ENGINE_DESCRIBE(BtnClass) { ENGINE_FIELDS(label, ban, id); }

ENGINE_DESCRIBE(TitObjClass) {
  ENGINE_FIELDS(titName, titShowName, titMsg, deleteBtn, changeBtn, upBtn, downBtn);
}

ENGINE_DESCRIBE(TypeObjClass) { ENGINE_FIELDS(k, v); }

ENGINE_DESCRIBE(ChildTypeObjClass) { ENGINE_FIELDS(pk); }

}  // namespace tables
