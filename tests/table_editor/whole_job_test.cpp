/*
 * Plays one long session in the editor, from choosing a work folder to deleting a table, and
 * compares the files on disk after the main steps. Templates typed into the form become the store
 * and a C# class, rows typed into the table screen become XML, and the second table links to rows
 * of the first. Each step begins on the screen and with the files that the step before left
 * behind, so the steps cannot be reordered or run alone.
 */
#include "platform/base/files.h"
#include "platform/system/clipboard.h"
#include "tests/dialogs/support/scripted_dialogs.h"
#include "tests/table_editor/designer.h"

namespace tables {
namespace {

const std::string kItemTemplate =
    R"({"tempName":"Item","showName":"\u9053\u5177","isCreatCode":1,"isCreatType":1,)"
    R"("typeName":"kind","typeNum":2,"typeDic":"1=arms,2=food","isCreatChildType":1,)"
    R"("childTypeName":"sub","childTypeNum":"2","childTypeDic":"1=11@blades|12@bows","num":4,)"
    R"("tit0":{"titName":"id","showTitName":"No","type":0,"msg":"\u7F16\u53F7","mrValue":"",)"
    R"("isMust":0,"isMore":0,"isKey":1,"biaoName":""},)"
    R"("tit1":{"titName":"name","showTitName":"","type":1,"msg":"","mrValue":"",)"
    R"("isMust":1,"isMore":0,"isKey":0,"biaoName":""},)"
    R"("tit2":{"titName":"kind","showTitName":"","type":0,"msg":"","mrValue":"1",)"
    R"("isMust":0,"isMore":0,"isKey":0,"biaoName":""},)"
    R"("tit3":{"titName":"sub","showTitName":"","type":0,"msg":"","mrValue":"11",)"
    R"("isMust":0,"isMore":0,"isKey":0,"biaoName":""}})";

class TableEditor : public Designer {
 protected:
  // The dialog's answer has to be set before the click that asks for it. The last click opens the
  // template list, where the next step starts.
  static void ChooseWorkFolder() {
    engine::CreateFolder(test::TempPath("work"));
    ScriptedDialogs::Install().Answer(test::TempPath("work"));
    engine::Scene::LoadNow("EditorMain");
    test::RunFrames();
    Click(*On<EditorMain>().chooseBtn);
    Click(*On<EditorMain>().txtEditorBtn);
  }

  static void TypeCategory(const TypeObjClass& row, const char* code, const char* label) {
    Type(*row.k, code);
    Type(*row.v, label);
  }

  static void DefineCategories(const CreatTemp& form) {
    Click(*form.isCreatType);
    Type(*form.typeName, "kind");
    Type(*form.typeNum, "2");
    Click(*form.typeSetBtn);
    TypeCategory(*form.typeList.at(0), "1", "arms");
    TypeCategory(*form.typeList.at(1), "2", "food");
    Click(*form.typePanelOKBtn);

    Click(*form.isCreatChildType);
    Type(*form.childTypeName, "sub");
    Type(*form.childTypeNum, "2");
    Click(*form.childTypeSetBtn);
    // Both subcategories go under category 1, so food has none; FilterItems relies on that.
    for (const auto& row : form.childTypeList) Type(*row->pk, "1");
    TypeCategory(*form.childTypeList.at(0), "11", "blades");
    TypeCategory(*form.childTypeList.at(1), "12", "bows");
    Click(*form.typePanelOKBtn);
  }

  static void DefineItems() {
    const CreatTemp& form = StartTemplate();
    Type(*form.tempName, "Item");
    Type(*form.showName, "道具");
    Click(*form.isCreatCode);
    DefineCategories(form);
    // The fields are added as name, id, kind, sub. Moving index 1 up gives id, name, kind, sub;
    // moving the first up and the last down must then change nothing.
    AddField({.titName = "name", .type = 1, .isMust = 1});
    AddField({.titName = "id", .showTitName = "No", .isKey = 1, .msg = "编号"});
    AddField({.titName = "kind", .mrValue = "1"});
    AddField({.titName = "sub", .mrValue = "11"});
    Click(*form.titList.at(1)->upBtn);
    Click(*form.titList.at(0)->upBtn);
    Click(*form.titList.at(3)->downBtn);
    ClickAndWait(*form.creatBtn, 3);

    EXPECT_EQ(File("txtTemp.work"), R"({"len":1,"temp0":)" + kItemTemplate + "}");
    EXPECT_EQ(File("code/Item.cs"),
              "namespace HotFix_Tessary.models.vo\n{\n    public class Item\n    {\n"
              "        public int id;//编号\n        public string name;//\n"
              "        public int kind;//\n        public int sub;//\n    }\n}\n");
  }

  static void DefineHeroes() {
    const CreatTemp& form = StartTemplate();
    Type(*form.tempName, "Hero");
    Type(*form.showName, "英雄");
    AddField({.titName = "id", .isMust = 1, .isKey = 1});
    // The second argument picks the linked table by its label, so the item template has to exist
    // already.
    AddField({.titName = "weapon"}, "道具");
    AddField({.titName = "bag", .type = 2, .isMore = 1}, "道具");
    ClickAndWait(*form.creatBtn, 3);
    EXPECT_EQ(Labels(On<TxtMain>().btnObjList), (Texts{"道具", "英雄"}));
    // This template does not ask for a class, so the folder still holds just the one for items.
    EXPECT_EQ(engine::ListFolder(Path("code")), Texts{"Item.cs"});
  }

  // Types into the first fields and leaves the others with their default or copied values; an
  // empty list saves the row as it stands.
  static void FillAndSave(const Texts& values) {
    for (size_t i = 0; i < values.size(); ++i) Type(*Field(i).v, values[i]);
    ClickAndWait(*On<SetXML>().saveBtn);
  }

