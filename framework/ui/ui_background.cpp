/*
 * Builds the veils that lie under panels and keeps the idle ones in a queue. Take hands out the
 * front one and Return hides a veil and puts it at the back.
 */
#include "framework/ui/ui_background.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_element.h"
#include "framework/ui/ui_presets.h"

namespace framework {

// Needs `bgImg` to be set by then.
void UIBackground::OnCreate() { _defaultColor = bgImg->color; }

void UIBackground::SetInfo(int sortingOrder, Color color) {
  canvas->SetSortingOrder(sortingOrder);
  bgImg->color = color;
}

TemplateOf<UIBackground> BackgroundTemplate(Color color) {
  return {"Background", [color](SceneObject& root) {
            auto& background = root.Add<UIBackground>();
            background.canvas = root.Add<Canvas>();
            background.bgImg = root.Add<Image>();
            background.bgImg->color = color;
            background.uiElement = root.Add<UIElement>();
            // Both animations are needed, as UIElement's Show and Hide only warn and return
            // without one.
            background.uiElement->inAnimations = UIPresets::Get(AnimationType::In, "Fade");
            background.uiElement->outAnimations = UIPresets::Get(AnimationType::Out, "Fade");
          }};
}

BackgroundQueue::BackgroundQueue(TemplateOf<UIBackground> source, SceneObject& parent, int copyCount)
    : _source(std::move(source)), _parent(parent) {
  // Counts from 0 up to and including `copyCount`, so 2 makes three backgrounds.
  for (int i = 0; i <= copyCount; ++i) Grow();
}

UIBackground* BackgroundQueue::Take() {
  // Ensures that there is a front entry to take.
  if (_idle.empty()) Grow();
  const Ref<UIBackground> oldest = _idle.front();
  _idle.pop_front();
  return oldest.Get();
}

void BackgroundQueue::Return(UIBackground& background, bool instantAction) {
  background.uiElement->Hide(instantAction);
  // Queued while its fade may still be running; taking from the front picks the one returned
  // longest ago.
  _idle.emplace_back(background);
}

void BackgroundQueue::Grow() { Return(_source.Instantiate({_parent.Get()}), true); }

}  // namespace framework
