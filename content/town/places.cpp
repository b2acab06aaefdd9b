/*
 * Turns the entries of the town's JSON files into poses, and poses into child objects, colliders
 * and labels. PosesOf expands one entry into all its places, and PosesIn, AddPoints and AddSolids
 * build on it. AddPoint and AddLabel make one object for an entry and use its first pose alone, so
 * a "row" or "mirror" has no effect there.
 */
#include "content/town/places.h"

namespace content {
namespace {

// Only "at" is required. Without the others the pose is unturned and at full size, and "scale" is
// the same along all axes.
Pose FirstPoseOf(const Json& entry) {
  return {entry.Get<Vec3>("at"), FromEuler({0, entry.Get("yaw", 0.0f), entry.Get("roll", 0.0f)}),
          Vec3(entry.Get("scale", 1.0f))};
}

/// The same place on the other side of x = 0. What stands there is turned, not turned inside out.
Pose Mirrored(Pose pose) {
  // A reflection in x reverses turns about y and z but keeps those about x. Yaw 30 at x = 4
  // becomes yaw -30 at x = -4.
  pose.position.x = -pose.position.x;
  pose.rotation.y = -pose.rotation.y;
  pose.rotation.z = -pose.rotation.z;
  return pose;
}

// A "ramp" wins over a "box" if an entry has both.
Collider& AddShape(SceneObject& object, const Json& entry) {
  if (entry.Has("ramp")) return object.Add<RampCollider>(entry.Get<Vec3>("ramp"));
  return object.Add<BoxCollider>(entry.Get<Vec3>("box"));
}

}  // namespace

std::vector<Pose> PosesOf(const Json& entry) {
  const std::optional<Json> row = entry.Find("row");
  std::vector<Pose> poses;
  Pose pose = FirstPoseOf(entry);
  // Without a row this runs once. A count of 3 with a step of 2 along x, from x = 1, gives 1, 3,
  // 5, and with "mirror" 1, -1, 3, -3, 5, -5. A count of 0 gives nothing.
  for (int left = row ? row->Get<int>("count") : 1; left > 0; --left) {
    poses.push_back(pose);
    // A pose at x = 0 is mirrored too, so it yields two objects in one place.
    if (entry.Get("mirror", false)) poses.push_back(Mirrored(pose));
    if (row) pose.position += row->Get<Vec3>("step");
  }
  return poses;
}

std::vector<Pose> PosesIn(const Json& list) {
  std::vector<Pose> poses;
  for (const Json& entry : list.Items()) std::ranges::copy(PosesOf(entry), std::back_inserter(poses));
  return poses;
}

SceneObject& AddPoint(SceneObject& parent, std::string name, const Pose& pose) {
  SceneObject& point = parent.AddChild(std::move(name));
  point.SetLocalPose(pose);
  return point;
}

SceneObject& AddPoint(SceneObject& parent, std::string name, const Json& entry) {
  return AddPoint(parent, std::move(name), FirstPoseOf(entry));
}

std::vector<Ref<SceneObject>> AddPoints(SceneObject& parent, const std::string& name, const Json& list) {
  std::vector<Ref<SceneObject>> points;
  for (const Pose& pose : PosesIn(list)) points.push_back(AddPoint(parent, name, pose));
  return points;
}

BoxCollider& AddBox(SceneObject& object, const Json& entry, ColliderRole role) {
  return object.Add<BoxCollider>(entry.Get<Vec3>("box"), entry.Get<Vec3>("at"), role);
}

void AddSolids(SceneObject& parent, const Json& list, int layer) {
  for (const Json& entry : list.Items()) {
    // "scale" is left out on purpose of this list, since FirstPoseOf would otherwise apply it to
    // the solid.
    entry.AllowOnly({"box", "ramp", "at", "yaw", "roll", "row", "mirror", "shapesNavigation"});
    for (const Pose& pose : PosesOf(entry)) {
      SceneObject& solid = AddPoint(parent, "Solid", pose);
      solid.SetLayer(layer);
      AddShape(solid, entry).shapesNavigation = entry.Get("shapesNavigation", true);
    }
  }
}

WorldText& AddLabel(SceneObject& parent, std::string name, const Json& entry) {
  entry.AllowOnly({"at", "yaw", "size", "range", "offset", "text", "color", "isSign"});
  auto& label = AddPoint(parent, std::move(name), entry)
                    .Add<WorldText>(entry.Get("text", std::string()), entry.Get<float>("size"));
  label.range = entry.Get<float>("range");
  label.offset = entry.Get("offset", Vec2(0));
  label.color = entry.Get("color", kWhite);
  // A sign keeps the direction that its "yaw" gives it.
  label.facesCamera = !entry.Get("isSign", false);
  return label;
}

}  // namespace content
