// The table editor shows one row as a column of these, one for each field.
#pragma once

#include "platform/ui/popup_list.h"
#include "platform/ui/text_input.h"
#include "tools/table_editor/editor_screen.h"
#include "tools/table_model/records.h"

namespace tables {

// The first item of every category filter.
inline constexpr const char* kAllCategories = "all";

// Makes `filter` offer "all", which it then shows, and the labels of `categories`.
void OfferCategories(engine::PopupList& filter, const Categories& categories);

class FieldRow : public engine::SceneComponent {
  ENGINE_CLASS(FieldRow, engine::SceneComponent)

 public:
  Handle<Label> k, msg;  // The field's label and its comment.
  engine::Signal<> onEdit;

  // What a save writes for this field.
  virtual const std::string& value() const = 0;
};

// A plain field.
class Tit1ObjClass : public FieldRow {
  ENGINE_CLASS(Tit1ObjClass, FieldRow)

 public:
  Handle<engine::TextInput> v;

  void init(std::string text);
  const std::string& value() const override { return v->value(); }
};

// Picks among the rows of a linked table, which a category filter narrows.
class LinkPicker : public FieldRow {
  ENGINE_CLASS(LinkPicker, FieldRow)

 public:
  Handle<engine::PopupList> v_type, v;
  std::string key;

  const std::string& value() const override { return key; }

  // Offers other rows, after the linked table has changed on disk, and keeps the value.
  void Offer(std::vector<GLListVO> rows, Categories categories);

 protected:
  void showPopup(std::vector<GLListVO> rows, Categories categories);
  // Does nothing when the row is not on offer.
  void SelectRow(const GLListVO& row);
  // Null for the empty entry.
  virtual void childYourFunction(const GLListVO* chosen) = 0;
  // The rows that were on offer are gone.
  virtual void Forget() {}

 private:
  void YourFunction();

  std::vector<GLListVO> list;
  Categories glTypeDic;
  std::vector<const GLListVO*> offered_;  // One for each item of `v`, since names may repeat.
};

// A link to one row.
class Tit2ObjClass : public LinkPicker {
  ENGINE_CLASS(Tit2ObjClass, LinkPicker)

 public:
  void init(std::vector<GLListVO> rows, Categories categories, const GLListVO& linked);

 protected:
  void childYourFunction(const GLListVO* chosen) override;
};

// A link to several rows, in order; a row may occur more than once.
class Tit3ObjClass : public LinkPicker {
  ENGINE_CLASS(Tit3ObjClass, LinkPicker)

 public:
  Handle<Label> v_txt;
  Handle<SceneObject> addBtn, clearBtn;

  void init(std::vector<GLListVO> rows, Categories categories, std::vector<GLListVO> linked);

 protected:
  void childYourFunction(const GLListVO* chosen) override { nowVO = chosen; }
  void Forget() override;

 private:
  void setVList();
  void addBtnHandler();
  void clearBtnHandler();

  std::vector<GLListVO> keyList;
  const GLListVO* nowVO = nullptr;
};

}  // namespace tables
