#pragma once

namespace framework {

class UIBackground;

/// What a panel asks, among its parents, for a background.
class IUiManager {
 public:
  virtual ~IUiManager() = default;

  virtual void InitBackgroundQueue(int initCount) = 0;
  /// Null when the manager has no backgrounds.
  virtual UIBackground* GetBackgroundPanel() = 0;
  virtual void HideBackgroundPanel(UIBackground& bg, bool instantAction) = 0;
};

}  // namespace framework
