#pragma once

#include "content/prelude.h"
#include "engine/scene/component.h"
#include "game/fwd.h"

namespace content {

/// Films the collection book's turntable: it fits the camera and the stand to whatever stands there, and
/// captions the picture. Its object carries the camera, and is active only while the book is on the screen.
class BookStage : public Component {
 public:
  Ref<RenderModelManager> turntable;
  /// A disc of radius 1 whose top is at its origin.
  Ref<SceneObject> stand;

  /// Takes over the "Stage" of the book's layout, and wakes and sleeps with the book.
  void ShowIn(CollectionPanel& book);

 private:
  void OnLateUpdate() override;
  void Frame(const ModelRenderer& model);

  Ref<CollectionPanel> _book;
  Ref<SceneObject> _empty;
  Ref<SceneObject> _shown;
  Ref<Text> _name;
};

}  // namespace content
