#include "content/screens/book_stage.h"

#include "content/screens/big_panels.h"
#include "engine/models/model_renderer.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/game_manager.h"
#include "game/ui/collection/collection_panel.h"
#include "game/ui/collection/render_model_manager.h"
#include "game/world/mimblets/mimblet_model.h"

namespace content {
namespace {

/// Beyond the reach of every other camera.
constexpr Vec3 kStagePosition{0, -800, 0};
constexpr int kPicturePixels = 768;
constexpr Lens kLens{.fieldOfView = 24, .nearClip = 1, .farClip = 40};
constexpr float kPitch = 12;

/// The share of the picture that a creature and its stand fill, which leaves room for the captions.
constexpr float kFilledShare = 0.7f;
/// Of the stand's radius: how far down the picture it reaches, with its near edge.
constexpr float kStandDepth = 0.5f;
/// Of a creature's height.
constexpr float kLeastStandRadius = 0.45f;

}  // namespace

void BuildBookPreview(SceneObject& root) {
  SceneObject& object = root.AddChild("BookPreview", kStagePosition);
  auto& turntable = object.Add<RenderModelManager>();
  turntable.modelParent = object.AddChild("Turntable");

  SceneObject& eye = object.AddChild("BookCamera");
  eye.SetActive(false);
  eye.SetLocalEuler({kPitch, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.lens = kLens;
  camera.background = kClear;
  camera.target = Texture::RenderTarget(kPicturePixels, kPicturePixels);

  auto& stage = eye.Add<BookStage>();
  stage.turntable = turntable;
  stage.stand = turntable.modelParent->AddChild("Stand");
  stage.stand->Add<ModelRenderer>("screens/book_stand");
}

void BookStage::ShowIn(CollectionPanel& book) {
  const SceneObject& page = book.Object().Child("Stage");
  _book = book;
  _empty = page.Child("Empty");
  _shown = page.Child("Shown");
  _name = _shown->Child("Name").Get<Text>();
  _shown->Child("Preview").Get<Image>().sprite = Sprite::FromTexture(Object().Get<Camera>().target);
  book.Object().Get<UIPanel>().OnInAnimationsStart.Connect(this, [this] { Object().SetActive(true); });
}

void BookStage::OnLateUpdate() {
  // The last picture stays on the page while the book fades out.
  if (!_book->IsVisible()) return Object().SetActive(false);

  const MimbletModel* mimblet = turntable->CurrentModel();
  _empty->SetActive(!mimblet);
  _shown->SetActive(mimblet);
  if (!mimblet) return;
  _name->text = RowOf(_book->Displayed()).Name;
  if (const auto* model = mimblet->Object().FindInChildren<ModelRenderer>()) Frame(*model);
}

void BookStage::Frame(const ModelRenderer& model) {
  const Bounds& bounds = model.GetModel().GetBounds();
  const Vec3 reach = glm::max(-bounds.min, bounds.max) * model.Object().WorldPose().scale;
  const float radius = std::max({reach.x, reach.z, reach.y * kLeastStandRadius});
  stand->SetLocalScale(Vec3(radius));

  const float depth = radius * kStandDepth;
  const float span = std::max(reach.y + depth, 2 * radius) / kFilledShare;
  const float distance = span / 2 / std::tan(glm::radians(kLens.fieldOfView / 2));
  Object().SetLocalPosition(kUp * (reach.y - depth) / 2.0f - Object().Forward() * distance);
}

}  // namespace content
