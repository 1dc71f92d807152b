/*
 * Drives the start screen, the template list, the table screen and the template form through
 * clicks, keys and frames, then checks what they show and what the store file holds. Most tests
 * first write a store, open a screen, act on its controls and read the notice, the panel alphas or
 * the file. The screens share statics such as WORKURL and TEMPJSONLIST, and a click may change the
 * scene, so the order of the steps within a test matters.
 */
#include "platform/base/application.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/system/preferences.h"
#include "platform/system/window.h"
#include "tests/dialogs/support/scripted_dialogs.h"
#include "tests/table_editor/designer.h"

namespace tables {
namespace {

using engine::Application;
using test::Contains;

class TemplateScreens : public Designer {
 protected:
  // Loads the scene again even if it is already open, so that each call shows what a new start
  // screen makes of the current platform, statics and preferences.
  static EditorMain& OpenStart() {
    engine::Scene::LoadNow("EditorMain");
    test::RunFrames();
    return On<EditorMain>();
  }
};

TEST_F(TemplateScreens, TheWorkFolderHasADefaultAndIsRememberedOnceChosen) {
  ScriptedDialogs& dialogs = ScriptedDialogs::Install();
  EXPECT_EQ(OpenStart().urlTxt->text(), Application::persistentFolder + "/work");
  Application::platform = engine::PlatformKind::Windows;
  const EditorMain& start = OpenStart();
  // An empty answer keeps the Windows default in the text and writes no preference, so a default
  // is not later taken for a choice.
  dialogs.Answer("");
  Click(*start.chooseBtn);
  EXPECT_EQ(start.urlTxt->text(), "C:\\work");
  EXPECT_FALSE(engine::Preferences::Get("work_url"));

  dialogs.Answer(Path("策划"));
  Click(*start.chooseBtn);
  // With the static emptied, the reopened screen cannot take the folder from it and has to read
  // what was stored.
  EditorMain::WORKURL.clear();
  EXPECT_EQ(OpenStart().urlTxt->text(), Path("策划"));
  Click(*On<EditorMain>().closeBtn);
  EXPECT_TRUE(Application::quitRequested());
}

TEST_F(TemplateScreens, NineButtonsMakeARowAndAWrongCodeOpensNothing) {
  // Ten templates are one more than a row holds: index 8 ends the first row at x 560, and index 9
  // starts the next at x -560, 40 lower.
  WriteStore(std::vector<XMLTempVO>(10));
  const TxtMain& list = OpenList();
  EXPECT_EQ(list.btnObjList.at(8)->transform().localPosition(), engine::Vec3(560, 260, 0));
  EXPECT_EQ(list.btnObjList.at(9)->transform().localPosition(), engine::Vec3(-560, 220, 0));

  Click(*list.creatBtn);
  // One extra character makes the code wrong. Enter then leaves the panel open with the typed text
  // in it, and closing the panel is what empties the input.
  test::TypeText(std::string(kCode) + "0");
  test::PressKey(engine::Key::Enter);
  ASSERT_EQ(engine::Scene::name(), "TxtMain");
  EXPECT_EQ(list.passWordPanel->alpha(), 1);
  EXPECT_EQ(list.inputTxt->value().size(), 4);
  Click(*list.closePWBtn);
  EXPECT_EQ(list.inputTxt->value(), "");
}

TEST_F(TemplateScreens, ADamagedStoreShowsWhatItCanAndIsNeverWrittenOver) {
  WriteStore({{.tempName = "A", .showName = "a"}, {.tempName = "B", .typeNum = 7}});
  // Turns the 7 of the second template into a text. The first template holds no 7, so it stays
  // readable and is still listed.
  const std::string damaged = engine::ReplaceAll(File("txtTemp.work"), ":7", ":\"7\"");
  test::WriteTempFile("work/txtTemp.work", damaged);

  const TxtMain& list = OpenList();
  EXPECT_EQ(Labels(list.btnObjList), Texts{"a"});
  EXPECT_TRUE(Contains(Notice(), Path("txtTemp.work") + "：temp1：typeNum"));
  Click(*list.creatBtn);
  EXPECT_EQ(list.passWordPanel->alpha(), 0);
  Click(*OpenTable(0).deleteBtn);
  EXPECT_TRUE(Contains(Notice(), "temp1：typeNum"));

  // Loading the form directly goes round the list, whose create button no longer opens the code
  // panel. The save itself must therefore refuse too, or it would replace the damaged file with
  // the templates that could be read.
  engine::Scene::LoadNow("CreatTemp");
  test::RunFrames();
  Type(*On<CreatTemp>().tempName, "New");
  Click(*On<CreatTemp>().creatBtn);
  EXPECT_TRUE(Contains(Notice(), "temp1：typeNum"));
  EXPECT_EQ(File("txtTemp.work"), damaged);
}

TEST_F(TemplateScreens, ARefusedTemplateChangesNothingAndCanBeCorrected) {
  WriteStore({{.tempName = "Taken"}});
  const std::string before = File("txtTemp.work");
  OpenList();
  const CreatTemp& form = StartTemplate();
  for (const char* name : {"", "Taken", "../Up"}) {
    Type(*form.tempName, name);
    Click(*form.creatBtn);
    EXPECT_TRUE(Contains(Notice(), "表名")) << name;
  }
  Type(*form.tempName, "Fine");
  // The second count is one more than the largest int, 2147483647, so it is a whole number that
  // still has to be refused, with a reason of its own.
  for (const auto& [count, reason] :
       {std::pair("two", "分类数量必须是整数，而不是“two”"),
        std::pair("2147483648", "分类数量的值“2147483648”超出了整数的范围")}) {
    Type(*form.typeNum, count);
    Click(*form.creatBtn);
    EXPECT_TRUE(Contains(Notice(), reason)) << Notice();
  }
  EXPECT_EQ(File("txtTemp.work"), before);

  Type(*form.typeNum, "0");
  Click(*form.creatBtn);
  test::PressKey(engine::Key::Tab);  // The keyboard does not reach under the mask.
  test::PressKey(engine::Key::Enter);
  // The form stays for three seconds after a save: it is still open after 2.5 and gone after 0.5
  // more. Two buttons in the list, Taken and Fine, show that the Enter under the mask saved
  // nothing more.
  test::Skip(2.5);
  ASSERT_EQ(engine::Scene::name(), "CreatTemp");
  test::Skip(0.5);
  test::RunFrames(2);
  EXPECT_EQ(On<TxtMain>().btnObjList.size(), 2);
}

TEST_F(TemplateScreens, RefusedFieldsAndCategoriesLeaveTheirPanelsOpen) {
  OpenList();
  const CreatTemp& form = StartTemplate();
  AddField({.titName = "id"});
  // A repeated name, a name that starts with a digit and a default that is no integer. Each leaves
  // the panel open for a correction, and the record keeps its single field.
  const std::pair<TitleVO, const char*> refused[] = {
      {{.titName = "id"}, "id"},
      {{.titName = "2nd"}, "2nd"},
      {{.titName = "hp", .mrValue = "abc"}, "字段“hp”的默认值必须是整数，而不是“abc”"},
  };
  for (const auto& [field, reason] : refused) {
    AddField(field);
    EXPECT_TRUE(Contains(Notice(), reason));
    EXPECT_EQ(form.newPanel->alpha(), 1);
    Click(*form.newPanelCloseBtn);
  }
  EXPECT_EQ(form.xmlTempVO.titleList.size(), 1);

  Click(*form.isCreatType);
  // This count fits an int, so it passes as a number, yet the panel must stay shut rather than
  // build that many rows.
  Type(*form.typeNum, "2000000000");
  Click(*form.typeSetBtn);
  EXPECT_EQ(form.typePanel->alpha(), 0);
  Type(*form.typeNum, "1");
  Click(*form.typeSetBtn);
  // The stored text uses | between subcategories, so a label holding it could not be read back.
  Type(*form.typeList.at(0)->v, "a|b");
  Click(*form.typePanelOKBtn);
  EXPECT_TRUE(Contains(Notice(), "a|b"));
  EXPECT_EQ(form.typePanel->alpha(), 1);
  EXPECT_TRUE(form.xmlTempVO.typeDic.empty());
}

TEST_F(TemplateScreens, AChangeShowsWhatIsStoredAndKeepsUntouchedLinks) {
  // The counts and the categories disagree on purpose, one link points at its own table and one at
  // a table that does not exist. T and U share a label, so a label alone cannot tell which table a
  // link means.
  WriteStore({{.tempName = "T",
               .showName = "Same",
               .isCreatType = 1,
               .typeNum = 3,
               .typeDic = {{"1", "a"}, {"2", "b"}},
               .isCreatChildType = 1,
               .childTypeNum = "2,1,0,9",
               .childTypeDic = {{"1", {{"11", "x"}}}, {"2", {{"21", "y"}}}},
               .titleList = {{.titName = "self", .biaoName = "T"},
                             {.titName = "lost", .biaoName = "Gone"}}},
              {.tempName = "U", .showName = "Same"}});
  Click(*OpenTable(0).changeBtn);
  Unlock(On<SetXML>());
  const CreatTemp& form = On<CreatTemp>();
  // A copy, not a reference, because the form's record changes below and is compared with this.
  const XMLTempVO stored = form.xmlTempVO;
  for (size_t i = 0; i < 2; ++i) {
    Click(*form.titList.at(i)->changeBtn);
    Click(*form.newPanelOKBtn);
  }
  EXPECT_TRUE(form.xmlTempVO == stored);

  Click(*form.childTypeSetBtn);
  Texts shown;
  for (const auto& row : form.childTypeList)
    shown.push_back(row->pk->value() + row->k->value() + row->v->value());
  // Category 1 has a count of 2 but one stored entry, so a blank row follows 1, 11, x. Category 2
  // has a count of 1 and shows 2, 21, y. The counts 0 and 9 add no rows.
  EXPECT_EQ(shown, (Texts{"111x", "", "221y"}));
  Click(*form.typePanelCloseBtn);

  Type(*form.typeNum, "1");
  Click(*form.typeSetBtn);
  Click(*form.typePanelOKBtn);
  EXPECT_TRUE(form.xmlTempVO.typeDic == (Categories{{"1", "a"}}));
  // An empty choice removes a link, even one whose table is gone; confirming without a choice, as
  // above, keeps it.
  for (size_t i = 0; i < 2; ++i) {
    Click(*form.titList.at(i)->changeBtn);
    Choose(*form.newPanelBiaoName, "");
    Click(*form.newPanelOKBtn);
    EXPECT_EQ(form.xmlTempVO.titleList.at(i).biaoName, "") << i;
  }

  Click(*form.backBtn);
  Click(*form.discardBtn);
  ASSERT_EQ(engine::Scene::name(), "TxtMain");
  EXPECT_TRUE(TxtMain::TEMPJSONLIST.at(0) == stored);
}

TEST_F(TemplateScreens, TypedTemplateWorkIsDroppedOnlyWhenTheDesignerSaysSo) {
  WriteStore({{.tempName = "T", .isCreatCode = 2, .titleList = {{.titName = "id", .isKey = 1}}}});
  const std::string store = File("txtTemp.work");
  const auto asked = [](const CreatTemp& form, const std::string& step) {
    return form.questionPanel->alpha() == 1 &&
           form.questionTxt->text() == "有未保存的修改，" + step + "会丢弃它们。";
  };
  // A flag stored as 2 shows as ticked, which changes nothing.
  Click(*OpenTable(0).changeBtn);
  Unlock(On<SetXML>());
  Click(*On<CreatTemp>().backBtn);
  ASSERT_EQ(engine::Scene::name(), "TxtMain");

  const CreatTemp& form = StartTemplate();
  Type(*form.showName, "新");
  for (const auto& [button, step] :
       {std::pair(form.backBtn.get(), "返回"), std::pair(form.closeBtn.get(), "退出")}) {
    Click(*button);
    EXPECT_TRUE(asked(form, step)) << step;
    Click(*form.keepBtn);
    EXPECT_EQ(form.showName->value(), "新");
  }
  bool keepOpen = false;
  // The handlers get keepOpen by reference, and the form sets it to true to hold the window open
  // while it asks.
  engine::Window::onClose.Emit(keepOpen);
  EXPECT_TRUE(keepOpen && asked(form, "退出"));
  Click(*form.keepBtn);
  EXPECT_FALSE(Application::quitRequested());

  // Typing the old text back leaves without a question, so what counts is a difference in content,
  // not that a key was pressed.
  Type(*form.showName, "");
  Click(*form.backBtn);
  ASSERT_EQ(engine::Scene::name(), "TxtMain") << "typed back as it was";

  using Edit = std::function<void(const CreatTemp&)>;
  // A new field, a count that is not even a number and a ticked box each count as unsaved work.
  // Discarding leaves the form, so each round starts a new one.
  for (const Edit& edit : {Edit([](const CreatTemp&) { AddField({.titName = "id"}); }),
                           Edit([](const CreatTemp& f) { Type(*f.typeNum, "x"); }),
                           Edit([](const CreatTemp& f) { Click(*f.isCreatCode); })}) {
    const CreatTemp& edited = StartTemplate();
    edit(edited);
    Click(*edited.backBtn);
    EXPECT_TRUE(asked(edited, "返回"));
    Click(*edited.discardBtn);
    ASSERT_EQ(engine::Scene::name(), "TxtMain");
  }
  EXPECT_EQ(File("txtTemp.work"), store);

  // A saved template has nothing left to lose.
  const CreatTemp& again = StartTemplate();
  Type(*again.tempName, "New");
  ClickAndWait(*again.creatBtn, 3);
  EXPECT_EQ(engine::Scene::name(), "TxtMain");
}

}  // namespace
}  // namespace tables
