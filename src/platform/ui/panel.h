// A group of widgets that is drawn, clipped, faded and moved as one.
#pragma once

#include <functional>
#include <string>

#include "platform/base/signal.h"
#include "platform/ui/widget.h"

namespace engine {

struct DrawItem;

// Draws the widgets on and below its object, and then the panels below it by their depth; those
// with a negative depth come first. `alpha` fades all of them, and at 0 they take no input. With
// `blocksInput` the panel's rectangle stops the pointer for whatever lies behind it.
class Panel : public Widget {
  ENGINE_CLASS(Panel, Widget)

 public:
  Panel();
  ~Panel() override;

  // Whether what lies outside rect() is cut off.
  bool clip = false;
  // For ordering against other renderers. Unless set, those of the panel above.
  std::optional<std::string> sortingLayer;
  std::optional<int> sortingOrder;

  // Makes this panel, a child of the root, draw in front of the screen that `origin` is part of.
  void RaiseAbove(const SceneObject& origin);

  // How far rect() is shifted from where the size and the pivot put it.
  Vec2 clipOffset() const { return clipOffset_; }
  void SetClipOffset(Vec2 offset);
  // Sets the clip offset and moves the object the other way, so that the rectangle stays where it
  // is on the screen and the content slides through it.
  void ScrollTo(Vec2 offset);
  // After each change of the clip offset or the size.
  Signal<> onViewChange;

  Rect rect() const override;
  // Around the panel's widgets, in its own space; nothing when it has none.
  std::optional<Rect> ContentBounds();
  // How often panels have built their meshes since the process started.
  static std::int64_t rebuildCount();

 protected:
  // How a panel appears to a camera.
  struct View {
    Affine toPixels;
    // In pixels.
    Rect clip;
    float alpha = 1;

    bool operator==(const View&) const = default;
  };
  // What a panel takes over from the one above it when it is drawn.
  struct DrawContext {
    std::vector<DrawItem>& items;
    // From the pixels of the target.
    const Mat4& toWorld;
    int sortingLayer = 0;
    int sortingOrder = 0;
  };

  void OnCreate() override;
  void OnDestroy() override;
  void OnResized() override { onViewChange.Emit(); }
  void Repaint() override {}

  // These two take the view of the panel's own space, before its clip and alpha are applied.
  void Draw(View view, DrawContext context);
  // The frontmost widget at `pixel` that `accept` agrees to.
  Widget* Pick(View view, Vec2 pixel, const std::function<bool(Widget&)>& accept);

  // Tells the panels that `object`, and with it all below, has another place.
  static void NoteMovedBelow(const SceneObject& object);
  // Whether the panel is drawn as a part of the one above it.
  virtual bool nests() const { return true; }

 private:
  friend class Widget;
  struct Content;

  // Makes `widget` a member of the panel that is now nearest above it, if it is enabled.
  static void Enrol(Widget& widget, const Panel* passedOver = nullptr);
  static void Withdraw(Widget& widget);
  static void NoteMoved(Widget& widget);
  void NoteRepaint();
  static bool IsBehind(const Widget* a, const Widget* b);

  // Brings the index up to date with the widgets that have moved.
  void Settle();
  View SeenThrough(const View& above) const;
  // Applies the clip and the alpha. Returns whether anything is left to see.
  bool Narrow(View& view) const;
  // The panels directly below, back to front.
  const std::vector<Panel*>& SortedPanels();
  // The members that reach into `pixels`, back to front.
  std::vector<Widget*> MembersIn(const View& view, const Rect& pixels);
  void Rebuild(const View& view);
  void DrawMembers(const View& view, const DrawContext& context);

  Vec2 clipOffset_{0};
  std::unique_ptr<Content> content_;
};

}  // namespace engine
