// The real editor scene in a headless window, worked with pointer and key events.
#pragma once

#include <string>

#include "map_editor/view/map_editor_view.h"
#include "tests/dialogs/support/scripted_dialogs.h"
#include "tests/support/drawing/drawing_test.h"

namespace Map {

class EditorTest : public test::DrawingTest {
 protected:
  EditorTest();

  static MapDataManager& map() { return MapDataManager::Instance(); }
  static GridData& Cell(int x, int y) { return map().GridDataDictionary.At({x, y}); }

  // Paths name active objects, and may begin anywhere in the scene.
  static SceneObject& Find(const std::string& path);
  static bool IsShown(const std::string& path);
  static void Click(const std::string& path);
  static void Click(const SceneObject& object);
  static void Fill(const std::string& path, const std::string& text);
  static void Fill(const SceneObject& input, const std::string& text);
  static std::string ValueOf(const std::string& path);
  // Empty when no toast shows.
  static std::string ToastText();
  // Empty when no question is asked.
  static std::string QuestionText();
  static void Answer(bool sure);

  // The rows of the current tool's list.
  static SceneObject& Rows() { return Find("rows"); }
  static void PickRow(int index) { Click(Rows().child(index).child(0)); }
  static std::vector<std::string> RowTexts();
  // The rows that are switched on.
  static std::vector<int> MarkedRows();

  Vec2 ScreenPoint(CellKey cell) const;
  void ClickCell(CellKey cell) const { test::Click(ScreenPoint(cell)); }

  // A plain blue picture; returns its path.
  static std::string WritePicture(const std::string& name, int width, int height);
  // A map over the sample template, with cells of 60 x 30 unless `header` says otherwise.
  static std::string MapText(const std::vector<std::string>& cells = {},
                             const MapHeader& header = {0, 1, 60, 30, 600, 300});
  // A new map over the picture, through the create pop-up.
  void CreateOver(const std::string& picture);
  // Puts the region tables, a JSON object, into a map's text.
  static std::string WithRegions(std::string mapText, const std::string& regions);
  // Writes the map file into the temporary folder and opens it through the dialog.
  void Open(const std::string& text, const std::string& name = "elsewhere/7.json");
  static void SaveAs(const std::string& level);
  // Captures, and reads the snapshot's file.
  static Image Capture();

  ScriptedDialogs& dialogs = ScriptedDialogs::Install();
  Handle<MapEditorView> view;
};

}  // namespace Map
