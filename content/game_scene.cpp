/*
 * Lays out the whole game scene: it sets the collision rules and the ground lookup, then creates
 * the managers, the world and the screens as top-level objects. Within the world the town comes
 * first, because the pickups are built from its result and the player is placed by a house that
 * must already exist.
 */
#include "content/game_scene.h"

#include "content/cast/player.h"
#include "content/items/items.h"
#include "content/screens/big_panels.h"
#include "content/screens/screens.h"
#include "content/town/town.h"
#include "engine/physics/physics.h"
#include "engine/render/render_world.h"
#include "engine/scene/scene.h"
#include "framework/core/pools/template_pool_manager.h"
#include "game/data/audio_manager.h"
#include "game/layers.h"
#include "game/shortcuts.h"
#include "game/world/game_controller.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/mimblets/spawn_mimblet_for_upgrade.h"
#include "game/world/mimblets/spawn_mimblet_ratting.h"
#include "services/purchase/iap_manager.h"
#include "services/service_setup.h"

namespace content {
namespace {

std::optional<GroundPoint> FindGround(Vec3 point) {
  constexpr float kDeepestDrop = 20;
  // Starts one unit above the point, so ground slightly higher than it is found too. For a point
  // at height 0, the ray covers heights from 1 down to -19, and beyond that the result is empty.
  const auto hit = Physics::Raycast(point + kUp, -kUp, kDeepestDrop, {Layer::Default});
  if (!hit) return std::nullopt;
  return GroundPoint{hit->point.y, hit->normal};
}

void BuildWorld(SceneObject& root) {
  root.Add<GameController>();
  root.AddChild("RatingGift").Add<SpawnMimbletRatting>();
  root.AddChild("Showcase").Add<SpawnMimbletForUpgrade>();
  BuildPickups(root, BuildTown(root));
  BuildBookPreview(root);

  // Looked up under the root, so this must follow BuildTown. The player starts out facing the way
  // the home's player point does.
  const House& home = root.FindInChildren<HouseManager>()->HouseAt(Config().playerHouseId);
  BuildPlayer(root, Heading(home.playerPoint->Forward()));
}

}  // namespace

void BuildGameScene(Scene& scene) {
  // Walls on this layer let the player through, on foot and in a vehicle. Other pairs of layers
  // are not changed here.
  Physics::SetLayersCollide(Layer::Player, Layer::WallPlayer, false);
  Physics::SetLayersCollide(Layer::Vehicle, Layer::WallPlayer, false);
  Use<RenderWorld>().findGround = FindGround;

  const IAPProductInfo& noAds = Game().iapConfigData.NoAdsProductInfo;
  AddIAPManager(scene.Create("IAPManager"), {noAds.ID, noAds.ProductType});
  AddAudioManager(scene.Create("AudioManager"));
  scene.Create("Pools").Add<TemplatePoolManager>();
  BuildWorld(scene.Create("World"));
  BuildScreens(scene.Create("Screens"));
}

}  // namespace content
