// The components on the row templates of the editor's lists. Each only names its row's widgets.
#pragma once

#include "platform/ui/sprite.h"
#include "platform/ui/text_input.h"
#include "tools/table_editor/editor_screen.h"

namespace tables {

// The button of a template, or of a table's row.
class BtnClass : public engine::SceneComponent {
  ENGINE_CLASS(BtnClass, engine::SceneComponent)

 public:
  Handle<Label> label;
  Handle<engine::Sprite> ban;  // Lies over the accent colour, which shows when this fades.
  int id = 0;                  // The row's index in the table.
};

// A field in the template editor.
class TitObjClass : public engine::SceneComponent {
  ENGINE_CLASS(TitObjClass, engine::SceneComponent)

 public:
  Handle<Label> titName, titShowName, titMsg;
  Handle<SceneObject> deleteBtn, changeBtn, upBtn, downBtn;
};

// A category: its code and its label.
class TypeObjClass : public engine::SceneComponent {
  ENGINE_CLASS(TypeObjClass, engine::SceneComponent)

 public:
  Handle<engine::TextInput> k, v;
};

// A sub-category, which also has its parent's code.
class ChildTypeObjClass : public TypeObjClass {
  ENGINE_CLASS(ChildTypeObjClass, TypeObjClass)

 public:
  Handle<engine::TextInput> pk;
};

}  // namespace tables
