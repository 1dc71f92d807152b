// An endless list from a few items: those that scroll out at one end come back in at the other.
#pragma once

#include <functional>

#include "platform/ui/scroll_view.h"

namespace engine {

// Its object lies in a scroll view, and its children are the items: enough of them to fill the
// view and one more. The item with the real index n stands n * itemSize below the origin, or to
// its right in a horizontal view.
class WrappedList : public SceneComponent {
  ENGINE_CLASS(WrappedList, SceneComponent)

 public:
  int itemSize = 100;
  // The real indices that exist, inclusive. When the two are equal there is no end.
  int firstIndex = 0;
  int lastIndex = 0;
  // For each item that is placed: the item, its place among the children, and its real index.
  std::function<void(SceneObject& item, int index, int realIndex)> onItemPlaced;

  // Takes the children anew and places them all, after they or the range have changed. From an
  // item's callback it waits for the list's next late update.
  void Refresh();

 protected:
  void OnStart() override;
  void OnLateUpdate() override;
  // Called whenever an item has been placed; calls onItemPlaced.
  virtual void UpdateItem(SceneObject& item, int index);

 private:
  struct Slot {
    Handle<SceneObject> item;
    std::optional<int> realIndex;
  };

  // From one item to the next.
  Vec2 step() const;
  void Show(int index, std::optional<int> realIndex);
  void Wrap();
  // Whether the call comes from an item that is being placed; if so, a refresh follows later.
  bool PutOff();

  Handle<ScrollView> view_;
  std::vector<Slot> slots_;
  bool placing_ = false;
  bool refreshDue_ = false;
};

}  // namespace engine
