/*
 * Checks the screen that edits one table's rows, from choosing and filtering to saving and
 * deleting, with files that other programs change or damage in between. Most tests write a store
 * and tables, open the first template, act as a designer and then compare the notice, the fields
 * and the exact text on disk. References to the open screen are kept across saves and file
 * changes, but each new opening needs a new one. LongTable adds a list that scrolls, where a test
 * sees the rows in view and not the whole table.
 */
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/system/window.h"
#include "tests/table_editor/designer.h"

namespace tables {
namespace {

using test::Contains;

// The key has the default type, which takes integers; type 1 takes text. Tests copy this template
// and append fields, so index 0 stays the key and index 1 the name.
const XMLTempVO kItem{
    .tempName = "Item",
    .titleList = {{.titName = "id", .isKey = 1}, {.titName = "name", .type = 1, .isMust = 1}}};
// Links to Item rows by their keys: "one" holds a single key, "many" several joined by
// underscores, such as 3_1_3. There is no key field here, so rows need no unique value.
const XMLTempVO kHero{
    .tempName = "Hero",
    .titleList = {{.titName = "one", .biaoName = "Item"},
                  {.titName = "many", .type = 2, .biaoName = "Item", .isMore = 1}}};

class TableScreen : public Designer {
 protected:
  static const SetXML& OpenItems(const Texts& items) {
    WriteStore({kItem});
    WriteTable("Item", items);
    return OpenTable(0);
  }

  // Saves the one hero without touching it, and returns the file.
  static std::string Resave(const std::string& hero) {
    // The store and the linked table must be on disk before the call. The screen is opened anew
    // each time, so it reads them as they are now.
    WriteTable("Hero", {hero});
    const SetXML& table = OpenTable(0);
    Click(*table.itemObjList.at(0));
    ClickAndWait(*table.saveBtn);
    return File("xml/Hero.xml");
  }
};

// A list far longer than its view: row n is named "n", and every third row is food.
class LongTable : public TableScreen {
 protected:
  // Row 3 becomes id="3" name="3" kind="2". Key, name and position are equal at the start, so a
  // label in view tells which row it belongs to. The kind column is the one the filter uses, with
  // typeDic giving the text for each stored value.
  static const SetXML& OpenLongTable(int rowCount) {
    XMLTempVO items = kItem;
    items.isCreatType = 1;
    items.typeName = "kind";
    items.typeDic = {{"1", "arms"}, {"2", "food"}};
    items.titleList.push_back({.titName = "kind"});
    WriteStore({items});
    Texts rows;
    for (int i = 0; i < rowCount; ++i)
      rows.push_back(fmt::format(R"(id="{}" name="{}" kind="{}")", i, i, i % 3 == 0 ? 2 : 1));
    WriteTable("Item", rows);
    return OpenTable(0);
  }

  static const engine::Panel& ListView() {
    return On<SetXML>()
        .object()
        .Require("content/rows/list/view")
        .RequireComponent<engine::Panel>();
  }

  // The buttons that can be seen, in the order of the list, which is top first.
  static std::vector<const BtnClass*> InView() {
    // A button counts when it is active and at least partly inside the view. The activity check
    // matters because a button that is not in use may still have a position there.
    const engine::Rect view = ListView().screenRect();
    std::vector<const BtnClass*> shown;
    for (const Handle<BtnClass>& btn : On<SetXML>().itemObjList) {
      const engine::Rect area = btn->ban->screenRect();
      if (btn->object().activeInScene() && area.max().y > view.y && area.y < view.max().y)
        shown.push_back(btn.get());
    }
    return shown;
  }

  static Texts LabelsInView() {
    Texts labels;
    for (const BtnClass* btn : InView()) labels.push_back(btn->label->text());
    return labels;
  }

  // The labels of the chosen-looking buttons in view.
  static Texts MarkedInView() {
    Texts marked;
    // A chosen button is drawn with another alpha than 1, so this finds marks without asking the
    // screen which row it holds as chosen.
    for (const BtnClass* btn : InView())
      if (btn->ban->alpha() != 1) marked.push_back(btn->label->text());
    return marked;
  }

  // The wheel acts on what is under the pointer, so that goes to the middle of the list first.
  // Negative notches move towards the later rows.
  static void Scroll(float notches) {
    const engine::Rect view = ListView().screenRect();
    test::MovePointer({view.x + view.width / 2, view.y + view.height / 2});
    test::TurnWheel(notches);
    test::RunFrames();
  }

