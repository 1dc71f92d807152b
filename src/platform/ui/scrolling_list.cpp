#include "platform/ui/scrolling_list.h"

#include <algorithm>

#include "platform/base/describe.h"

namespace engine {

ENGINE_DESCRIBE(ScrollingList) {
  ENGINE_FIELDS(item, itemHeight);
  type.Property("count", &ScrollingList::count, &ScrollingList::SetCount);
}

ScrollView& ScrollingList::view() const { return object().RequireComponent<ScrollView>(); }

void ScrollingList::OnEnable() {
  view().panel().onViewChange.Set(*this, [this] { ShowRows(); });
}

void ScrollingList::OnStart() { ShowRows(); }

void ScrollingList::SetCount(int count) {
  count_ = std::max(count, 0);
  for (Row& row : rows_) row.index = -1;
  if (running()) ShowRows();
}

void ScrollingList::Reveal(int index) {
  const Rect shown = view().panel().rect();
  view().Reveal({shown.x, -(static_cast<float>(index) + 1) * itemHeight, 0, itemHeight});
}

void ScrollingList::ShowRows() {
  if (!item || !(itemHeight >= 1))
    throw Error("scrolling list \"{}\" needs an item and its height", object().path());
  const Rect shown = view().panel().rect();
  const float length = static_cast<float>(count_) * itemHeight;
  view().SetContentBounds(Rect{shown.x, -length, 0, length});

  // Row n is always shown by object n modulo their number, so scrolling refills only the new ones.
  const int needed = std::min(CeilToInt(shown.height / itemHeight + 1), count_);
  while (std::ssize(rows_) < needed) rows_.push_back({item->Instantiate(&object())});
  const auto made = static_cast<int>(rows_.size());
  const int first =
      std::clamp(FloorToInt(-shown.max().y / itemHeight), 0, std::max(count_ - made, 0));
  for (int index = first; index < first + made; ++index) {
    Row& row = rows_[index % made];
    if (!row.object) continue;
    row.object->SetActive(index < count_);
    if (index >= count_ || std::exchange(row.index, index) == index) continue;
    const float x = row.object->transform().localPosition().x;
    row.object->transform().SetLocalPosition({x, -static_cast<float>(index) * itemHeight, 0});
    if (onItemRefresh) onItemRefresh(*row.object, index);
  }
}

}  // namespace engine
