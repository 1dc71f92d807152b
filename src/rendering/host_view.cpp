/*
 * Answers the passes' static queries from the one registered host, or with fixed defaults.
 */
#include "rendering/host_view.h"

using namespace engine;

namespace {

const HostView* current = nullptr;

}  // namespace

Vec2 HostView::PlayerOnScreen() { return current ? current->playerPosition() : Vec2(0.5F); }

Vec2 HostView::UiScale() { return current ? current->uiRootScale() : Vec2(1); }

HostView::~HostView() {
  // A host that another has replaced must leave its successor registered.
  if (current == this) current = nullptr;
}

void HostView::ServeRenderPasses() { current = this; }
