/*
 * Enters a component in the `TickManager` when it is enabled and takes it out when it is disabled.
 */
#include "framework/core/tickable_behaviour.h"

#include <utility>

#include "engine/core/log.h"
#include "framework/core/tick_manager.h"

namespace framework {

void TickableBehaviour::OnTickableEnabled() {
  TickManager* manager = TickManager::Instance();
  if (!manager) return Log::Error("\"{}\" cannot tick: the scene has no TickManager", Object().name);
  manager->AddTickable(*this);
  _isAdded = true;
}

void TickableBehaviour::OnTickableDisabled() {
  // Clears the flag while testing it, so a second call, or one after a failed registration, does
  // nothing.
  if (!std::exchange(_isAdded, false)) return;
  if (TickManager* manager = TickManager::Instance()) manager->RemoveTickable(*this);
}

}  // namespace framework
