/*
 * Loads models once by name and builds their meshes from parts on demand. Static meshes, joint
 * meshes, bounds and triangle counts all come from Meshes, which hands out a variant again while
 * somebody still holds it. The model keeps only weak pointers to its variants, so their holders
 * decide how long they live.
 */
#include "engine/models/model.h"

#include <array>
#include <set>

#include "engine/assets/assets.h"
#include "engine/core/systems.h"
#include "engine/models/model_data.h"

namespace engine {
namespace {

/// For each level of detail, the share of the model's diagonal below which a part is only a speck.
constexpr std::array kSmallestPart{0.0f, 0.05f, 0.12f};

struct ModelLibrary {
  std::map<std::string, Model, std::less<>> byName;
  /// The models that are being read, one inside the other.
  std::set<std::string, std::less<>> begun;
};

std::string FileOf(std::string_view name) { return fmt::format("models/{}.json", name); }

Color ColorOf(const Paint& paint, const Palette& replacements) {
  const auto found = replacements.find(paint.name);
  return found == replacements.end() ? paint.color : found->second;
}

// Blends from bottom to top along the shape's own y axis, before the part's matrix is applied, so
// the gradient turns with the part. It overwrites the colour and flags of each vertex, which lets
// one built mesh serve several parts in turn.
void Colorize(Mesh& mesh, const PartStyle& style, const Palette& replacements) {
  const Color bottom = ColorOf(style.bottom, replacements), top = ColorOf(style.top, replacements);
  const Bounds& bounds = mesh.GetBounds();
  // Keeps a flat shape from dividing by zero; its vertices then take the bottom colour.
  const float height = std::max(bounds.Size().y, 1e-6f);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Color color = Lerp(bottom, top, (mesh.positions[i].y - bounds.min.y) / height);
    mesh.colors[i] = color.WithAlpha(color.a * style.opacity);
    mesh.flags[i] = style.flags;
  }
}

bool Shows(const Part& part, const Mesh& mesh, Detail detail, float modelDiagonal) {
  if (mesh.indices.empty()) return false;
  // A part with an explicit last level is not measured at all.
  if (part.style.lastDetail) return detail <= *part.style.lastDetail;
  float extent = 0;
  for (int axis = 0; axis < 3; ++axis) {
    // The length of a matrix column is the scale along that axis, so turning a part does not
    // change its extent. In a model with a diagonal of 10, a part needs a longest side of 0.5 at
    // the second level and 1.2 at the third.
    extent = std::max(extent, mesh.GetBounds().Size()[axis] * Length(Vec3(part.matrix[axis])));
  }
  return extent >= modelDiagonal * kSmallestPart[static_cast<int>(detail)];
}

// The reference holds only until the next call, since adding an entry may move the others.
Mesh& MeshFor(std::vector<JointMesh>& meshes, int joint, int slot) {
  for (JointMesh& known : meshes) {
    if (known.joint == joint && known.slot == slot) return known.mesh;
  }
  return meshes.emplace_back(joint, slot).mesh;
}

/// A mesh that has grown part by part holds spare room, which a copy of it does not.
void Compact(Mesh& mesh) { mesh = Mesh(mesh); }

}  // namespace

const Model& Model::Load(std::string_view name) {
  auto& library = Use<ModelLibrary>();
  if (const auto found = library.byName.find(name); found != library.byName.end()) return found->second;
  // Reading a model loads the pieces it includes through this same function, so a name that is
  // still marked here means a circle, such as a including b including a.
  const auto [mark, isNew] = library.begun.emplace(name);
  if (!isNew) throw DataError(FileOf(name) + ": includes itself");
  try {
    const Model& model = library.byName.try_emplace(*mark, Assets::ReadJson(FileOf(name))).first->second;
    library.begun.erase(mark);
    return model;
  } catch (const DataError&) {
    // Without this a second attempt after a failure would be reported as a model that includes
    // itself.
    library.begun.erase(mark);
    throw;
  }
}

bool Model::Exists(std::string_view name) { return Assets::Exists(FileOf(name)); }

Model::Model(const Json& json) : _data(std::make_unique<ModelData>(ModelData::Read(json))) {}
Model::~Model() = default;

const Skeleton& Model::GetSkeleton() const { return _data->skeleton; }
const Controller& Model::GetController() const { return *_data->controller; }

int Model::SlotCount() const {
  int count = 1;
  // Counts up to the highest slot in use, gaps included: a lone part in slot 3 gives 4.
  for (const Part& part : _data->parts) count = std::max(count, part.style.slot + 1);
  return count;
}

const Bounds& Model::GetBounds() const {
  if (!_bounds) _bounds = StaticMesh()->GetBounds();
  return *_bounds;
}

int Model::TriangleCount(Detail detail) const { return StaticMesh(detail)->TriangleCount(); }

std::shared_ptr<const Mesh> Model::StaticMesh(Detail detail, const Palette& colors) const {
  const auto meshes = Meshes(detail, std::vector(SlotCount(), colors), true);
  // The pointer shares ownership of the whole list but points at its one mesh. A merged list has
  // that entry even when the model has no parts.
  return {meshes, &meshes->front().mesh};
}

std::shared_ptr<const std::vector<JointMesh>> Model::JointMeshes(Detail detail,
                                                                 const std::vector<Palette>& colors) const {
  return Meshes(detail, colors, false);
}

std::shared_ptr<const std::vector<JointMesh>> Model::Meshes(Detail detail, const std::vector<Palette>& colors,
                                                            bool isMerged) const {
  // Expired variants go first, so that a match below still has meshes to lock.
  std::erase_if(_variants, [](const Variant& variant) { return variant.meshes.expired(); });
  for (const Variant& known : _variants) {
    if (known.detail == detail && known.isMerged == isMerged && known.colors == colors)
      return known.meshes.lock();
  }

  // GetBounds itself asks for the mesh at full detail, so full detail must not ask for the bounds,
  // or the two would call each other without end. A diagonal of 0 also lets every part with
  // triangles pass the size test.
  const float diagonal = detail == Detail::Full || _data->parts.empty() ? 0 : Length(GetBounds().Size());
  std::vector<JointMesh> meshes;
  if (isMerged) meshes.emplace_back(kNoJoint, 0);
  // The copies that a row or a mirror makes of a shape are built once.
  std::map<const Shape*, Mesh> built;
  for (const Part& part : _data->parts) {
    const auto [entry, isNew] = built.try_emplace(part.shape.get());
    Mesh& mesh = entry->second;
    if (isNew) mesh = part.shape->Build(detail);
    if (!Shows(part, mesh, detail, diagonal)) continue;
    Colorize(mesh, part.style, colors.at(part.style.slot));
    (isMerged ? meshes.front().mesh : MeshFor(meshes, part.joint, part.style.slot)).Append(mesh, part.matrix);
  }

  for (JointMesh& done : meshes) Compact(done.mesh);
  const auto shared = std::make_shared<const std::vector<JointMesh>>(std::move(meshes));
  _variants.push_back({detail, colors, isMerged, shared});
  return shared;
}

}  // namespace engine
