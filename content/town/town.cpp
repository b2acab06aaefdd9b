/*
 * Builds the whole town from the map file and returns the places kept free for others. BuildTown
 * makes the ground, scenery and map manager under a "Town" object, and gives houses, road, pickups
 * and patrol points each an object of their own beside it. Each helper adds a manager component
 * and fills it with references to the objects it makes. None of these parent objects gets a pose,
 * so the map's coordinates are all measured from the root.
 */
#include "content/town/town.h"

#include "content/town/house_builder.h"
#include "content/town/places.h"
#include "engine/assets/assets.h"
#include "engine/models/model_renderer.h"
#include "engine/navigation/nav_mesh.h"
#include "game/characters/bots/bot_point_manager.h"
#include "game/layers.h"
#include "game/world/effects/decorations.h"
#include "game/world/houses/house.h"
#include "game/world/houses/house_manager.h"
#include "game/world/map/map_manager.h"
#include "game/world/map/pos_spawn_manager.h"
#include "game/world/mimblets/mimblet_spawn_manager.h"
#include "game/world/tools/tree_tools.h"

namespace content {
namespace {

constexpr std::string_view kMapFile = "map.json";

void AddGround(SceneObject& town, const Json& map, const Props& props) {
  AddSolids(town.AddChild("Ground"), map["solids"], Layer::Default);
  props.PlaceGroup(town, "Scenery", map["scenery"]);
  // PlaceGroup has already filled the group when the colliders are added, so the obstacles are
  // there to be found.
  props.PlaceGroup(town, "Obstacles", map["obstacles"]).Add<AutoAddBoxCollider>().AddBoxColliders();
  town.Add<NavMeshSurface>().settings.cellSize = map.Get<float>("navigationCell");
}

/// Houses face each other in pairs, numbered from the start of the road.
Pose PlotOf(int houseId, const HouseManager& row) {
  // The division of the id by 2 is a whole one, so ids 0 and 1 share a place along the road. With
  // 4 houses per side and a spacing of 10, the pairs stand at 15, 5, -5 and -15 from the centre.
  const float along = ((row.housePerSide - 1) / 2.0f - houseId / 2) * row.spacingX;
  // Odd ids are turned round to face the even ones.
  const Quat facing = FromYaw(houseId % 2 * 180.0f);
  // Each house is moved back against its own facing, so one setback serves both sides of the road.
  return {row.center + Vec3(along, row.offsetY, 0) - facing * kForward * row.offsetZ, facing};
}

void AddHouses(SceneObject& object, const Json& street, const Props& props) {
  const Json plan = Assets::ReadJson("town/house.json");
  const std::vector<Json> plots = street["plots"].Items();
  auto& row = object.Add<HouseManager>();
  // PlotOf reads these settings from the manager, so they are set before the first house is
  // placed. The plots are expected in pairs: ten of them make five per side.
  row.housePerSide = static_cast<int>(plots.size()) / 2;
  row.spacingX = street.Get<float>("spacing");
  row.offsetZ = street.Get<float>("setback");
  row.offsetY = 0;
  row.botParent = object.AddChild("Bots");
  row.mimbletBotParent = object.AddChild("BotMimblets");
  for (int id = 0; id < std::ssize(plots); ++id) {
    House& house =
        BuildHouse(AddPoint(object, "House", PlotOf(id, row)), plan, props.Painted(plots[id]["colors"]));
    // The yard is placed with the plain props, so the plot's colours apply to the house alone.
    props.PlaceGroup(house.Object(), "Yard", plots[id]["yard"]);
    // The id is set after BuildHouse returns, so nothing in there can rely on it. It equals the
    // house's index in houseList.
    house.houseID = id;
    row.houseList.push_back(house);
  }
}

void AddRoad(SceneObject& object, const Json& plan) {
  auto& road = object.Add<MimbletSpawnManager>();
  road.spawnPoint = AddPoint(object, "Start", plan["start"]);
  road.targetPoint = AddPoint(object, "Exit", plan["exit"]);
  road.mimbletParent = object.AddChild("Mimblets");
  // The list starts out with the marker points of the plan.
  road.spawnedObjects = AddPoints(object, "Marker", plan["markers"]);
}

// Both signs use the same label entry, whose place is relative to the sign.
WorldText& AddCountdownSign(SceneObject& town, const Json& plan, const Json& label, const Props& props) {
  SceneObject& sign = AddPoint(town, "CountdownSign", plan);
  sign.Add<CameraFoward>();
  props.Place(sign, plan["look"]);
  return AddLabel(sign, "Countdown", label);
}

SceneObject& AddStatue(SceneObject& town, const Json& entry, const Json& plinth, const Props& props) {
  SceneObject& statue = AddPoint(town, "Statue", entry);
  // The navigation mesh is the same with and without it.
  statue.SetActive(false);
  props.Place(statue, plinth["look"]);
  // The plinth's entry has two uses: its "look" is the plinth itself, and its own place is where
  // the figure stands on the statue.
  AddPoint(statue, "Figure", plinth)
      .Add<ModelRenderer>(entry.Get<std::string>("model"))
      .SetFinish(Finish::Golden);
  return statue;
}

void AddMapManager(SceneObject& town, const Json& map, const Props& props) {
  auto& manager = town.Add<MapManager>();
  const Json signs = map["countdowns"];
  manager.legendInfoTxt = AddCountdownSign(town, signs["legend"], signs["label"], props);
  manager.mythicInfoTxt = AddCountdownSign(town, signs["mythic"], signs["label"], props);
  manager.RedCarpet = props.PlaceGroup(town, "RedCarpet", map["road"]["carpet"]);
  // The statues are listed in the order of the map file.
  for (const Json& entry : map["statues"].Items()) {
    manager.mimbletObjects.push_back(AddStatue(town, entry, map["statuePlinth"], props));
  }
}

/// A manager whose points are the children of its object.
template <class Manager>
void AddPointManager(SceneObject& object, const Json& points) {
  // The points come first, so that they are already children of the object when the manager is
  // added to it.
  AddPoints(object, "Point", points);
  object.Add<Manager>();
}

// These are poses only; no objects are made for them.
TownSpots ReadSpots(const Json& spots) {
  return {.chests = PosesIn(spots["chests"]),
          .outfits = PosesIn(spots["outfits"]),
          .pets = PosesIn(spots["pets"]),
          .vehicles = PosesIn(spots["vehicles"])};
}

}  // namespace

TownSpots BuildTown(SceneObject& root) {
  const Json map = Assets::ReadJson(kMapFile);
  const Props props;
  SceneObject& town = root.AddChild("Town");
  AddGround(town, map, props);
  AddMapManager(town, map, props);
  AddHouses(root.AddChild("HouseManager"), map["houses"], props);
  AddRoad(root.AddChild("MimbletSpawnManager"), map["road"]);
  AddPointManager<PosSpawnManager>(root.AddChild("PosSpawnManager"), map["pickups"]);
  AddPointManager<BotPointManager>(root.AddChild("BotPointManager"), map["patrol"]);
  return ReadSpots(map["spots"]);
}

// Reads the map file itself, so it does not depend on BuildTown having run.
Bounds PlayableBounds() {
  const Json bounds = Assets::ReadJson(kMapFile)["bounds"];
  return {bounds.Get<Vec3>("min"), bounds.Get<Vec3>("max")};
}

}  // namespace content
