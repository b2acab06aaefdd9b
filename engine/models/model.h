#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/render/drawable.h"

namespace engine {

class Json;
struct Controller;
struct ModelData;

/// Colours by name.
using Palette = std::map<std::string, Color, std::less<>>;

/// The parts of a model that share a joint and a material slot, merged. They stand where they are at rest.
struct JointMesh {
  int joint;
  int slot;
  Mesh mesh;
};

/// Rigid parts on named joints, from a file that `docs/models.md` describes. Meshes are made on demand.
class Model {
 public:
  /// Reads `assets/models/<name>.json` at the first call and keeps it for as long as the engine runs.
  /// Throws `DataError` when the file is missing or wrong.
  static const Model& Load(std::string_view name);
  static bool Exists(std::string_view name);

  explicit Model(const Json& json);
  ~Model();

  const ModelData& Data() const { return *_data; }
  const Skeleton& GetSkeleton() const;
  const Controller& GetController() const;
  /// How many materials its parts ask for; at least one.
  int SlotCount() const;
  /// At rest.
  const Bounds& GetBounds() const;
  int TriangleCount(Detail detail = Detail::Full) const;

  /// The whole model at rest as one mesh: for a collider, a `MeshRenderer` or merging into a larger mesh.
  /// Those who ask for the same while one of them still holds it get the same mesh.
  std::shared_ptr<const Mesh> StaticMesh(Detail detail = Detail::Full, const Palette& colors = {}) const;
  /// `colors` holds, for each material slot, the colours that take the place of the model's own.
  std::shared_ptr<const std::vector<JointMesh>> JointMeshes(Detail detail,
                                                            const std::vector<Palette>& colors) const;

 private:
  struct Variant {
    Detail detail;
    std::vector<Palette> colors;
    bool isMerged;
    std::weak_ptr<const std::vector<JointMesh>> meshes;
  };

  std::shared_ptr<const std::vector<JointMesh>> Meshes(Detail detail, const std::vector<Palette>& colors,
                                                       bool isMerged) const;

  std::unique_ptr<const ModelData> _data;
  mutable std::optional<Bounds> _bounds;
  mutable std::vector<Variant> _variants;
};

}  // namespace engine