  // The names of rows first, first + step, ... while they are below `end`.
  static Texts Names(int first, int end, int step = 1) {
    Texts names;
    for (int i = first; i < end; i += step) names.push_back(std::to_string(i));
    return names;
  }
};

TEST_F(LongTable, TheRowsInViewFollowTheScrollAndKeepTheChoiceMarked) {
  const SetXML& table = OpenLongTable(3000);
  const Texts top = LabelsInView();
  ASSERT_GE(top.size(), 10);
  EXPECT_EQ(top, Names(0, std::ssize(top)));
  Click(*InView().at(2));
  EXPECT_EQ(MarkedInView(), Texts{"2"});

  Scroll(-40);
  const Texts below = LabelsInView();
  ASSERT_EQ(below.size(), top.size());
  // How far a notch scrolls is left open, so the first label in view is read back and the rest
  // must follow it without gaps. Being greater than the size of the first view, it also shows that
  // the two views share no row.
  const int first = std::stoi(below.front());
  EXPECT_GT(first, std::ssize(top));
  EXPECT_EQ(below, Names(first, first + std::ssize(below)));
  // Row 2 is out of view now, and no button may carry its mark over to another row.
  EXPECT_EQ(MarkedInView(), Texts{});

  Click(*InView().at(5));
  EXPECT_EQ(MarkedInView(), Texts{std::to_string(first + 5)});
  // The position in the table, not among the buttons in view; both numbers are equal here because
  // the rows are named after their positions.
  EXPECT_EQ(table.chooseId, first + 5);
  EXPECT_EQ(Field(1).v->value(), std::to_string(first + 5));

  Scroll(40);
  EXPECT_EQ(LabelsInView(), top);
  EXPECT_EQ(MarkedInView(), Texts{}) << "the earlier choice is not marked again";

  Scroll(-40);
  EXPECT_EQ(LabelsInView(), below);
  EXPECT_EQ(MarkedInView(), Texts{std::to_string(first + 5)});

  // A new key moves the row to the end of the table, and the list follows it there.
  Type(*Field(0).v, "5000");
  ClickAndWait(*table.saveBtn);
  // The keys ran from 0 to 2999, so 5000 sorts last and the row gets the last position. Its name
  // did not change, which is why the label is still the old number.
  EXPECT_EQ(table.chooseId, 2999);
  EXPECT_EQ(LabelsInView().back(), std::to_string(first + 5));
  EXPECT_EQ(MarkedInView(), Texts{std::to_string(first + 5)});
}

TEST_F(LongTable, AFilterShowsItsRowsFromTheTopOfTheList) {
  const SetXML& table = OpenLongTable(3000);
  Scroll(-40);
  Click(*InView().at(1));
  const std::string chosen = table.itemDicList.at(table.chooseId).ValueOr("name");

  Choose(*table.typeListObj, "food");
  const Texts food = LabelsInView();
  ASSERT_GE(food.size(), 10);
  // Ten rows in view would have to be 0, 3, 6 and so on up to 27, since the end of 30 is left out.
  EXPECT_EQ(food, Names(0, 3 * std::ssize(food), 3));

  Choose(*table.typeListObj, "arms");
  Texts arms;
  // Builds 1, 2, 4, 5, 7 and so on, as many as are in view, because the gaps at multiples of 3
  // rule out a fixed step.
  for (int i = 1; std::ssize(arms) < std::ssize(LabelsInView()); ++i)
    if (i % 3 != 0) arms.push_back(std::to_string(i));
  EXPECT_EQ(LabelsInView(), arms);

  Choose(*table.typeListObj, "all");
  EXPECT_EQ(LabelsInView(), Names(0, std::ssize(LabelsInView())));
  // Returns to where the row was chosen. Whether it was food or arms, one of the two filters hid
  // it, so its choice must be gone even with every row listed again.
  Scroll(-40);
  EXPECT_THAT(MarkedInView(), testing::IsEmpty()) << chosen << " was hidden by a filter";
}

// Rows 0, 3, 6 and 9 are food. 删除此行 must never act on a row that the list does not show.
TEST_F(LongTable, TheChosenRowIsAlwaysOneThatTheListShows) {
  const SetXML& table = OpenLongTable(10);
  // Names the chosen row and checks that the screen agrees with itself. With no row chosen there
  // are no fields, the delete button is disabled and the copy button hidden; otherwise the one
  // mark in view belongs to the row in the fields.
  const auto chosen = [&]() -> std::string {
    const bool ready = table.deleteItembtn->RequireComponent<engine::Button>().interactable();
    if (table.chooseId == SetXML::kNoRow || !ready) {
      EXPECT_TRUE(table.titObjList.empty() && !ready && !table.copyBtn->activeItself());
      return "none";
    }
    EXPECT_EQ(MarkedInView(), Texts{Field(1).v->value()});
    return table.itemDicList.at(table.chooseId).ValueOr("name");
  };
  Choose(*table.typeListObj, "food");
  // The filter leaves 0, 3, 6 and 9, so this is row 3. Row 4 follows it in the table but is arms,
  // so the choice must pass on to 6.
  Click(*InView().at(1));
  ClickAndWait(*table.deleteItembtn);
  EXPECT_EQ(chosen(), "6") << "the next food, not the arms that follow the deleted row";
  // Now 0, 6 and 9 are listed, and this is row 9, the last food.
  Click(*InView().at(2));
  ClickAndWait(*table.deleteItembtn);
  EXPECT_EQ(chosen(), "none") << "no food follows the last one";

  // Row 6, of the remaining 0 and 6.
  Click(*InView().at(1));
  Choose(*table.typeListObj, "arms");
  EXPECT_EQ(chosen(), "none") << "the filter hides the chosen row";
  Click(*InView().at(0));
  Choose(*table.typeListObj, "all");
  EXPECT_EQ(chosen(), "1") << "the filter still shows it";

  Choose(*table.typeListObj, "food");
  Click(*InView().at(0));
  Type(*Field(2).v, "1");
  // A plain click, so that the choice can be checked before the wait is over; the two calls after
  // the check finish what ClickAndWait would do.
  Click(*table.saveBtn);
  EXPECT_EQ(chosen(), "none") << "the saved row is arms now, already while the screen is covered";
  test::Skip(1);
  test::RunFrames(2);
  EXPECT_EQ(chosen(), "none");
  EXPECT_EQ(LabelsInView(), (Texts{"6"}));

  // Adds keys 101 and 102 under the food filter. The first is arms, so its row is saved but not
  // listed or chosen; the second is food and stays chosen.
  for (const char* kind : {"1", "2"}) {
    Click(*table.addBtn);
    Type(*Field(0).v, std::string("10") + kind);
    Type(*Field(1).v, std::string("new ") + kind);
    Type(*Field(2).v, kind);
    ClickAndWait(*table.saveBtn);
    EXPECT_EQ(chosen(), kind == std::string("2") ? "new 2" : "none")
        << "a new row of kind " << kind;
  }
  EXPECT_EQ(LabelsInView(), (Texts{"6", "new 2"}));
}

TEST_F(LongTable, AFilterThatWouldHideAnEditedRowAsksFirst) {
  const SetXML& table = OpenLongTable(10);
  Choose(*table.typeListObj, "food");
  // Row 3. The filter for all rows keeps it listed and so changes at once, while the one for arms
  // would hide it together with the typed name.
  Click(*InView().at(1));
  Type(*Field(1).v, "edited");
  Choose(*table.typeListObj, "all");
  EXPECT_EQ(table.questionPanel->alpha(), 0) << "the row stays in sight";
  Choose(*table.typeListObj, "arms");
  EXPECT_EQ(table.questionPanel->alpha(), 1);
  Click(*table.keepBtn);
  // Keeping the edit also undoes the selection in the filter's list, which would otherwise show a
  // filter that is not in force.
  EXPECT_EQ(table.typeListObj->value(), "all");
  EXPECT_EQ(Field(1).v->value(), "edited");

  Choose(*table.typeListObj, "arms");
  Click(*table.discardBtn);
  EXPECT_EQ(table.typeListObj->value(), "arms");
  EXPECT_EQ(LabelsInView(), (Texts{"1", "2", "4", "5", "7", "8"}));
  EXPECT_TRUE(table.titObjList.empty());
}

TEST_F(LongTable, AFilterShowsTheRowsThatAreOnDiskNow) {
  const SetXML& table = OpenLongTable(10);
  // Replaces all ten rows behind the open screen, which notices it at the next action.
  WriteTable("Item", {R"(id="20" name="20" kind="2")", R"(id="21" name="21" kind="1")"});
  // The choice was made for rows that are gone, so it does not apply yet.
  Choose(*table.typeListObj, "food");
  EXPECT_EQ(Notice(), "文件已在别处被修改，已重新读取，这次操作没有执行：" + Path("xml/Item.xml"));
  EXPECT_EQ(LabelsInView(), (Texts{"20", "21"}));
  EXPECT_EQ(table.countTxt->text(), "2 行");
  EXPECT_EQ(table.typeListObj->value(), "all");

  // The same choice again, now made with the new rows in sight, goes through. The count then gives
  // the listed rows before the total.
  Choose(*table.typeListObj, "food");
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(LabelsInView(), Texts{"20"});
  EXPECT_EQ(table.countTxt->text(), "1 / 2 行");
}

TEST_F(TableScreen, NoSaveGivesARowTheKeyOfAnother) {
  // Rows 1 and 3 share a key, which is reported but does not stop the table from opening. Row
  // numbers in notices count from 1, positions in the lists from 0.
  const Texts stored = {R"(id="1" name="a")", R"(id="2" name="b")", R"(id="1" name="c")"};
  const SetXML& table = OpenItems(stored);
  EXPECT_TRUE(Contains(Notice(), "主键“id”有重复的值：“1”（第 1、3 行）")) << "and it opens";
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"a", "b", "c"}));
  const std::string bytes = File("xml/Item.xml");

  Click(*table.addBtn);
  Type(*Field(0).v, "2");
  Type(*Field(1).v, "new");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "主键“id”的值“2”已被第 2 行“b”使用"));

  // The new row has typed text, so leaving it raises the question, and discarding it lets the
  // click go through.
  Click(*table.itemObjList.at(1));
  Click(*table.discardBtn);
  Click(*table.copyBtn);
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "已被第 2 行“b”使用")) << "a copy with the key unchanged";
  Click(*table.itemObjList.at(1));
  Type(*Field(0).v, "1");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "已被第 1 行“a”使用"));
  // Three saves were refused: a new row, an untouched copy and a changed key. None of them may
  // have altered a byte.
  EXPECT_EQ(File("xml/Item.xml"), bytes);

  // A row that shares its key already can still be edited, and so mended.
  Click(*table.itemObjList.at(2));
  Click(*table.discardBtn);
  Type(*Field(1).v, "c edited");
  // The first save leaves the shared key 1 as it was and is accepted, unlike a save that would
  // create a new clash. The second gives the row a key of its own.
  ClickAndWait(*table.saveBtn);
  Type(*Field(0).v, "3");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"),
            TableText({R"(id="1" name="a")", R"(id="2" name="b")", R"(id="3" name="c edited")"}));
  EXPECT_EQ(Notice(), "");
}

