#pragma once

#include <vector>

#include "framework/ui/ui_element.h"

namespace framework {

/// The way that the user has come through some screens, so that a back button can retrace it.
class UINavigation {
 public:
  /// Hides the current element and shows this one.
  void Open(UIElement& element);
  /// Hides the current element and shows the one before it, if any. False when none was open.
  bool Back();
  /// Forgets the way, and leaves the screen as it is.
  void Clear() { _history.clear(); }

  /// Null when none is open. Destroyed elements are passed over.
  UIElement* Current();

 private:
  std::vector<Ref<UIElement>> _history;
};

}  // namespace framework
