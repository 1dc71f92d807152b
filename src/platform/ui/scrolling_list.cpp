/*
 * Shows a long column with just enough row objects to fill the view, reusing them as it scrolls. A
 * change of the panel's view or of the count leads to ShowRows, which reports the full length to
 * the ScrollView, makes missing rows and has FillRows place and refill those whose index changed.
 */
#include "platform/ui/scrolling_list.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/ui/callback.h"

namespace engine {
namespace {

// More than any screen can show, so the panel's size or the rows' height must be a mistake.
constexpr int kMostRowsInView = 10000;

}  // namespace

ENGINE_DESCRIBE(ScrollingList) {
  ENGINE_FIELDS(item, itemHeight);
  type.Property("count", &ScrollingList::count, &ScrollingList::SetCount);
}

ScrollView& ScrollingList::view() const { return object().RequireComponent<ScrollView>(); }

void ScrollingList::OnEnable() {
  view().panel().onViewChange.Set(*this, [this] { ShowRows(); });
}

void ScrollingList::OnStart() { ShowRows(); }

void ScrollingList::OnLateUpdate() {
  if (std::exchange(showAgain_, false)) ShowRows();
}

void ScrollingList::SetCount(int count) {
  count_ = std::max(count, 0);
  // No row has index -1, so FillRows takes each of them for changed and calls onItemRefresh.
  for (Row& row : rows_) row.index = -1;
  if (running()) ShowRows();
}

void ScrollingList::Reveal(int index) {
  const Rect shown = view().panel().rect();
  view().Reveal({shown.x, -(static_cast<float>(index) + 1) * itemHeight, 0, itemHeight});
}

void ScrollingList::ShowRows() {
  // Reached again when onItemRefresh scrolls or sets the count. The work is put off to
  // OnLateUpdate, so rows_ does not change under the loop in FillRows.
  if (showing_) {
    showAgain_ = true;
    return;
  }
  // An item that held the list would be copied without end.
  if (!item || object().IsWithin(*item) || !(itemHeight >= 1))
    throw Error("scrolling list \"{}\" needs an item and its height", object().path());
  const Rect shown = view().panel().rect();
  // One more than fits, for rows cut off at both ends: a view of 100 with rows of 30 can touch 5.
  const int needed = std::min(CeilToInt(shown.height / itemHeight + 1), count_);
  if (needed > kMostRowsInView)
    throw Error("scrolling list \"{}\" would show {} rows at once", object().path(), needed);
  const float length = static_cast<float>(count_) * itemHeight;
  view().SetContentBounds(Rect{shown.x, -length, 0, length});

  showing_ = true;
  Guarded([&] {
    MakeRows(needed);
    FillRows(FloorToInt(-shown.max().y / itemHeight));
  });
  showing_ = false;
}

void ScrollingList::MakeRows(int needed) {
  std::erase_if(rows_, [](const Row& row) { return !row.object; });
  while (std::ssize(rows_) < needed) rows_.push_back({item->Instantiate(&object())});
}

// Row n is always shown by object n modulo their number, so scrolling refills only the new ones.
void ScrollingList::FillRows(int first) {
  const auto made = static_cast<int>(rows_.size());
  first = std::clamp(first, 0, std::max(count_ - made, 0));
  // With 5 objects, first = 3 covers rows 3 to 7. Scrolling to first = 4 changes only object 3,
  // from row 3 to row 8.
  for (int index = first; index < first + made; ++index) {
    Row& row = rows_[index % made];
    if (row.object) row.object->SetActive(index < count_);
    // The index is stored before the callback runs, so a SetCount in there can reset it to -1 and
    // have the row filled again.
    if (!row.object || index >= count_ || std::exchange(row.index, index) == index) continue;
    const float x = row.object->transform().localPosition().x;
    row.object->transform().SetLocalPosition({x, -static_cast<float>(index) * itemHeight, 0});
    Guarded([&] { CallIfSet(onItemRefresh, *row.object, index); });
  }
}

}  // namespace engine
