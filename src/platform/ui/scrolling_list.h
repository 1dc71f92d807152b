// A column of any number of rows, of which only those in view exist.
#pragma once

#include <functional>

#include "platform/ui/scroll_view.h"

namespace engine {

// Stands beside a ScrollView whose panel has its pivot at the top. Row n is a copy of `item`
// placed n * itemHeight below the panel's origin.
class ScrollingList : public SceneComponent {
  ENGINE_CLASS(ScrollingList, SceneComponent)

 public:
  // Usually an inactive child.
  Handle<SceneObject> item;
  float itemHeight = 30;
  // Fills a row, each time it comes to show another index. If it scrolls or sets the count, the
  // rows follow in the list's next late update.
  std::function<void(SceneObject& row, int index)> onItemRefresh;

  int count() const { return count_; }
  // Fills the rows in view again, also when the count stays.
  void SetCount(int count);
  // Scrolls as little as is needed to show a row.
  void Reveal(int index);

 protected:
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  struct Row {
    Handle<SceneObject> object;
    int index = -1;
  };

  ScrollView& view() const;
  void ShowRows();
  void MakeRows(int needed);
  void FillRows(int first);

  int count_ = 0;
  std::vector<Row> rows_;
  bool showing_ = false;
  bool showAgain_ = false;
};

}  // namespace engine
