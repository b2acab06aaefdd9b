#pragma once

#include "engine/online/store.h"
#include "engine/scene/scene_object.h"
#include "services/services.h"

/// Each of these adds a manager to an object and configures it from `assets/services/`. Call them inside
/// `Scene::Build` or a template, where the manager's hooks wait, and give each a root object of its own: all
/// but the `IAPManager` take theirs along to the next scene.
namespace services {

class AdManager;
class AppReviewManager;
class IAPManager;
class RemoteConfigManager;
class TrackingManager;

TrackingManager& AddTrackingManager(SceneObject& object);
/// The fetch begins when the object is first active.
RemoteConfigManager& AddRemoteConfigManager(SceneObject& object);
AdManager& AddAdManager(SceneObject& object);
AppReviewManager& AddAppReviewManager(SceneObject& object);
IAPManager& AddIAPManager(SceneObject& object, StoreProduct product);

}  // namespace services