TEST_F(TableScreen, AnIntFieldTakesOnlyIntegers) {
  XMLTempVO items = kItem;
  items.titleList.push_back({.titName = "hp"});
  WriteStore({items});
  const SetXML& table = OpenTable(0);
  Click(*table.addBtn);
  Type(*Field(0).v, "1");
  // Letters, an exponent and a number of twenty digits: the last looks like an integer but fits in
  // none of 64 bits or less.
  for (const char* value : {"abc", "1e99", "99999999999999999999"}) {
    Type(*Field(2).v, value);
    Click(*table.saveBtn);
    EXPECT_TRUE(Contains(Notice(), std::string("字段“hp”"))) << value;
  }
  EXPECT_FALSE(engine::FileExists(Path("xml/Item.xml")));
  // One above the greatest 32-bit integer, 2147483647; the smallest, -2147483648, is accepted
  // below. The other field is emptied first so that the key alone is at fault, and an empty
  // integer field may be saved.
  Type(*Field(0).v, "2147483648");
  Type(*Field(2).v, "");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "主键“id”的值“2147483648”超出了整数的范围"));
  Type(*Field(0).v, "-2147483648");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"), TableText({R"(id="-2147483648" name="" hp="")"}));
}

TEST_F(TableScreen, TypedWorkIsDroppedOnlyWhenTheDesignerSaysSo) {
  const SetXML& table = OpenItems({R"(id="1" name="a")", R"(id="2" name="b")"});
  const auto asked = [&](const std::string& step) {
    return table.questionPanel->alpha() == 1 &&
           table.questionTxt->text() == "有未保存的修改，" + step + "会丢弃它们。";
  };
  // Moves between rows, a new row and a copy, all without typing, so none of them may ask.
  Click(*table.itemObjList.at(0));
  Click(*table.itemObjList.at(1));
  Click(*table.addBtn);
  Click(*table.itemObjList.at(0));
  Click(*table.copyBtn);
  EXPECT_EQ(table.questionPanel->alpha(), 0) << "nothing was typed";
  Click(*table.itemObjList.at(1));
  EXPECT_EQ(table.questionPanel->alpha(), 0);

  Type(*Field(1).v, "edited");
  // Each way to leave the row has its own words in the question. Keeping the edit after each one
  // leaves the same typed text for the next button.
  for (const auto& [button, step] :
       {std::pair(&table.itemObjList.at(0)->object(), "选择另一行"),
        std::pair(&table.itemObjList.at(1)->object(), "重新显示这一行"),
        std::pair(table.addBtn.get(), "添加一行"), std::pair(table.copyBtn.get(), "复制此行"),
        std::pair(table.backBtn.get(), "返回"), std::pair(table.changeBtn.get(), "修改模板"),
        std::pair(table.closeBtn.get(), "退出")}) {
    Click(*button);
    EXPECT_TRUE(asked(step)) << step << ": " << table.questionTxt->text();
    Click(*table.keepBtn);
    EXPECT_EQ(table.questionPanel->alpha(), 0);
    EXPECT_EQ(Field(1).v->value(), "edited") << step;
  }
  bool keepOpen = false;
  // Stands for closing the window itself. The handler sets the flag through the reference to hold
  // the window open while the question is shown.
  engine::Window::onClose.Emit(keepOpen);
  EXPECT_TRUE(keepOpen && asked("退出"));
  Click(*table.keepBtn);
  EXPECT_FALSE(engine::Application::quitRequested());

  // The copy starts from the row as it is stored.
  Click(*table.copyBtn);
  Click(*table.discardBtn);
  EXPECT_TRUE(table.isNew);
  EXPECT_EQ(Field(1).v->value(), "b");

  Type(*Field(0).v, "3");
  Click(*table.backBtn);
  EXPECT_TRUE(asked("返回")) << "a new row typed but not saved";
  Click(*table.keepBtn);
  ClickAndWait(*table.saveBtn);
  Click(*table.itemObjList.at(0));
  EXPECT_EQ(table.questionPanel->alpha(), 0) << "what was typed is saved";
  Type(*Field(1).v, "edited");
  Click(*table.backBtn);
  Click(*table.discardBtn);
  // On throws unless the list of tables is showing, so this proves that discarding carried out the
  // step back.
  EXPECT_NO_THROW(On<TxtMain>());
}

