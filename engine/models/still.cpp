/*
 * Poses a set of models once, on the skeleton of the first, and works out a view that frames them.
 * The constructor binds the skins and fills the joint matrices; later submissions only read these,
 * so the pose stays as it was built. Gathering the points goes through the same submission, so
 * they lie where the picture shows them. The fitting itself knows nothing of models: it needs only
 * points, a framing and a size.
 */
#include "engine/models/still.h"

#include "engine/animation/controller.h"
#include "engine/assets/json.h"
#include "engine/models/model_data.h"

namespace engine {
namespace {

/// A long lens, so that what is near is hardly larger than the rest.
constexpr float kFieldOfView = 16;

}  // namespace

float BestYaw(std::string_view model) { return Model::Load(model).Data().iconYaw.value_or(Framing().yaw); }

Still::Still(std::vector<DressedModel> models, std::string_view clip, float progress)
    : _models(std::move(models)) {
  const Model& rig = Model::Load(_models.at(0).model);
  for (const DressedModel& dressed : _models) {
    // The first model is bound to its own skeleton like the others, so one set of joint matrices
    // serves all the skins.
    _skins.emplace_back(Model::Load(dressed.model)).Bind(rig.GetSkeleton());
  }
  std::vector<JointPose> pose(rig.GetSkeleton().joints.size());
  if (!clip.empty()) {
    const Clip* found = rig.GetController().FindClip(clip);
    if (!found) throw DataError(fmt::format("{} has no clip \"{}\"", _models[0].model, clip));
    found->Apply(progress, pose);
  }
  rig.GetSkeleton().ToMatrices(pose, _joints);
}

void Still::Submit(DrawList& list, Detail detail) {
  for (std::size_t i = 0; i < _skins.size(); ++i) {
    _skins[i].Submit(list, detail, Mat4(1), _joints, _models[i].materials);
  }
}

std::vector<Vec3> Still::Points() {
  DrawList list(View(Vec3(0), kNoRotation, {}, Vec2(1)));
  Submit(list);
  std::vector<Vec3> points;
  for (const DrawList::MeshItem& item : list.Meshes()) {
    for (const Vec3 position : item.mesh->positions) points.emplace_back(item.matrix * Vec4(position, 1));
  }
  return points;
}

View FitView(std::span<const Vec3> points, const Framing& framing, int pixels) {
  Bounds whole;
  for (const Vec3 point : points) whole.Include(point);
  if (whole.IsEmpty()) return {Vec3(0), kNoRotation, {}, Vec2(pixels)};
  // With a height of 2 from the ground up and a share of 0.55, the cut lies at 0 + 2 * 0.45 = 0.9.
  const float lowest = whole.min.y + whole.Size().y * (1 - framing.topShare);

  // Each point, pushed out by the slope of the view's sides, limits how near the eye may come.
  const Quat rotation = FromEuler({framing.pitch, 180 - framing.yaw, 0});
  // The margin narrows the slope instead of moving the eye afterwards: tan 8° is about 0.1405, and
  // a margin of 0.06 leaves 0.88 of it, about 0.124.
  const float slope = std::tan(glm::radians(kFieldOfView / 2)) * (1 - 2 * framing.margin);
  Bounds reach;
  for (const Vec3 point : points) {
    if (point.y < lowest) continue;
    const Vec3 seen = Inverse(rotation) * point;
    // A point is in view if its x is within slope * (z - eye.z) of the eye's. Collecting x + slope
    // * z below and x - slope * z above turns that into plain bounds, the same for y. Depth is
    // left unchanged.
    reach.min = glm::min(reach.min, seen + Vec3(slope, slope, 0) * seen.z);
    reach.max = glm::max(reach.max, seen - Vec3(slope, slope, 0) * seen.z);
  }
  // The wider of the two extents decides: 0.5 at a slope of 0.124 puts the eye about 2 behind the
  // origin of the turned space.
  const Vec3 eye(Vec2(reach.Center()), -std::max(reach.Size().x, reach.Size().y) / (2 * slope));
  const float distance = reach.Center().z - eye.z;
  return {rotation * eye, rotation, {kFieldOfView, distance / 4, distance * 4}, Vec2(pixels)};
}

}  // namespace engine
