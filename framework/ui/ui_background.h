#pragma once

#include <deque>

#include "engine/scene/template.h"
#include "framework/core/event_manager.h"
#include "framework/core/extensions/color_extensions.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

namespace framework {

class UIElement;

/// A full-screen veil that dims, and shields from taps, whatever lies under a panel.
class UIBackground : public Component {
 public:
  Ref<UIElement> uiElement;
  Ref<Canvas> canvas;
  Ref<Image> bgImg;

  /// Also brings back its own colour.
  void SetInfo(int sortingOrder) { SetInfo(sortingOrder, _defaultColor); }
  void SetInfo(int sortingOrder, Color color);

 private:
  void OnCreate() override;

  Color _defaultColor;
};

/// A background of one colour that fades in and out.
TemplateOf<UIBackground> BackgroundTemplate(Color color = ColorUtils::UIBg);

struct UIBackgroundShowEvent : GameEvent {
  Ref<UIElement> uiElement;
  bool instantAction = false;
};

struct UIBackgroundHideEvent : GameEvent {
  Ref<UIElement> uiElement;
  bool instantAction = false;
};

/// The idle backgrounds of one manager, first in first out. It grows on demand.
class BackgroundQueue {
 public:
  /// Starts with the scene's own background and `copyCount` more, all hidden.
  BackgroundQueue(TemplateOf<UIBackground> source, SceneObject& parent, int copyCount);

  UIBackground* Take();
  void Return(UIBackground& background, bool instantAction);

 private:
  void Grow();

  TemplateOf<UIBackground> _source;
  Ref<SceneObject> _parent;
  std::deque<Ref<UIBackground>> _idle;
};

}  // namespace framework
