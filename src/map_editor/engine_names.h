// The platform's classes that the editor's headers name, declared once and usable unqualified.
#pragma once

#include "platform/scene/scene_object.h"

namespace engine {
// These declarations are enough for headers that use the classes through pointers, references and
// handles. A source file that calls their members must include the class's own header. The using
// list below needs each name declared before it, so names absent here, such as Vec2, have to come
// from scene_object.h.
class AlphaTween;
class Camera;
class GridLayout;
class Image;
class Label;
class Panel;
class PositionTween;
class ScrollBar;
class ScrollView;
class Skeleton;
class Sprite;
class Template;
class TextInput;
class Texture2D;
class TextureWidget;
class Toggle;
class Widget;
class WidgetRoot;
}  // namespace engine

namespace Map {
using engine::AlphaTween, engine::Camera, engine::Color, engine::FrameTask, engine::GridLayout,
    engine::Handle, engine::Image, engine::Label, engine::Panel, engine::PositionTween,
    engine::SceneComponent, engine::SceneObject, engine::ScrollBar, engine::ScrollView,
    engine::Skeleton, engine::Sprite, engine::Template, engine::TextInput, engine::Texture2D,
    engine::TextureWidget, engine::Toggle, engine::Transform, engine::Vec2, engine::Vec3,
    engine::Widget, engine::WidgetRoot;
}  // namespace Map