TEST_F(TableScreen, ASavedRowStaysChosenWhereTheSortPutsIt) {
  // The rows open in file order. Saving sorts them: -1 comes first, the two rows with key 5 keep
  // their order, and "x", which is no integer, goes last.
  const SetXML& table = OpenItems({R"(id="x" name="odd")", R"(id="5" name="a")",
                                   R"(id="5" name="b&#10;b")", R"(id="9" name="c")"});
  EXPECT_FALSE(table.saveBtn->activeItself() || table.copyBtn->activeItself());
  Click(*table.itemObjList.at(3));
  Type(*Field(0).v, "-1");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"c", "a", "b\nb", "odd"}));
  EXPECT_EQ(table.itemObjList.at(0)->ban->alpha(), 0.5F);
  // The save button goes away once the row is saved and comes back with the next edit, without the
  // row being chosen again.
  EXPECT_FALSE(table.saveBtn->activeItself());

  Type(*Field(1).v, "edited again");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(Labels(table.itemObjList).at(0), "edited again");
}

TEST_F(TableScreen, AfterADeletionTheFieldsShowTheNextRowOrNone) {
  const SetXML& table = OpenItems({R"(id="1" name="a")", R"(id="2" name="b&#9;&#10;")"});
  Click(*table.itemObjList.at(0));
  ClickAndWait(*table.deleteItembtn);
  // Saves the row that took the deleted one's place, untouched. Its tab and line break must come
  // out as character references again, since a parser turns plain ones in an attribute into
  // spaces.
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"), TableText({R"(id="2" name="b&#9;&#10;")"}));

  Click(*table.copyBtn);
  // A copy that is not saved has no row in the table, so the click must not delete the one it was
  // copied from.
  Click(*table.deleteItembtn);
  EXPECT_EQ(table.itemDicList.size(), 1);

  Click(*table.itemObjList.at(0));
  ClickAndWait(*table.deleteItembtn);
  // Deleting the last row leaves a table without rows, not a missing file.
  EXPECT_EQ(File("xml/Item.xml"), TableText({}));
  EXPECT_TRUE(table.titObjList.empty());
  EXPECT_FALSE(table.saveBtn->activeItself() || table.copyBtn->activeItself());
}

TEST_F(TableScreen, ARefusedOrFailedSaveKeepsTheTypedRowAndTheScreenFree) {
  WriteStore({kItem});
  const SetXML& table = OpenTable(0);
  Click(*table.addBtn);
  Type(*Field(0).v, "1.5");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "1.5"));

  Type(*Field(0).v, "1");
  // XML 1.0 cannot hold this control character, not even as a reference, so the save must be
  // refused and name the field.
  Field(1).v->SetValue("bell \a");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "name"));
  EXPECT_FALSE(engine::FileExists(Path("xml/Item.xml")));

  Type(*Field(1).v, "a");
  // A folder in the file's place passes the checks of the row but makes the write itself fail.
  // Once it is removed, the same row saves without being typed again.
  engine::CreateFolder(Path("xml/Item.xml"));
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "Item.xml"));

  engine::RemovePath(Path("xml/Item.xml"));
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"), TableText({R"(id="1" name="a")"}));
}

