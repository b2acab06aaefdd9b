/*
 * Reads a model's JSON into a skeleton, a controller and a flat list of parts. Joints are read
 * before parts, because parts refer to them by name, and pivots that the file leaves open are
 * worked out last, from the finished parts. A borrowed skeleton brings its controller along, which
 * an animation of the model's own replaces.
 */
#include "engine/models/model_data.h"

#include "engine/animation/controller.h"
#include "engine/assets/json.h"
#include "engine/models/part_reader.h"

namespace engine {
namespace {

void AddJoint(Skeleton& skeleton, const std::string& name, const Json& json) {
  json.AllowOnly({"parent", "at", "mirror", "parts"});
  const bool isMirrored = json.Get("mirror", false);
  const std::optional<std::string> twin = TwinOf(name);
  if (isMirrored && !twin) json.Fail("the name of a mirrored joint ends in L or R");
  // The joint is known from the borrowed skeleton or as the twin of an earlier one. Its entry may
  // still add parts, but not move it.
  if (skeleton.Find(name) != kNoJoint) {
    if (json.Has("parent") || json.Has("at")) json.Fail("this joint has its parent and its place already");
    return;
  }

  Joint joint{name, kNoJoint, json.Get("at", Vec3(0))};
  if (const auto parent = json.Find("parent")) {
    joint.parent = skeleton.Find(parent->As<std::string>());
    // Parents have to be listed before their children. ModelSkin::Bind counts on this order when a
    // joint takes over its parent's binding.
    if (joint.parent == kNoJoint) parent->Fail("no such joint stands before this one");
  }
  skeleton.joints.push_back(joint);
  if (isMirrored && skeleton.Find(*twin) == kNoJoint) {
    // The twin's pivot is flipped across x = 0: (0.3, 1, 0) becomes (-0.3, 1, 0).
    skeleton.joints.push_back({*twin, skeleton.Opposite(joint.parent), joint.pivot * Vec3(-1, 1, 1)});
  }
}

void AddPartsOfJoint(ModelData& data, int joint, const Json& json, const Palette& palette) {
  if (!json.Has("parts")) return;
  std::vector<Part> parts = ReadParts(json["parts"], palette, data.skeleton);
  for (Part& part : parts) {
    // Has to come before the mirroring below, which sends each copy to the opposite of the joint
    // its part is on. Parts that name a joint themselves keep it.
    if (part.joint == kNoJoint) part.joint = joint;
  }
  std::ranges::copy(parts, std::back_inserter(data.parts));
  if (json.Get("mirror", false))
    std::ranges::copy(Mirrored(parts, data.skeleton), std::back_inserter(data.parts));
}

/// For a joint whose parts are set on a surface, where the author cannot know the place.
void PivotAmidParts(ModelData& data, int joint) {
  Bounds origins;
  for (const Part& part : data.parts) {
    // Takes the middle of the box around the parts' origins, not of their meshes: origins at (0,
    // 1, 0) and (2, 1, 0) give (1, 1, 0).
    if (part.joint == joint) origins.Include(Vec3(part.matrix[3]));
  }
  if (!origins.IsEmpty()) data.skeleton.joints[joint].pivot = origins.Center();
}

void ReadJointsAndParts(ModelData& data, const Json& json, const Palette& palette) {
  // Joints below this index are borrowed and keep the pivots of their own rig.
  const int borrowed = static_cast<int>(data.skeleton.joints.size());
  const auto joints =
      json.Has("joints") ? json["joints"].Members() : std::vector<std::pair<std::string, Json>>();
  for (const auto& [name, joint] : joints) AddJoint(data.skeleton, name, joint);
  // This assignment replaces the list, so it must precede the joints' own parts, which are
  // appended.
  if (const auto parts = json.Find("parts")) data.parts = ReadParts(*parts, palette, data.skeleton);
  for (const auto& [name, joint] : joints) AddPartsOfJoint(data, data.skeleton.Find(name), joint, palette);
  for (const auto& [name, joint] : joints) {
    const int index = data.skeleton.Find(name);
    // Only a new joint with neither a place nor parts of its own takes its pivot from the parts
    // that name it.
    if (index < borrowed || joint.Has("at") || joint.Has("parts")) continue;
    PivotAmidParts(data, index);
    if (joint.Get("mirror", false)) PivotAmidParts(data, data.skeleton.Opposite(index));
  }
}

}  // namespace

ModelData ModelData::Read(const Json& json) {
  json.AllowOnly({"palette", "skeleton", "joints", "parts", "animation", "iconYaw"});
  Palette palette;
  if (const auto colors = json.Find("palette")) {
    for (const auto& [name, color] : colors->Members()) palette[name] = color.As<Color>();
  }

  ModelData data{.controller = std::make_shared<Controller>()};
  if (const auto lender = json.Find("skeleton")) {
    // A model that borrows its own skeleton, directly or through others, fails inside Load.
    const ModelData& rig = Model::Load(lender->As<std::string>()).Data();
    data.skeleton = rig.skeleton;
    data.controller = rig.controller;
  }
  ReadJointsAndParts(data, json, palette);
  if (const auto animation = json.Find("animation")) {
    // Read after the joints, so that the controller sees the joints this file adds to a borrowed
    // skeleton.
    data.controller = std::make_shared<Controller>(Controller::Read(*animation, data.skeleton));
  }
  if (json.Has("iconYaw")) data.iconYaw = json.Get<float>("iconYaw");
  if (data.parts.empty() && data.skeleton.joints.empty()) json.Fail("has neither parts nor joints");
  data.parts.shrink_to_fit();
  return data;
}

}  // namespace engine
