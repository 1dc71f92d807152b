#include "platform/base/files.h"
#include "tests/table_editor/designer.h"

namespace tables {
namespace {

using test::Contains;

const XMLTempVO kItem{
    .tempName = "Item",
    .titleList = {{.titName = "id", .isKey = 1}, {.titName = "name", .isMust = 1}}};
const XMLTempVO kHero{.tempName = "Hero",
                      .titleList = {{.titName = "one", .biaoName = "Item"},
                                    {.titName = "many", .biaoName = "Item", .isMore = 1}}};

class TableScreen : public Designer {
 protected:
  static const SetXML& OpenItems(const Texts& items) {
    WriteStore({kItem});
    WriteTable("Item", items);
    return OpenTable(0);
  }

  // Saves the one hero without touching it, and returns the file.
  static std::string Resave(const std::string& hero) {
    WriteTable("Hero", {hero});
    const SetXML& table = OpenTable(0);
    Click(*table.itemObjList.at(0));
    ClickAndWait(*table.saveBtn);
    return File("xml/Hero.xml");
  }
};

TEST_F(TableScreen, ASavedRowStaysChosenWhereTheSortPutsIt) {
  const SetXML& table = OpenItems({R"(id="x" name="odd")", R"(id="5" name="a")",
                                   R"(id="5" name="b&#10;b")", R"(id="9" name="c")"});
  EXPECT_FALSE(table.saveBtn->activeItself() || table.copyBtn->activeItself());
  Click(*table.itemObjList.at(3));
  Type(*Field(0).v, "-1");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(Labels(table.itemObjList), (Texts{"c", "a", "b\nb", "odd"}));
  EXPECT_EQ(table.itemObjList.at(0)->ban->alpha(), 0.5F);
  EXPECT_FALSE(table.saveBtn->activeItself());

  Type(*Field(1).v, "edited again");
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(Labels(table.itemObjList).at(0), "edited again");
}

TEST_F(TableScreen, AfterADeletionTheFieldsShowTheNextRowOrNone) {
  const SetXML& table = OpenItems({R"(id="1" name="a")", R"(id="2" name="b&#9;&#10;")"});
  Click(*table.itemObjList.at(0));
  ClickAndWait(*table.deleteItembtn);
  ClickAndWait(*table.saveBtn);
  EXPECT_EQ(File("xml/Item.xml"), TableText({R"(id="2" name="b&#9;&#10;")"}));

  Click(*table.copyBtn);
  Click(*table.deleteItembtn);
  EXPECT_EQ(table.itemDicList.size(), 1);

  Click(*table.itemObjList.at(0));
  ClickAndWait(*table.deleteItembtn);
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
  Field(1).v->SetValue("bell \a");
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "name"));
  EXPECT_FALSE(engine::FileExists(Path("xml/Item.xml")));

  Type(*Field(1).v, "a");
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
  EXPECT_THROW(On<SetXML>().creatXML(), engine::Error);
  EXPECT_EQ(File("xml/Item.xml"), TableText(damaged));

  const SetXML& table = OpenItems({R"(id="1")"});
  Click(*table.itemObjList.at(0));
  WriteTable("Item", {R"(id="1")", R"(id="2" name="a colleague's")"});
  Click(*table.saveBtn);
  EXPECT_TRUE(Contains(Notice(), "Item.xml"));
  EXPECT_TRUE(Contains(File("xml/Item.xml"), "a colleague's"));
}

TEST_F(TableScreen, AnOldStoreWithBadNamesLoadsButSpoilsNoFile) {
  const std::string outside = TableText({R"(id="1" name="secret")"});
  test::WriteTempFile("Outside.xml", outside);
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
  EXPECT_EQ(Field<Tit2ObjClass>(1).v->items, Texts{""});
  Click(*On<SetXML>().saveBtn);
  EXPECT_TRUE(Contains(Notice(), "a b"));
  EXPECT_FALSE(engine::FileExists(Path("xml/Blank.xml")));
}

TEST_F(TableScreen, UntouchedLinksSurviveUnlessTheirRowIsKnownToBeGone) {
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(id="1" name="same")", R"(id="2" name="same")", R"(id="3" name="same")",
                      R"(id="4")"});
  for (const char* hero : {R"(one="2" many="3_1_3")", R"(one="4" many="4")"})
    EXPECT_EQ(Resave(hero), TableText({hero}));
  const char* dangling = R"(one="8" many="1_8")";
  EXPECT_EQ(Resave(dangling), TableText({R"(one="" many="1")"}));

  WriteStore({kHero});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "without the linked template";
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(formerKey="8")"});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "after the linked key was renamed";
  WriteTable("Item", {"<"});
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "with a damaged linked table";
  engine::RemovePath(Path("xml/Item.xml"));
  EXPECT_EQ(Resave(dangling), TableText({dangling})) << "without the linked table";
}

TEST_F(TableScreen, APickerTellsApartRowsThatLookAlike) {
  WriteStore({kHero, kItem});
  WriteTable("Item", {R"(id="1" name="same")", R"(id="2" name="same")", R"(id="3")"});
  WriteTable("Hero", {R"(one="2")", R"(one="3")"});
  const SetXML& table = OpenTable(0);

  Click(*table.itemObjList.at(0));
  EXPECT_EQ(Field<Tit2ObjClass>(0).v->index(), 2);
  for (const int nth : {0, 1}) {
    Choose(*Field<Tit2ObjClass>(0).v, "same", nth);
    EXPECT_EQ(Field<Tit2ObjClass>(0).key, std::to_string(nth + 1));
  }

  Click(*table.itemObjList.at(1));
  Choose(*Field<Tit2ObjClass>(0).v, "");
  EXPECT_EQ(Field<Tit2ObjClass>(0).key, "") << "the link to a row without a name is removed";
}

}  // namespace
}  // namespace tables
