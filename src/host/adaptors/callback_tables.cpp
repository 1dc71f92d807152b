/*
 * Holds two tables of callback shapes and enters a given table into a script domain. A row with
 * one text registers the shape itself, and a row with two registers a convertor from that shape to
 * the named host delegate. The caller chooses the table and the moment; nothing here records which
 * of them has been registered.
 */
#include "host/adaptors/callback_tables.h"

namespace {

// One shape may stand in several rows, plain and with a delegate: "(interpreted, interpreted) ->
// int" is listed alone and again for Comparison<interpreted>. A delegate's row does not imply a
// plain one, as "()" shows, which appears only together with delegates.
constexpr CallbackRegistration kBeforeRedirections[] = {
    {"(SceneComponentAdapter.Adaptor)"},
    {"(int, Vec3)"},
    {"(TimelineDirector)"},
    {"(SceneObject, bool)", "PointerListener.FlagCallback"},
    {"(SceneObject)", "PointerListener.Callback"},
    {"(interpreted, interpreted) -> int"},
    {"(interpreted, interpreted) -> int", "Comparison<interpreted>"},
    {"()", "EventAction"},
    {"(Vec2)", "WidgetInput.MoveCallback"},
    {"(SceneObject, Vec2)", "PointerListener.VectorCallback"},
    {"()", "WidgetEvent"},
    {"(SkeletonTrackEntry)", "Skeleton.EntryCallback"},
    {"(SkeletonTrackEntry, SkeletonEvent)", "Skeleton.EventCallback"},
    {"(KeyValuePair<int, interpreted>) -> bool"},
    {"(KeyValuePair<int, interpreted>) -> interpreted"},
    {"(interpreted) -> bool"},
};

// Shapes from the first table can return here in another role. "(Vec2)" has its delegate there and
// its plain row here, and "(SceneObject, Vec2)" has a different delegate in each table. A search
// for a shape therefore has to cover both tables.
constexpr CallbackRegistration kAfterRedirections[] = {
    {"(interpreted) -> int"},
    {"(Adapt_IMessage.Adaptor) -> int"},
    {"(Adapt_IMessage.Adaptor, Adapt_IMessage.Adaptor) -> int"},
    {"(Adapt_IMessage.Adaptor, Adapt_IMessage.Adaptor) -> int",
     "Comparison<Adapt_IMessage.Adaptor>"},
    {"(char) -> bool"},
    {"(string) -> string"},
    {"(KeyValuePair<object, object>) -> bool"},
    {"(KeyValuePair<string, Adapt_IMessage.Adaptor>) -> bool"},
    {"()", "ScrollView.DragCallback"},
    {"(interpreted) -> string"},
    {"(SceneObject, int, int)", "WrappedList.ItemCallback"},
    {"(KeyValuePair<string, interpreted>) -> bool"},
    {"(string) -> bool"},
    {"(int) -> bool"},
    {"() -> interpreted"},
    {"(SceneObject, int)", "ScrollingList.RefreshCallback"},
    {"(VideoPlayer)", "VideoPlayer.Callback"},
    {"()", "Tween.Callback"},
    {"() -> bool"},
    {"(Adapt_IMessage.Adaptor) -> bool"},
    {"(KeyValuePair<string, int>) -> bool"},
    {"(interpreted) -> bool", "Predicate<interpreted>"},
    {"(int, int) -> int"},
    {"()", "ThreadStart"},
    {"() -> float"},
    {"() -> float", "Tween.FloatGetter"},
    {"(float)", "Tween.FloatSetter"},
    {"(object)", "WaitCallback"},
    {"(SceneObject, Vec2)", "WidgetInput.VectorCallback"},
    {"(SceneObject)", "WidgetInput.Callback"},
    {"()", "PanelSpring.Callback"},
    {"(SceneObject)", "CentreOnChild.Callback"},
    {"(int)", "Tween.IntCallback"},
    {"(int, int) -> int", "Comparison<int>"},
    {"(KeyValuePair<int, int>) -> bool"},
    {"(KeyValuePair<int, int>) -> int"},
    {"(string)"},
    {"(int)"},
    {"(Collision)"},
    {"(Collider)"},
    {"(bool)"},
    {"(float)"},
    {"(SkeletonTrackEntry)"},
    {"(Adapt_IMessage.Adaptor)"},
    {"(VideoPlayer)"},
    {"(Vec2)"},
    {"(SceneObject)"},
    {"(object)"},
    {"(interpreted)"},
    {"(PointerEvent)"},
    {"(List<interpreted>)"},
    {"(Action)"},
    {"(List<Vec2>)"},
    {"(RepeatedField<Adapt_IMessage.Adaptor>)"},
    {"(SkeletonTrackEntry, SkeletonEvent)"},
    {"(SceneObject, Vec2)"},
    {"(byte[], bool)"},
    {"(string, interpreted)"},
    {"(string, int)"},
    {"(int, int)"},
    {"(interpreted, bool)"},
    {"(SceneObject, object)"},
    {"(SceneObject, bool)"},
    {"(SceneObject, int)"},
    {"(Vec2, object)"},
    {"(int, Transform)"},
    {"(Transform, Transform)"},
    {"(Adapt_IMessage.Adaptor, int)"},
    {"(Action, string)"},
    {"(int, string)"},
    {"(string, SceneObject)"},
    {"(SceneObject, int, int)"},
    {"(int, int, int)"},
    {"(List<interpreted>) -> bool"},
    {"(Rect)"},
    {"() -> int"},
    {"() -> int", "Tween.IntGetter"},
    {"(int)", "Tween.IntSetter"},
};

}  // namespace

// The span points into a constant array with static storage, so callers may keep it.
std::span<const CallbackRegistration> CallbacksBeforeRedirections() { return kBeforeRedirections; }

std::span<const CallbackRegistration> CallbacksAfterRedirections() { return kAfterRedirections; }

// Rows are entered from top to bottom, so a table's order is also the order of registration.
void RegisterCallbacks(engine::ScriptDomain& domain, std::span<const CallbackRegistration> table) {
  for (const auto& [shape, hostDelegate] : table) {
    // The missing second text selects the branch: "(int)" alone registers a shape, while "(int)"
    // with "Tween.IntSetter" registers a convertor.
    if (hostDelegate.empty()) {
      domain.RegisterShape(shape);
    } else {
      // The arguments are in the reverse order of the row: delegate first, then shape.
      domain.RegisterConvertor(hostDelegate, shape);
    }
  }
}
