/*
 * Adds a model's joint meshes to a draw list, each moved by the joint it is bound to. Meshes are
 * fetched per level of detail and kept until the colours of a slot change.
 */
#include "engine/models/model_skin.h"

#include "engine/core/systems.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

const Material& MaterialFor(std::size_t slot, const MaterialList& materials) {
  if (slot < materials.size() && materials[slot]) return *materials[slot];
  return slot > 0 ? MaterialFor(0, materials) : Use<RenderWorld>().PlainMaterial();
}

}  // namespace

void ModelSkin::Bind(const Skeleton& skeleton) {
  _bindings.clear();
  for (const Joint& joint : _model->GetSkeleton().joints) {
    const Binding own{skeleton.Find(joint.name), joint.pivot};
    // The parent's binding is taken whole, pivot included, so the joint moves rigidly with it. A
    // root that the skeleton lacks stays unbound and is drawn at rest.
    _bindings.push_back(own.joint == kNoJoint && joint.parent != kNoJoint ? _bindings[joint.parent] : own);
  }
}

void ModelSkin::Submit(DrawList& list, Detail detail, const Mat4& world, std::span<const Mat4> joints,
                       const MaterialList& materials) {
  for (std::size_t slot = 0; slot < _colors.size(); ++slot) {
    const Palette& colors = MaterialFor(slot, materials).Colors();
    if (colors == _colors[slot]) continue;
    _colors[slot] = colors;
    // Colours are baked into the vertices, so a change in one slot outdates every level.
    _meshesByDetail = {};
  }
  auto& meshes = _meshesByDetail[static_cast<int>(detail)];
  if (!meshes) meshes = _model->JointMeshes(detail, _colors);

  for (const auto& [joint, slot, mesh] : *meshes) {
    Mat4 matrix = world;
    if (!joints.empty() && joint != kNoJoint && _bindings[joint].joint != kNoJoint) {
      matrix *= joints[_bindings[joint].joint];
      // Shifts the pivot to the origin before the joint's matrix applies, since the meshes stand
      // in the model's space.
      matrix[3] = matrix * Vec4(-_bindings[joint].pivot, 1);
    }
    list.AddMesh(mesh, matrix, MaterialFor(slot, materials));
  }
}

}  // namespace engine
