/*
 * Types, pastes and points into a single input field and compares its value, its label and the
 * clipboard. The fixture gives the field the focus before each test, so keys reach it from the
 * first line on. Its counter follows onChange, which tells an edit from a key that had no effect.
 * The value and the shown text are checked apart, since compositions and secrets make them differ.
 */
#include "platform/ui/text_input.h"

#include "platform/base/describe.h"
#include "platform/system/clipboard.h"
#include "platform/ui/mesh_effect.h"
#include "tests/ui/widget_test.h"

namespace test {
namespace {

using namespace engine;

constexpr Modifiers kShift{.shift = true};
constexpr Modifiers kControl{.control = true};

class Typing : public WidgetTest {
 protected:
  void SetUp() override {
    Show(R"({"name": "input", "template": "theme/input"})");
    input = Get<TextInput>("input");
    input->onChange.Connect(*input, [this] { ++changes; });
    Click(On("input"));
  }

  // The pixel just after the caret position `index`.
  Vec2 Before(std::size_t index) {
    // Two pixels to the right of the caret the point lies within the following character but still
    // nearest to this position.
    return input->label->LocalToScreen(input->label->CaretRect(index).center() + Vec2(2, 0));
  }

  Handle<TextInput> input;
  int changes = 0;
};

// Control with Backspace takes the word and the space after it. Backspace at the start changes
// nothing, and Shift with End selects the last space for "!" to replace. That leaves six changes:
// three while typing and erasing, then the inserted character, Delete and "!".
TEST_F(Typing, KeysEditWholeCharacters) {
  TypeText("地图 map_01 号");
  PressKey(Key::Backspace);
  PressKey(Key::Backspace, kControl);
  EXPECT_EQ(input->value(), "地图 ");
  PressKey(Key::Home);
  PressKey(Key::Backspace);
  PressKey(Key::Right);
  TypeText("形");
  PressKey(Key::Delete);
  PressKey(Key::End, kShift);
  TypeText("!");
  EXPECT_EQ(input->value(), "地形!");
  EXPECT_EQ(changes, 6);
}

TEST_F(Typing, ThePointerPlacesTheCaretAndSelects) {
  input->SetValue("one two three");
  // The wait keeps the fixture's click from counting together with the two that follow, which are
  // meant as a double click on "two".
  RunFor(1);
  Click(Before(5));
  Click(Before(5));
  TypeText("2");
  EXPECT_EQ(input->value(), "one 2 three");
  // Positions 1 to 7 of "one 2 three" enclose "ne 2 t", so "o" and "hree" remain.
  Drag(Before(1), Before(7));
  PressKey(Key::X, kControl);
  EXPECT_EQ(input->value(), "ohree");
  EXPECT_EQ(Clipboard::text(), "ne 2 t");

  // A click outside the field takes the focus away.
  Click(At(0, 100));
  TypeText("lost");
  EXPECT_EQ(input->value(), "ohree");
}

// A limit of 0 means none, and the limit counts characters, not bytes. Line ends become "\n",
// while the control character and the last line break are dropped.
TEST_F(Typing, PastingPassesTheFilterAndTheLengthLimit) {
  struct Case {
    InputFilter accepts;
    int maxLength;
    const char *pasted, *kept;
  };
  const Case cases[] = {{InputFilter::Anything, 0, "a\tb\r\nc\x01\r\n", "a\tb\nc"},
                        {InputFilter::Anything, 2, "一二三", "一二"},
                        {InputFilter::Integer, 0, "-1-2x3", "-123"},
                        {InputFilter::Digits, 0, "-45", "45"},
                        {InputFilter::Digits, 0, "none", "45"}};
  // The last case needs the value of the one before it: nothing of "none" passes the filter, so
  // the selected "45" stays.
  for (const Case& c : cases) {
    input->accepts = c.accepts;
    input->maxLength = c.maxLength;
    Clipboard::SetText(c.pasted);
    PressKey(Key::A, kControl);
    PressKey(Key::V, kControl);
    EXPECT_EQ(input->value(), c.kept);
  }
}

// Backspace belongs to the composition while one is open, so the "a" survives. Only the typed "a"
// and the committed text count as changes.
TEST_F(Typing, ACompositionShowsWithoutChangingTheValueUntilItIsCommitted) {
  TypeText("a");
  ComposeText("ni hao");
  PressKey(Key::Backspace);
  EXPECT_EQ(input->label->layout().text(), U"ani hao");
  EXPECT_EQ(input->value(), "a");
  TypeText("你好");
  EXPECT_EQ(input->label->layout().text(), U"a你好");
  EXPECT_EQ(changes, 2);
}

TEST_F(Typing, ASecretIsNeitherShownNorCopied) {
  input->secret = true;
  Clipboard::SetText("before");
  TypeText("123");
  PressKey(Key::A, kControl);
  PressKey(Key::C, kControl);
  EXPECT_EQ(input->label->layout().text(), U"•••");
  EXPECT_EQ(Clipboard::text(), "before");
}

// The handler sets a value while the field is still reporting a change, and the caret must end up
// after the "0" for "05" to result. Emptying the label directly also counts: the next key starts
// from nothing, not from "05".
TEST_F(Typing, CodeMayChangeTheValueOrTheLabelAtAnyTime) {
  input->onChange.Connect(*input, [this] {
    if (input->value().empty()) input->SetValue("0");
  });
  TypeText("7");
  PressKey(Key::Backspace);
  TypeText("5");
  EXPECT_EQ(input->value(), "05");

  input->label->SetText("");
  EXPECT_TRUE(input->placeholder->enabled());
  TypeText("x");
  EXPECT_EQ(input->value(), "x");
  EXPECT_FALSE(input->placeholder->enabled());
}

// The caret after the eighteenth character sits on the right edge, so the beginning is pushed out
// to the left, where the pixels must stay black.
TEST_F(Typing, LongTextScrollsToTheCaretAndStaysInsideTheField) {
  TypeText("一二三四五六七八九");
  TypeText("一二三四五六七八九");
  EXPECT_NEAR(input->label->CaretRect(18).max().x, input->label->rect().max().x, 0.01);
  for (int x = -130; x < -101; ++x) EXPECT_THAT(ColorAt(x, 0), IsColor(kBlack));
  PressKey(Key::Home);
  EXPECT_NEAR(input->label->CaretRect(0).x, input->label->rect().x, 0.01);
}

// Counts what its widget builds.
class VertexCounter : public MeshEffect {
  ENGINE_CLASS(VertexCounter, MeshEffect)

