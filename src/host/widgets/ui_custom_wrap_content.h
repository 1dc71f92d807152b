// A wrapped list that reports, for each item that it places, the item's index in a grid.
#pragma once

#include "platform/ui/wrapped_list.h"

class UICustomWrapContent : public engine::WrappedList {
  ENGINE_CLASS(UICustomWrapContent, engine::WrappedList)

 public:
  // Takes the place of onItemPlaced.
  std::function<void(engine::SceneObject& item, int index, int gridIndex)> mOnInitializeItem;
  // The size of a cell, in local units.
  float itemWidth = 1;
  float itemHeight = 1;
  int itemColNum = 1;
  // Scenes set it; nothing reads it.
  int itemRowNum = 1;
  // When positive, replaces itemSize once the list has started.
  int mItemSize = -1;

  void UpdateItem(engine::SceneObject& item, int index) override;

 protected:
  void OnStart() override;
};