TEST_F(TableScreen, ADamagedOrMeanwhileChangedTableIsNeverWrittenOver) {
  const Texts damaged = {R"(id="1")", R"(id="2" name="a<b")"};
  Click(*OpenItems(damaged).addBtn);
  EXPECT_TRUE(Contains(Notice(), Path("xml/Item.xml") + "：第 4 行第 21 列"));
  // Called directly, past the buttons, the write has to refuse a damaged table as well.
  EXPECT_THROW(On<SetXML>().creatXML(), engine::Error);
  EXPECT_EQ(File("xml/Item.xml"), TableText(damaged));

  const SetXML& table = OpenItems({R"(id="1")"});
  Click(*table.itemObjList.at(0));
  WriteTable("Item", {R"(id="1")", R"(id="2" name="a colleague's")"});
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "Item.xml"));
  EXPECT_TRUE(Contains(File("xml/Item.xml"), "a colleague's"));
}

TEST_F(TableScreen, AFileChangedByAnotherProgramIsReadAgainAtTheNextAction) {
  const SetXML& table = OpenItems({R"(id="1" name="a<b")"});
  const Texts mended = {R"(id="1" name="a")", R"(id="2" name="b")"};
  WriteTable("Item", mended);
  Click(*table.addBtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取，这次操作没有执行：" + Path("xml/Item.xml")));
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"a", "b"}));
  EXPECT_EQ(table.countTxt->text(), "2 行");
  EXPECT_TRUE(table.titObjList.empty()) << "the click was meant for the damaged table";

  WriteTable("Item", mended);  // Written again as it was.
  // The same content counts as no change, so this click is carried out and shows no notice.
  Click(*table.itemObjList.at(1));
  EXPECT_EQ(Notice(), "");
  EXPECT_EQ(Field(1).v->value(), "b");

  // An attribute given twice is not well-formed XML. The rows shown so far must go, as they no
  // longer match a file that can be read.
  const Texts damaged = {R"(id="1" name="a")", R"(id="2" name="b" name="c")"};
  WriteTable("Item", damaged);
  Click(*table.itemObjList.at(0));
  EXPECT_TRUE(Contains(Notice(), "修好之前不会被覆盖：" + Path("xml/Item.xml") + "：第 4 行"));
  EXPECT_EQ(table.countTxt->text(), "无法读取");
  EXPECT_TRUE(table.itemObjList.empty() && table.titObjList.empty());
  Click(*table.addBtn);
  EXPECT_NE(Notice(), "");
  EXPECT_EQ(File("xml/Item.xml"), TableText(damaged));
}

