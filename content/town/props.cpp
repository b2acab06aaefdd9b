/*
 * Places props by name: each entry of a list names a prop in the catalogue, which says what model,
 * solids and further props it consists of. Place makes a child for each pose and passes it to
 * Build, which calls Place again for the props that come "with" it. The paint travels down this
 * recursion, so a painted prop also paints its parts.
 */
#include "content/town/props.h"

#include "content/town/places.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/models/model_renderer.h"
#include "game/layers.h"

namespace content {

Props::Props() : _catalogue(Assets::ReadJson("town/props.json")) {}

Props Props::Painted(const Json& colors) const {
  Props painted = *this;
  // A copy of Props shares its paint, so the material is copied before it is changed. Otherwise
  // the new colours would show on all that was placed with the old one. Colours set earlier stay
  // unless the same name is set again.
  painted._paint = _paint ? std::make_shared<Material>(*_paint) : Material::Make();
  for (const auto& [name, color] : colors.Members()) painted._paint->SetColor(name, color.As<Color>());
  return painted;
}

void Props::Place(SceneObject& parent, const Json& list) const {
  for (const Json& entry : list.Items()) {
    entry.AllowOnly({"prop", "at", "yaw", "scale", "row", "mirror", "colors"});
    const auto name = entry.Get<std::string>("prop");
    const Props props = entry.Has("colors") ? Painted(entry["colors"]) : *this;
    for (const Pose& pose : PosesOf(entry)) props.Build(AddPoint(parent, name, pose), _catalogue[name]);
  }
}

SceneObject& Props::PlaceGroup(SceneObject& parent, std::string name, const Json& list) const {
  SceneObject& group = parent.AddChild(std::move(name));
  Place(group, list);
  return group;
}

void Props::Build(SceneObject& object, const Json& prop) const {
  prop.AllowOnly({"model", "range", "clearance", "shadow", "solids", "slimSolids", "with"});
  if (prop.Has("model")) AddLook(object, prop);
  if (const auto solids = prop.Find("solids")) AddSolids(object, *solids, Layer::Default);
  if (const auto solids = prop.Find("slimSolids")) AddSolids(object, *solids, Layer::Slim);
  // The parts are placed relative to this prop. A prop must not contain itself, directly or
  // through another, or this would not end.
  if (const auto more = prop.Find("with")) Place(object, *more);
}

void Props::AddLook(SceneObject& object, const Json& prop) const {
  const auto model = prop.Get<std::string>("model");
  // Only a model with joints gets an animator.
  if (!Model::Load(model).GetSkeleton().joints.empty()) object.Add<Animator>(model);
  auto& look = object.Add<ModelRenderer>(model);
  look.SetMaterial(_paint);
  look.drawDistance = prop.Get("range", look.drawDistance);
  look.clearance = prop.Get("clearance", 0.0f);
  look.shadowRadius = prop.Get("shadow", 0.0f);
  // The object already has its pose here, so this is its height as placed.
  look.groundHeight = object.Position().y;
}

}  // namespace content
