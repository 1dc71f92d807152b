// A fixture that uses the config-table editor as a designer does: with the pointer and the keys.
#pragma once

#include "platform/scene/scene.h"
#include "tests/support/drawing/drawing_test.h"
#include "tools/table_editor/creat_temp.h"
#include "tools/table_editor/editor_main.h"
#include "tools/table_editor/set_xml.h"
#include "tools/table_editor/txt_main.h"

namespace tables {

using Texts = std::vector<std::string>;

class Designer : public test::DrawingTest {
 protected:
  static constexpr const char* kCode = "482";

  Designer();

  // Throws when another screen is showing.
  template <class Screen>
  static Screen& On() {
    return *engine::Scene::FindComponents<Screen>().at(0);
  }

  // Files of the work folder.
  static std::string Path(const std::string& name) { return test::TempPath("work/" + name); }
  static std::string File(const std::string& name);
  static void WriteStore(const std::vector<XMLTempVO>& templates);
  static std::string TableText(const Texts& items);
  static void WriteTable(const std::string& tempName, const Texts& items);

  static void Click(const SceneObject& control);
  static void Click(const engine::SceneComponent& control) { Click(control.object()); }
  // Replaces the input's text.
  static void Type(const engine::TextInput& input, const std::string& text);
  // The `nth` item of that text.
  static void Choose(const engine::PopupList& list, const std::string& item, int nth = 0);
  static void Unlock(const AccessCodeScreen& screen);
  // Clicks a button that writes, and waits until the screen is uncovered or replaced.
  static void ClickAndWait(const SceneObject& button, double seconds = 1);

  static TxtMain& OpenList();
  static SetXML& OpenTable(size_t index);
  static CreatTemp& StartTemplate();
  static void AddField(const TitleVO& field, const std::string& linkedShowName = "");

  // The error that the screen shows; empty when there is none.
  static std::string Notice();
  static Texts Labels(const std::vector<Handle<BtnClass>>& buttons);
  template <class Kind = Tit1ObjClass>
  static Kind& Field(size_t index) {
    return dynamic_cast<Kind&>(*On<SetXML>().titObjList.at(index));
  }
};

}  // namespace tables