TEST_F(TableScreen, ASaveNeverWritesOverAChangeItHasNotShown) {
  const SetXML& table = OpenItems({R"(id="1" name="a")", R"(id="2" name="b")"});
  Click(*table.addBtn);
  Type(*Field(0).v, "5");
  Type(*Field(1).v, "mine");
  const Texts theirs = {R"(id="1" name="a")", R"(id="3" name="theirs")"};
  WriteTable("Item", theirs);
  // The refused save shows the other program's rows and keeps the typed one. The second save then
  // adds it to them, in key order: 1, 3, 5.
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取"));
  EXPECT_EQ(File("xml/Item.xml"), TableText(theirs));
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"a", "theirs"}));
  EXPECT_EQ(Field(1).v->value(), "mine") << "what was typed is kept";
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"),
            TableText({R"(id="1" name="a")", R"(id="3" name="theirs")", R"(id="5" name="mine")"}));

  // The chosen row is still there, as it was: it stays chosen with what was typed in it.
  Click(*table.itemObjList.at(0));
  Type(*Field(1).v, "edited");
  WriteTable("Item", {R"(id="1" name="a")"});
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取"));
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"), TableText({R"(id="1" name="edited")"}));

  // Another row stands where it was: the chosen one stays chosen where it is now, and the click
  // that was meant for the table as it was deletes nothing.
  const Texts inserted = {R"(id="0" name="first")", R"(id="1" name="edited")"};
  WriteTable("Item", inserted);
  // The chosen row moved from position 0 to 1. Going by position would delete "first", so the row
  // is found again by its content.
  Click(*table.deleteItembtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取"));
  EXPECT_EQ(table.chooseId, 1);
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"first", "edited"}));
  EXPECT_EQ(File("xml/Item.xml"), TableText(inserted));

  // The chosen row itself has been changed: nothing is chosen, and nothing is deleted.
  const Texts changed = {R"(id="0" name="first")", R"(id="1" name="theirs")"};
  WriteTable("Item", changed);
  Click(*table.deleteItembtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取"));
  // The row with that key now holds a name the designer has not seen, so it does not count as the
  // chosen one.
  EXPECT_EQ(table.chooseId, SetXML::kNoRow);
  EXPECT_EQ(File("xml/Item.xml"), TableText(changed));
}

