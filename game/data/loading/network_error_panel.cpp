/*
 * Checks the panel's state before acting, so that a panel which is already active is not shown
 * again.
 */
#include "game/data/loading/network_error_panel.h"

namespace game {

void NetworkErrorPanel::SetShow() {
  if (!IsActive) Show();
}

void NetworkErrorPanel::SetHide() {
  if (IsVisible()) Hide();
}

void NetworkErrorPanel2::SetShow() {
  if (!IsActive) Object().SetActive(true);
}

void NetworkErrorPanel2::SetHide() {
  if (Object().IsActiveInHierarchy()) Object().SetActive(false);
}

}  // namespace game
