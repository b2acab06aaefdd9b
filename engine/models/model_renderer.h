#pragma once

#include <string_view>

#include "engine/models/model_skin.h"
#include "engine/render/drawable.h"

namespace engine {

class Animator;

/// Draws a model at the detail that its size on the picture is worth. The nearest `Animator` on or above its
/// object poses it, joints matched by name; without one it stands at rest, which suits scenery.
/// A material's colour properties replace the palette colours of the same names in its slot.
class ModelRenderer : public Drawable {
 public:
  /// For one of several renderers that make up a figure: a box around the whole figure in any pose. They are
  /// then culled, and change their detail, all at once.
  std::optional<Bounds> figureBounds;

  explicit ModelRenderer(std::string_view model, const Palette& colors = {});

  const Model& GetModel() const { return _skin.GetModel(); }
  void SetModel(std::string_view model);

  /// At least one entry for each slot of the model; the first is the `SharedMaterial`. Null ones take the
  /// first.
  MaterialList Materials() const;
  void SetMaterials(MaterialList materials);
  /// These two change copies of its materials, so they show on this renderer alone.
  void SetFinish(Finish finish);
  void SetColors(const Palette& colors);

  Bounds LocalBounds() const override;
  void Submit(DrawList& list, Detail detail) override;

 protected:
  void OnEnable() override;

 private:
  void FindAnimator();
  MaterialList& CopyMaterials();

  ModelSkin _skin;
  /// Its first entry follows the `SharedMaterial`, which others may set.
  MaterialList _materials;
  Ref<Animator> _animator;
};

}  // namespace engine