TEST_F(TableScreen, TypingSurvivesARowInsertedBeforeTheChosenOne) {
  const SetXML& table = OpenItems({R"(id="1" name="a")", R"(id="2" name="b")"});
  Click(*table.itemObjList.at(1));
  Type(*Field(1).v, "mine");
  WriteTable("Item", {R"(id="0" name="theirs")", R"(id="1" name="a")", R"(id="2" name="b")"});
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "已重新读取，这次操作没有执行"));
  // The typed text has to move with its row from position 1 to 2; left at 1, the next save would
  // rename "a".
  EXPECT_EQ(table.chooseId, 2);
  EXPECT_EQ(Field(1).v->value(), "mine");
  EXPECT_EQ(table.itemObjList.at(2)->ban->alpha(), 0.5F);
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"),
            TableText({R"(id="0" name="theirs")", R"(id="1" name="a")", R"(id="2" name="mine")"}));
}

TEST_F(TableScreen, ATableThatASaveWouldSpoilIsNamedInChinese) {
  const std::pair<const char*, std::string> cases[] = {
      {"<xml>\nitem id=\"3\"/>\n</xml>\n", "第 2 行：行与行之间有多余的文字：item id=\"3\"/>"},
      {"<xml>\n<item id=\"3\"/>\n<![CDATA[x]]>\n</xml>\n", "第 3 行：CDATA 段在保存时会丢失"},
      {"<xml>\n<item id=\"3\">3</item>\n</xml>\n", "第 2 行：一行只能有属性，不能有文字或子元素"},
      {"<xml>\n<!-- 旧的行 -->\n<item id=\"3\"/>\n</xml>\n", "第 2 行：注释在保存时会丢失"},
  };
  for (const auto& [text, reason] : cases) {
    WriteStore({kItem});
    test::WriteTempFile("work/xml/Item.xml", text);
    OpenTable(0);
    EXPECT_EQ(Notice(),
              "文件读取失败，修好之前不会被覆盖：" + Path("xml/Item.xml") + "：" + reason);
  }
}

TEST_F(TableScreen, AnOldStoreWithBadNamesLoadsButSpoilsNoFile) {
  const std::string outside = TableText({R"(id="1" name="secret")"});
  test::WriteTempFile("Outside.xml", outside);
  // From work/xml, two steps up lead to the file placed above. The name is tried both as a table
  // of its own and as the target of a link.
  WriteStore(
      {{.tempName = "../../Outside", .titleList = kItem.titleList},
       {.tempName = "Blank",
        .titleList = {{.titName = "a b"}, {.titName = "out", .biaoName = "../../Outside"}}}});
  Click(*OpenTable(0).addBtn);
  EXPECT_TRUE(Contains(Notice(), "../../Outside"));
  EXPECT_TRUE(On<SetXML>().itemDicList.empty());
  EXPECT_THROW(On<SetXML>().creatXML(), engine::Error);
  EXPECT_EQ(engine::ReadText(test::TempPath("Outside.xml")), outside);

  Click(*OpenTable(1).addBtn);
  // Just the entry for no link: the row outside the work folder is not offered. The save is then
  // refused because "a b" cannot be an attribute name.
  EXPECT_EQ(Field<Tit2ObjClass>(1).v->items, Texts{""});
  Click(*On<SetXML>().saveBtn);
  EXPECT_TRUE(Contains(Notice(), "a b"));
  EXPECT_FALSE(engine::FileExists(Path("xml/Blank.xml")));
}

