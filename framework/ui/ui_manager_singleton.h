#pragma once

#include <optional>

#include "engine/core/log.h"
#include "framework/core/singleton.h"
#include "framework/ui/ui_background.h"
#include "framework/ui/ui_manager.h"

namespace framework {

/// The base of a scene's panel registry, which lends backgrounds to the panels below it.
template <class T>
class UIManagerSingleton : public Singleton<T>, public IUiManager {
 public:
  bool isUseBackground = true;
  /// Such as `BackgroundTemplate()`.
  TemplateOf<UIBackground> background;

  void InitBackgroundQueue(int initCount) override {
    if (!isUseBackground) return;
    if (!background) return Log::Error("No background attached");
    _backgroundQueue.emplace(background, this->Object(), initCount);
  }

  UIBackground* GetBackgroundPanel() override {
    return _backgroundQueue ? _backgroundQueue->Take() : nullptr;
  }

  void HideBackgroundPanel(UIBackground& bg, bool instantAction) override {
    if (_backgroundQueue) _backgroundQueue->Return(bg, instantAction);
  }

 protected:
  /// A subclass that overrides this calls it.
  void Init() override { InitBackgroundQueue(1); }

 private:
  std::optional<BackgroundQueue> _backgroundQueue;
};

}  // namespace framework
