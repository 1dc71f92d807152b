/*
 * Shows a long list with a few items by moving them as the view scrolls. Refresh() finds the
 * scroll view, takes the children as slots and hooks Wrap() to the view's changes. Wrap() works
 * out which real indices lie around the middle of the view, and Show() moves or hides the item of
 * each.
 */
#include "platform/ui/wrapped_list.h"

#include <algorithm>

#include "platform/base/describe.h"
#include "platform/base/log.h"
#include "platform/ui/callback.h"

namespace engine {
namespace {

// How many items an endless list has each way. Positions beyond them would lose their precision.
constexpr int kEndless = 20000;

}  // namespace

ENGINE_DESCRIBE(WrappedList) { ENGINE_FIELDS(itemSize, firstIndex, lastIndex); }

void WrappedList::OnStart() { Refresh(); }

void WrappedList::OnLateUpdate() {
  // Cleared first, so that a request made by a callback during this refresh stands until the next
  // late update.
  if (std::exchange(refreshDue_, false)) Refresh();
}

bool WrappedList::PutOff() {
  refreshDue_ = refreshDue_ || placing_;
  return placing_;
}

void WrappedList::Refresh() {
  if (PutOff()) return;
  view_ = object().GetComponentAbove<ScrollView>();
  if (!view_) throw Error("wrapped list \"{}\" is not in a scroll view", object().path());
  view_->panel().onViewChange.Set(*this, [this] { Wrap(); });
  // New slots have no real index, so each item shown is placed and announced again.
  slots_.clear();
  for (SceneObject* child : object().children()) slots_.push_back({child});
  Wrap();
}

void WrappedList::UpdateItem(SceneObject& item, int index) {
  CallIfSet(onItemPlaced, item, index, slots_.at(index).realIndex.value_or(0));
}

Vec2 WrappedList::step() const {
  // At least 1, because Wrap() divides by the square of the step.
  const auto size = static_cast<float>(std::max(itemSize, 1));
  return view_->movement == ScrollMovement::Horizontal ? Vec2(size, 0) : Vec2(0, -size);
}

void WrappedList::Wrap() {
  if (PutOff()) return;
  const Affine toView = RelativeTransform(object(), &view_->object());
  const std::optional<Affine> fromView = toView.Inverse();
  if (slots_.empty() || !slots_.front().item || !fromView) return;
  const int lowest = firstIndex == lastIndex ? -kEndless : firstIndex;
  const int highest = firstIndex == lastIndex ? kEndless : lastIndex;

  const Rect item = WidgetBounds(*slots_.front().item).value_or(Rect());
  const auto areaOf = [&](int index) {
    const Vec2 place = step() * static_cast<float>(index);
    return toView.Bounds(Rect::Between(item.min() + place, item.max() + place));
  };
  std::optional<Rect> content = areaOf(lowest);
  // A range that ends before it starts still gives the area of one item.
  Include(content, areaOf(std::max(lowest, highest)));
  view_->SetContentBounds(content);

  // The items cover the stretch of the list around the middle of the view.
  const auto count = static_cast<std::int64_t>(slots_.size());
  const Vec2 middle = fromView->Point(view_->panel().rect().center()) - item.center();
  // The middle as a fractional index: 1230 units down at a step of 100 is 12.3. With 6 items,
  // `around` is ceil(12.3 - 3) = 10, which shows 10 to 15.
  const float along = glm::dot(middle, step()) / glm::dot(step(), step());
  const std::int64_t around = CeilToInt(along - static_cast<float>(count) / 2);
  // `lowest` wins over the other limit: 5 items for the range 0 to 2 start at 0, and the last two
  // are hidden.
  const std::int64_t first = std::max<std::int64_t>(lowest, std::min(around, highest - count + 1));
  placing_ = true;
  for (std::int64_t real = first; real < first + count; ++real) {
    // The remainder is made positive: with 5 items, real index -1 uses item 4.
    const auto index = static_cast<int>((real % count + count) % count);
    Guarded([&] {
      Show(index, real <= highest ? std::optional(static_cast<int>(real)) : std::nullopt);
    });
  }
  placing_ = false;
}

void WrappedList::Show(int index, std::optional<int> realIndex) {
  Slot& slot = slots_.at(index);
  if (slot.item) slot.item->SetActive(realIndex.has_value());
  // An item that keeps its real index is neither moved nor announced.
  if (!slot.item || std::exchange(slot.realIndex, realIndex) == realIndex || !realIndex) return;
  slot.item->transform().SetLocalPosition({step() * static_cast<float>(*realIndex), 0});
  UpdateItem(*slot.item, index);
}

}  // namespace engine