TEST_F(TableScreen, UntouchedLinksSurviveUnlessTheirRowIsKnownToBeGone) {
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(id="1" name="same")", R"(id="2" name="same")", R"(id="3" name="same")",
                      R"(id="4")"});
  // Order, repeated keys and links to rows that look alike or have no name must come through as
  // they were.
  for (const char* hero : {R"(one="2" many="3_1_3")", R"(one="4" many="4")"})
    EXPECT_EQ(Resave(hero), TableText({hero}));
  const char* dangling = R"(one="8" many="1_8")";
  // Item is readable and has the keys 1 to 4, so 8 is known to be gone: the single link becomes
  // empty and "1_8" becomes "1".
  EXPECT_EQ(Resave(dangling), TableText({R"(one="" many="1")"}));

  WriteStore({kHero});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "without the linked template";
  WriteStore({kHero, kItem});
  // These rows have no id at all, so nothing can be said about which keys exist, and the link to 8
  // is kept.
  WriteTable("Item", {R"(formerKey="8")"});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "after the linked key was renamed";
  WriteTable("Item", {"<"});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "with a damaged linked table";
  engine::RemovePath(Path("xml/Item.xml"));
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "without the linked table";
}

TEST_F(TableScreen, LinkedTablesAreReadAgainWhileTheScreenIsOpen) {
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(id="1" name="item1")", R"(id="20" name="item20")"});
  WriteTable("Hero", {R"(one="20" many="1_20")"});
  const SetXML& table = OpenTable(0);
  Click(*table.itemObjList.at(0));
  EXPECT_EQ(Field<Tit2ObjClass>(0).v->items, (Texts{"", "item1", "item20"}));

  const Texts remaining = {R"(id="1" name="item1")", R"(id="3" name="item3")"};
  WriteTable("Item", remaining);
  const std::string hero = File("xml/Hero.xml");
  // Row 20 was there when the fields were filled and has gone since. The save is refused and the
  // link named, instead of being dropped unseen.
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "字段“one”链接的行“20”已不在表 Item 中"));
  EXPECT_EQ(File("xml/Hero.xml"), hero);
  EXPECT_EQ(Field<Tit2ObjClass>(0).v->items, (Texts{"", "item1", "item3"}))
      << "the picker that is showing offers the rows on disk";
  Choose(*Field<Tit2ObjClass>(0).v, "item3");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "字段“many”链接的行“20”已不在表 Item 中"));
  // The old keys have to be cleared first, as the add button appends the picked row to them. That
  // removes key 1 too, although its row still exists.
  Click(*Field<Tit3ObjClass>(1).clearBtn);
  Choose(*Field<Tit3ObjClass>(1).v, "item3");
  Click(*Field<Tit3ObjClass>(1).addBtn);
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Hero.xml"), TableText({R"(one="3" many="3")"}));

  // Choosing the row again is enough to read the linked table anew.
  WriteTable("Item", {R"(id="3" name="item3")"});
  Click(*table.itemObjList.at(0));
  EXPECT_EQ(Field<Tit2ObjClass>(0).v->items, (Texts{"", "item3"}));
}

TEST_F(TableScreen, APickerTellsApartRowsThatLookAlike) {
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(id="1" name="same")", R"(id="2" name="same")", R"(id="3")"});
  WriteTable("Hero", {R"(one="2")", R"(one="3")"});
  const SetXML& table = OpenTable(0);

  Click(*table.itemObjList.at(0));
  // The entry for no link is 0, so the rows with keys 1 and 2 are at 1 and 2. Looking the row up
  // by its name would give 1.
  EXPECT_EQ(Field<Tit2ObjClass>(0).v->index(), 2);
  for (const int nth : {0, 1}) {
    Choose(*Field<Tit2ObjClass>(0).v, "same", nth);
    EXPECT_EQ(Field<Tit2ObjClass>(0).key, std::to_string(nth + 1));
  }

  Click(*table.itemObjList.at(1));
  // The first entry with an empty text is the one for no link.
  Choose(*Field<Tit2ObjClass>(0).v, "");
  EXPECT_EQ(Field<Tit2ObjClass>(0).key, "") << "the link to a row without a name is removed";
}

}  // namespace
}  // namespace tables
