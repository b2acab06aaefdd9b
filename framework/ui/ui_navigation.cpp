/*
 * Keeps a stack of screens whose last live entry is the one on show; opening pushes onto it and
 * going back pops.
 */
#include "framework/ui/ui_navigation.h"

namespace framework {

void UINavigation::Open(UIElement& element) {
  // Opening the current element again adds no second entry, so one Back still leaves it.
  if (UIElement* current = Current(); current != &element) {
    if (current) current->HideUiElement();
    _history.emplace_back(element);
  }
  element.ShowUiElement();
}

bool UINavigation::Back() {
  UIElement* leaving = Current();
  if (!leaving) return false;
  leaving->HideUiElement();
  _history.pop_back();
  if (UIElement* previous = Current()) previous->ShowUiElement();
  return true;
}

// Trims destroyed entries from the end only; one deeper down stays until it surfaces.
UIElement* UINavigation::Current() {
  while (!_history.empty() && !_history.back()) _history.pop_back();
  return _history.empty() ? nullptr : _history.back().Get();
}

}  // namespace framework
