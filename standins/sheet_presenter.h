#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "standins/standin_settings.h"

namespace standins {

/// Builds a layout of `assets/ui/layouts/standins/` as a root object that outlives scenes.
SceneObject& BuildOverlay(const std::string& layout, std::string objectName);

/// A screen that a provider lays over the whole game.
struct Sheet {
  struct Outcome {
    std::string button;
    float secondsShown = 0;
  };

  std::string layout;
  std::string objectName;
  /// Each of these closes it.
  std::vector<std::string> buttons;
  bool pausesGame = true;

  std::function<void(SceneObject& root)> onOpen;
  /// Time stands still while the window is out of focus.
  std::function<void(SceneObject& root, float secondsShown)> onFrame;
  /// After the application has resumed.
  std::function<void(const Outcome&)> onClosed;
};

/// Shows sheets one at a time, in the order in which they were asked for.
class SheetPresenter : public Tracked {
 public:
  SheetPresenter();

  /// It opens in the next frame at the earliest.
  void Present(Sheet sheet) { _queue.push_back(std::move(sheet)); }
  /// The root of the sheet on screen, or null.
  SceneObject* Current() const { return _root.Get(); }

 private:
  void Update();
  void Open();
  void Close();

  std::deque<Sheet> _queue;
  std::optional<Sheet> _sheet;
  Ref<SceneObject> _root;
  Sheet::Outcome _outcome;
};

}  // namespace standins