  static void EnterItems() {
    Click(*On<TxtMain>().btnObjList.at(0));
    const SetXML& table = On<SetXML>();
    Click(*table.addBtn);
    FillAndSave({"10", "长剑"});
    Click(*table.copyBtn);
    FillAndSave({"2", "短弓", "1", "12"});
    Click(*table.copyBtn);
    // Copies the bow under key 1 just to delete it again, so no trace of it may be left in the
    // file.
    FillAndSave({"1"});
    ClickAndWait(*table.deleteItembtn);

    Click(*table.addBtn);
    Click(*Field(1).v);
    // The pasted name holds characters that XML must escape. FillAndSave then types the key alone,
    // which leaves the name and kind as set here.
    engine::Clipboard::SetText("饼 & \"茶\"");
    test::PressKey(engine::Key::V, {.control = true});
    Type(*Field(2).v, "2");
    FillAndSave({"7"});
    // Rows are sorted by key as integers, 2, 7, 10; sorted as text, 10 would come first.
    EXPECT_EQ(File("xml/Item.xml"),
              TableText({R"(id="2" name="短弓" kind="1" sub="12")",
                         R"(id="7" name="饼 &amp; &quot;茶&quot;" kind="2" sub="11")",
                         R"(id="10" name="长剑" kind="1" sub="11")"}));
  }

  static void FilterItems() {
    const SetXML& table = On<SetXML>();
    Choose(*table.typeListObj, "arms");
    EXPECT_EQ(Labels(table.itemObjList), (Texts{"短弓", "长剑"}));
    Choose(*table.childTypeListObj, "blades");
    EXPECT_EQ(Labels(table.itemObjList), Texts{"长剑"});
    // Food has no subcategories, so the second list falls back to all. Row 7 is shown although its
    // default sub, 11, belongs to arms.
    Choose(*table.typeListObj, "food");
    EXPECT_EQ(table.childTypeListObj->items, Texts{"all"});
    EXPECT_EQ(table.itemObjList.size(), 1);
    Choose(*table.typeListObj, "all");
    EXPECT_EQ(table.itemObjList.size(), 3);
    Click(*table.backBtn);
  }

  static void EnterHero() {
    Click(*On<TxtMain>().btnObjList.at(1));
    Click(*On<SetXML>().addBtn);
    const auto& weapon = Field<Tit2ObjClass>(1);
    Choose(*weapon.v, "长剑");
    // The type narrows what the list offers but does not undo the choice: the sword is no longer
    // offered, yet its key 10 is saved.
    Choose(*weapon.v_type, "food");
    EXPECT_EQ(weapon.v->items, (Texts{"", "饼 & \"茶\""}));

    const auto& bag = Field<Tit3ObjClass>(2);
    Choose(*bag.v, "长剑");
    Click(*bag.addBtn);
    // Clearing empties the collected list and not the selection, so the next click adds the sword
    // again. The bow is added twice and both stay: the labels shown are saved as the keys 10_2_2.
    Click(*bag.clearBtn);
    Click(*bag.addBtn);
    Choose(*bag.v, "短弓");
    Click(*bag.addBtn);
    Click(*bag.addBtn);
    EXPECT_EQ(bag.v_txt->text(), "长剑_短弓_短弓");
    FillAndSave({"1"});
    EXPECT_EQ(File("xml/Hero.xml"), TableText({R"(id="1" weapon="10" bag="10_2_2")"}));
  }

  static void ChangeHeroes() {
    Click(*On<SetXML>().changeBtn);
    Unlock(On<SetXML>());
    const CreatTemp& form = On<CreatTemp>();
    Click(*form.titList.at(1)->deleteBtn);
    // Deleting index 1, the weapon, moves the bag into its place, so the same index now means the
    // bag.
    Click(*form.titList.at(1)->changeBtn);
    Type(*form.newPanelShowName, "背包");
    Click(*form.newPanelOKBtn);
    AddField({.titName = "level", .mrValue = "5"});
    ClickAndWait(*form.creatBtn, 3);

    Click(*On<TxtMain>().btnObjList.at(1));
    Click(*On<SetXML>().itemObjList.at(0));
    EXPECT_EQ(Field<Tit3ObjClass>(1).k->text(), "背包");
    // Saving the row untouched writes it by the new field list: weapon is gone, bag keeps its
    // value and level gets its default 5.
    FillAndSave({});
    EXPECT_EQ(File("xml/Hero.xml"), TableText({R"(id="1" bag="10_2_2" level="5")"}));
  }

  static void DeleteHeroes() {
    Click(*On<SetXML>().deleteBtn);
    test::TypeText(kCode);
    ClickAndWait(*On<SetXML>().okBtn);
    EXPECT_EQ(Labels(On<TxtMain>().btnObjList), Texts{"道具"});
    EXPECT_EQ(File("txtTemp.work"), R"({"len":1,"temp0":)" + kItemTemplate + "}");
    // Deleting a table takes its template out of the store but leaves its XML file on disk.
    EXPECT_EQ(engine::ListFolder(Path("xml")), (Texts{"Hero.xml", "Item.xml"}));
  }
};

TEST_F(TableEditor, ADesignerWorksThroughTheWholeJob) {
  ChooseWorkFolder();
  DefineItems();
  DefineHeroes();
  EnterItems();
  FilterItems();
  EnterHero();
  ChangeHeroes();
  DeleteHeroes();
  // Catches an error that was logged in some step without failing an expectation there.
  EXPECT_EQ(test::LoggedErrors(), Texts{});
}

}  // namespace
}  // namespace tables