 public:
  std::size_t count = 0;
  // Keeps the size of the latest build, not a sum.
  void Modify(std::span<Vertex> vertices) override { count = vertices.size(); }
};
ENGINE_DESCRIBE(VertexCounter) {}

TEST_F(Typing, OfAHugeBrokenPasteOnlyWhatShowsIsBuilt) {
  const auto& built = input->label->object().AddComponent<VertexCounter>();
  for (const bool multiline : {false, true}) {
    input->multiline = multiline;
    Clipboard::SetText(std::string(20000, 'w'));
    // These are two bytes of a character that needs three, which the field turns into U+FFFD. Even
    // one vertex for each of the 20000 pasted letters would exceed the upper bound.
    input->SetValue("\xE5\x9C");
    PressKey(Key::V, kControl);
    EXPECT_THAT(input->value(), testing::StartsWith("\uFFFD"));
    EXPECT_THAT(built.count, testing::AllOf(testing::Gt(20U), testing::Lt(1000U)));
  }
}

// The field already has the focus from the fixture, so switching it off must also take that away.
TEST_F(Typing, AnInputThatIsSwitchedOffDoesNotTakeTheFocus) {
  input->SetInteractable(false);
  input->Focus();
  TypeText("lost");
  input->SetInteractable(true);
  input->object().SetActive(false);
  input->Focus();
  TypeText("lost");
  EXPECT_EQ(input->value(), "");
}

// After the line break the caret stands behind the one character of the second line, and Up keeps
// that column, so the bar lands behind the first character above.
TEST_F(Typing, EnterSubmitsOneLineAndBreaksSeveral) {
  int submits = 0;
  input->onSubmit.Connect(*input, [&] { ++submits; });
  TypeText("一二");
  PressKey(Key::Enter);
  input->multiline = true;
  PressKey(Key::Enter);
  TypeText("三");
  PressKey(Key::Up);
  TypeText("|");
  EXPECT_EQ(input->value(), "一|二\n三");
  EXPECT_EQ(submits, 1);
}

}  // namespace
}  // namespace test
