/*
 * Ties a model's skin to its materials and to the animator that poses it. Changes of finish and
 * colour go through CopyMaterials, so that materials shared with others stay as they are, and
 * Submit passes the current pose and materials on to the skin. The skin has to be bound to the
 * animator's skeleton before it is drawn in a pose, which happens on enabling and on a change of
 * model.
 */
#include "engine/models/model_renderer.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// How far a pose may reach out of the bounds at rest, as a share of their diagonal.
constexpr float kPoseMargin = 0.08f;

}  // namespace

ModelRenderer::ModelRenderer(std::string_view model, const Palette& colors)
    : _skin(Model::Load(model)), _materials(1) {
  if (!colors.empty()) SetColors(colors);
}

void ModelRenderer::SetModel(std::string_view model) {
  // The new skin has no bindings yet. While the renderer is not live, OnEnable makes up for that
  // later.
  _skin = ModelSkin(Model::Load(model));
  if (IsLive()) FindAnimator();
}

MaterialList ModelRenderer::Materials() const {
  MaterialList materials = _materials;
  // Pads with null entries: one material on a model with three slots gives the shared one and two
  // nulls.
  materials.resize(std::max<std::size_t>(materials.size(), GetModel().SlotCount()));
  materials.front() = SharedMaterial();
  return materials;
}

void ModelRenderer::SetMaterials(MaterialList materials) {
  _materials = std::move(materials);
  // Other methods read the front entry without asking, so the list is never left empty.
  if (_materials.empty()) _materials.emplace_back();
  SetMaterial(_materials.front());
}

void ModelRenderer::SetFinish(Finish finish) {
  for (const auto& material : CopyMaterials()) {
    if (material) material->finish = finish;
  }
}

void ModelRenderer::SetColors(const Palette& colors) {
  for (const auto& material : CopyMaterials()) {
    if (!material) continue;
    for (const auto& [name, color] : colors) material->SetColor(name, color);
  }
}

MaterialList& ModelRenderer::CopyMaterials() {
  for (auto& material : std::span(_materials).subspan(1)) {
    // A null entry stays null, so its slot goes on taking the first material.
    if (material) material = std::make_shared<Material>(*material);
  }
  _materials.front() = OwnMaterial();
  return _materials;
}

Bounds ModelRenderer::LocalBounds() const {
  if (figureBounds) return *figureBounds;
  const Bounds& rest = GetModel().GetBounds();
  if (!_animator || rest.IsEmpty()) return rest;
  const float margin = Length(rest.Size()) * kPoseMargin;
  // The box grows to the sides and upwards but not below the model: a diagonal of 2 adds 0.16.
  return {rest.min - Vec3(margin, 0, margin), rest.max + margin};
}

void ModelRenderer::Submit(DrawList& list, Detail detail) {
  if (_materials.front() != SharedMaterial()) _materials.front() = SharedMaterial();
  const auto joints = _animator ? _animator->JointMatrices() : std::span<const Mat4>();
  _skin.Submit(list, detail, Object().WorldPose().Matrix(), joints, _materials);
}

void ModelRenderer::OnEnable() {
  Drawable::OnEnable();
  FindAnimator();
}

void ModelRenderer::FindAnimator() {
  // A model without joints ignores any animator, and so keeps its bounds at rest without the
  // margin.
  _animator = GetModel().GetSkeleton().joints.empty() ? nullptr : Object().FindInParents<Animator>();
  if (_animator) _skin.Bind(_animator->GetSkeleton());
}

}  // namespace engine
