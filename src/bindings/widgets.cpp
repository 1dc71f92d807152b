// What the widget kit draws: widgets, panels, roots, their layouts and their tweens.
#include "platform/gfx/material.h"
#include "platform/gfx/texture.h"
#include "platform/pipeline/camera.h"
#include "platform/script/binding.h"
#include "platform/ui/label.h"
#include "platform/ui/layouts.h"
#include "platform/ui/mesh_effect.h"
#include "platform/ui/sprite.h"
#include "platform/ui/texture_widget.h"
#include "platform/ui/widget_root.h"
#include "platform/ui/widget_tween.h"

using namespace engine;

SCRIPT_BINDINGS(Widgets) {
  api.Namespace("Tessary.Engine");

  api.Record<Anchor>("Anchor")
      .Field("left", &Anchor::left)
      .Field("right", &Anchor::right)
      .Field("top", &Anchor::top)
      .Field("bottom", &Anchor::bottom)
      .Field("fill", &Anchor::fill)
      .Field("x", &Anchor::x)
      .Field("y", &Anchor::y);

  api.Class<Widget, SceneComponent>("Widget")
      .Property("size", &Widget::size, &Widget::SetSize)
      .Property("width", &Widget::width)
      .Property("height", &Widget::height)
      .Property("pivot", &Widget::pivot, &Widget::SetPivot)
      .Property("anchor", &Widget::anchor, &Widget::SetAnchor)
      .Property("depth", &Widget::depth, &Widget::SetDepth)
      .Property("color", &Widget::color, &Widget::SetColor)
      .Property("alpha", &Widget::alpha, &Widget::SetAlpha)
      .Property("material", &Widget::material, &Widget::SetMaterial)
      .Field("blocksInput", &Widget::blocksInput)
      .Property("rect", &Widget::rect)
      .Property("screenRect", &Widget::screenRect)
      .Property("panel", &Widget::panel)
      .Method("ScreenToLocal(pixel)", &Widget::ScreenToLocal)
      .Method("LocalToScreen(point)", &Widget::LocalToScreen);

  api.Class<Panel, Widget>("Panel")
      .Field("clip", &Panel::clip)
      .Field("sortingLayer", &Panel::sortingLayer)
      .Field("sortingOrder", &Panel::sortingOrder)
      .Property("clipOffset", &Panel::clipOffset, &Panel::SetClipOffset)
      .Method("ScrollTo(offset)", &Panel::ScrollTo);

  api.Enum<Scaling>("Scaling");
  api.Class<WidgetRoot, Panel>("WidgetRoot")
      .Static("Above(target)", WidgetRoot::Above)
      .Field("scaling", &WidgetRoot::scaling)
      .Field("designSize", &WidgetRoot::designSize)
      .ReadOnlyField("camera", &WidgetRoot::camera)
      .Property("heightInUnits", &WidgetRoot::heightInUnits)
      .Property("unitsPerPixel", &WidgetRoot::unitsPerPixel);
  api.Class<Canvas, WidgetRoot>("Canvas");

  api.Class<Atlas, Asset>("Atlas").Method("PixelRect(sprite)", &Atlas::PixelRect);
  api.Class<Sprite, Widget>("Sprite")
      .Property("atlas", &Sprite::atlas, &Sprite::SetAtlas)
      .Property("spriteName", &Sprite::spriteName, &Sprite::SetSpriteName)
      .Property("fillAmount", &Sprite::fillAmount, &Sprite::SetFillAmount);

  api.Class<TextureWidget, Widget>("TextureWidget")
      .Property("texture", &TextureWidget::texture, &TextureWidget::SetTexture)
      .Property("uvRect", &TextureWidget::uvRect, &TextureWidget::SetUvRect);

  api.Enum<TextAlign>("TextAlign");
  api.Enum<VerticalAlign>("VerticalAlign");
  api.Enum<Overflow>("Overflow");
  api.Class<Label, Widget>("Label")
      .Property("text", &Label::text, &Label::SetText)
      .Property("fontSize", &Label::fontSize, &Label::SetFontSize)
      .Property("bold", &Label::bold, &Label::SetBold)
      .Property("lineSpacing", &Label::lineSpacing, &Label::SetLineSpacing)
      .Property("align", &Label::align, &Label::SetAlign)
      .Property("verticalAlign", &Label::verticalAlign, &Label::SetVerticalAlign)
      .Property("overflow", &Label::overflow, &Label::SetOverflow)
      .Property("markUp", &Label::markUp, &Label::SetMarkUp)
      .Property("outline", &Label::outline, &Label::SetOutline)
      .Property("textSize", &Label::textSize);

  api.Class<MeshEffect, SceneComponent>("MeshEffect").Method("Refresh", &MeshEffect::Refresh);
}

SCRIPT_BINDINGS(WidgetLayouts) {
  api.Namespace("Tessary.Engine");

  api.Class<ChildLayout, SceneComponent>("ChildLayout")
      .Field("columns", &ChildLayout::columns)
      .Method("LayOut", &ChildLayout::LayOut);
  api.Class<GridLayout, ChildLayout>("GridLayout").Field("cellSize", &GridLayout::cellSize);
  api.Class<TableLayout, ChildLayout>("TableLayout").Field("padding", &TableLayout::padding);
}

SCRIPT_BINDINGS(WidgetTweens) {
  api.Namespace("Tessary.Engine");

  api.Class<WidgetTween, SceneComponent>("WidgetTween")
      .Field("duration", &WidgetTween::duration)
      .Field("delay", &WidgetTween::delay)
      .Field("ease", &WidgetTween::ease)
      .Field("onFinished", &WidgetTween::onFinished)
      .Via("WidgetEvent")
      .Property("playing", &WidgetTween::playing)
      .Method("Rewind", &WidgetTween::Rewind)
      .Method("Play", &WidgetTween::Play)
      .Method("Stop", &WidgetTween::Stop);

  api.Class<PositionTween, WidgetTween>("PositionTween")
      .Static("Begin(target, duration, to)", PositionTween::Begin)
      .Field("from", &PositionTween::from)
      .Field("to", &PositionTween::to);

  api.Class<AlphaTween, WidgetTween>("AlphaTween")
      .Static("Begin(target, duration, to, delay = 0)", AlphaTween::Begin)
      .Field("from", &AlphaTween::from)
      .Field("to", &AlphaTween::to);
}
