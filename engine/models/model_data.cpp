#include "engine/models/model_data.h"

#include "engine/animation/controller.h"
#include "engine/assets/json.h"
#include "engine/models/part_reader.h"

namespace engine {
namespace {

void AddParts(ModelData& data, std::vector<Part> parts, int joint) {
  for (Part& part : parts) {
    part.joint = joint;
    data.parts.push_back(std::move(part));
  }
}

/// The index of the joint, which is new unless a borrowed skeleton has one of that name.
int AddJoint(Skeleton& skeleton, const Joint& joint) {
  if (skeleton.Find(joint.name) == kNoJoint) skeleton.joints.push_back(joint);
  return skeleton.Find(joint.name);
}

Joint ReadNewJoint(const std::string& name, const Json& json, const Skeleton& skeleton) {
  Joint joint{name, kNoJoint, json.Get("at", Vec3(0))};
  if (const auto parent = json.Find("parent")) {
    joint.parent = skeleton.Find(parent->As<std::string>());
    if (joint.parent == kNoJoint) parent->Fail("no such joint stands before this one");
  }
  return joint;
}

Joint TwinJoint(const Joint& joint, const Json& json, const Skeleton& skeleton) {
  const std::optional<std::string> name = TwinOf(joint.name);
  if (!name) json.Fail("the name of a mirrored joint ends in L or R");
  Joint twin{*name, joint.parent, joint.pivot * Vec3(-1, 1, 1)};
  if (joint.parent != kNoJoint) {
    const int otherParent = skeleton.Find(TwinOf(skeleton.joints[joint.parent].name).value_or(""));
    if (otherParent != kNoJoint) twin.parent = otherParent;
  }
  return twin;
}

void ReadJoint(ModelData& data, const std::string& name, const Json& json, const Palette& palette) {
  json.AllowOnly({"parent", "at", "mirror", "parts"});
  if (data.skeleton.Find(name) != kNoJoint && (json.Has("parent") || json.Has("at"))) {
    json.Fail("this joint has its parent and its place already");
  }
  const int joint = AddJoint(data.skeleton, ReadNewJoint(name, json, data.skeleton));
  const std::vector<Part> parts = json.Has("parts") ? ReadParts(json["parts"], palette) : std::vector<Part>();
  AddParts(data, parts, joint);
  if (json.Get("mirror", false)) {
    const Joint twin = TwinJoint(data.skeleton.joints[joint], json, data.skeleton);
    AddParts(data, Mirrored(parts), AddJoint(data.skeleton, twin));
  }
}

}  // namespace

ModelData ModelData::Read(const Json& json) {
  json.AllowOnly({"palette", "skeleton", "joints", "parts", "animation"});
  Palette palette;
  if (const auto colors = json.Find("palette")) {
    for (const auto& [name, color] : colors->Members()) palette[name] = color.As<Color>();
  }

  ModelData data{.controller = std::make_shared<Controller>()};
  if (const auto lender = json.Find("skeleton")) {
    const ModelData& rig = Model::Load(lender->As<std::string>()).Data();
    data.skeleton = rig.skeleton;
    data.controller = rig.controller;
  }
  if (const auto parts = json.Find("parts")) AddParts(data, ReadParts(*parts, palette), kNoJoint);
  if (const auto joints = json.Find("joints")) {
    for (const auto& [name, joint] : joints->Members()) ReadJoint(data, name, joint, palette);
  }
  if (const auto animation = json.Find("animation")) {
    data.controller = std::make_shared<Controller>(Controller::Read(*animation, data.skeleton));
  }
  data.parts.shrink_to_fit();
  return data;
}

}  // namespace engine
