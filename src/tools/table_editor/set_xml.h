// The screen on which the rows of one table are listed, filtered, edited, saved and deleted.
#pragma once

#include <functional>
#include <map>
#include <optional>

#include "framework/overwrite_guard.h"
#include "platform/ui/layouts.h"
#include "platform/ui/scrolling_list.h"
#include "tools/table_editor/access_code_screen.h"
#include "tools/table_editor/field_rows.h"
#include "tools/table_editor/list_rows.h"

namespace tables {

class SetXML : public AccessCodeScreen {
  ENGINE_CLASS(SetXML, AccessCodeScreen)

 public:
  static constexpr int kNoRow = -1;
  static inline std::string TEMPNAME;  // The template whose table is edited.

  XMLTempVO xmlTempVO;
  std::vector<Row> itemDicList;
  int chooseId = kNoRow;  // An index into `itemDicList`.
  bool isNew = false;     // The field rows hold a row that is not in the list yet.

  std::string dicListToXML() const;
  std::string dicListToTxt() const;
  // Writes the table and schedules its reloading. Throws rather than replace a file that was not
  // read to its end.
  void creatXML();

  Handle<Label> titleTxt, fileTxt, countTxt, rowTxt;
  Handle<SceneObject> backBtn, addBtn, saveBtn, copyBtn, deleteItembtn, changeBtn, deleteBtn;
  Handle<engine::PopupList> typeListObj, childTypeListObj;

  // Only the rows in view have a button, made from the list's item, which holds a BtnClass.
  Handle<engine::ScrollingList> itemTable;
  std::vector<Handle<BtnClass>> itemObjList;  // The buttons in view, top first.

  Handle<engine::TableLayout> msgTable;
  Handle<Tit1ObjClass> tit1Obj;
  Handle<Tit2ObjClass> tit2Obj;
  Handle<Tit3ObjClass> tit3Obj;
  std::vector<Handle<FieldRow>> titObjList;

 protected:
  void OnStart() override;
  void OnUpdate() override;
  void OnUnlocked() override;
  // The field rows differ from the row that they showed when they were made, or last saved.
  bool HasUnsavedWork() const override;

 private:
  enum class Unlocks { DeleteTemplate, ChangeTemplate };

  std::string tablePath() const;
  void init();
  void reInit();
  // Reads the file; when it cannot be read there are no rows, and this throws once the list shows
  // that. Returns whether the rows are others than before.
  bool ReadRows();
  // Before an action on the rows: another program may have changed, mended or damaged the file
  // or a linked table since the screen last read or wrote it. Then they are read again, and if
  // that changes this table's rows, this throws to tell the user: the action was aimed at rows
  // that are no longer on the screen.
  void ReadAgainIfChanged();
  // Says which keys more than one row holds, if any do.
  void TellRepeatedKeys();

  // The list of rows and its filters.
  bool PassesFilters(const Row& row) const;
  bool PassesFilters(const Row& row, const std::optional<std::string>& type,
                     const std::optional<std::string>& childType) const;
  void showList();
  // Makes a button in view show the row `id`.
  void creatItemObj(BtnClass& btn, int id);
  void ListButtonsInView();
  void MarkChoice(BtnClass& btn) const;
  bool ShowsChosenRow() const { return !isNew && chooseId != kNoRow; }
  void RevealChosenRow();
  // A filter that the user has chosen applies only after the checks above, and otherwise shows
  // again what it was.
  void OnFilterChosen(engine::PopupList& filter);
  void ShowFilters(const std::string& type, const std::string& childType);
  void YourFunction();
  void childYourFunction();

  // Choosing, adding and writing rows.
  void btnObjHandler(int id);
  void ChooseRow(int id);
  void ShowChoice();
  void addBtnHandler();
  void copyBtnHandler();
  void saveBtnHandler();
  void deleteItembtnHandler();
  void Commit(std::vector<Row> rows);

  // The template.
  void changeBtnHandler();
  void deleteBtnHandler();
  void DeleteTemplate();
  void deleteHandler() { isDelete = true; }
  void backBtnHandler();

  // The field rows and the linked tables, in set_xml_fields.cpp.
  void setType();
  void setGLDic(const std::string& biaoName);
  // Reads again each linked table that has changed on disk, and gives its rows to the pickers.
  void ReadLinksAgainIfChanged();
  // Refuses a link to a row that its linked table no longer has.
  void CheckLinks(const Row& row) const;
  const std::vector<GLListVO>* LinkedRows(const TitleVO& field) const;
  std::string StoredValue(const TitleVO& field) const;
  void showTitObjList();
  FieldRow& creatTit1Obj(const TitleVO& field);
  FieldRow& creatTit2Obj(const TitleVO& field);
  FieldRow& creatTit3Obj(const TitleVO& field);
  Row ReadFieldRows() const;

  QuillFramework::OverwriteGuard file_;
  Row shownValues_;  // What the field rows held when they were made or saved.
  // The filters' items that the list follows; a chosen item that has not applied yet is another.
  std::string typeShown_ = kAllCategories, childTypeShown_ = kAllCategories;
  bool showingFilters_ = false;     // The filters are being set, not chosen by the user.
  std::string showKey, keyTitName;  // The display field and the key field.
  std::optional<std::string> typeKey, childTypeKey;  // The codes that filter the list, if any.
  std::vector<int> shownRows_;  // The indices of the rows that pass the filters, ascending.
  // By template name. A linked table that cannot be read has no entry in `glDic`.
  std::map<std::string, std::vector<GLListVO>> glDic;
  std::map<std::string, Categories> glTypeDic;
  std::map<std::string, engine::FileStamp> linkStamps_;  // Of the linked tables as last read.
  Unlocks pwType = Unlocks::ChangeTemplate;
  bool isDelete = false;  // The return to the list is due.
};

}  // namespace tables
