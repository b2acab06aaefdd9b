/*
 * Tells the `LifeCycle` of a switch only when it really flips, and leaves removal to the `Scene`.
 */
#include "engine/scene/component.h"

#include "engine/scene/life_cycle.h"
#include "engine/scene/scene.h"

namespace engine {

void Component::SetEnabled(bool isEnabled) {
  if (std::exchange(_isEnabled, isEnabled) != isEnabled) Use<LifeCycle>().Reconcile({this});
}

void Component::Remove() { Use<Scene>().Remove(*this); }

}  // namespace engine
