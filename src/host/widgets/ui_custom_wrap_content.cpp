#include "host/widgets/ui_custom_wrap_content.h"

#include <cmath>

#include "platform/base/describe.h"
#include "platform/ui/callback.h"

ENGINE_DESCRIBE(UICustomWrapContent) {
  ENGINE_FIELDS(itemWidth, itemHeight, itemColNum, itemRowNum, mItemSize);
}

void UICustomWrapContent::OnStart() {
  WrappedList::OnStart();
  if (mItemSize <= 0 || mItemSize == itemSize) return;
  itemSize = mItemSize;
  // Otherwise the first items would keep the old spacing and the recycled ones get the new.
  Refresh();
}

void UICustomWrapContent::UpdateItem(engine::SceneObject& item, int index) {
  const engine::Vec3 position = item.transform().localPosition();
  const double column = std::floor(position.x / itemWidth);
  const double row = std::floor(position.y / itemHeight);
  engine::CallIfSet(mOnInitializeItem, item, index,
                    engine::TruncateToInt(-(column + itemColNum * row)));
}
