/*
 * Draws two kinds of guide line. One stretches a tiled material to its target whenever
 * UpdateLineTarget is called; the other follows both its objects on every update.
 */
#include "game/world/effects/guide_arrows.h"

#include "engine/effects/line_renderer.h"
#include "engine/render/material.h"

namespace game {
namespace {

constexpr Vec3 kHeadHeight{0, 2, 0};
constexpr float kArrowHeadShare = 0.9f;

}  // namespace

void ScrollingArrow::OnCreate() {
  line->SetMaterial(arrowMaterial);
  line->usesWorldSpace = true;
}

void ScrollingArrow::UpdateLineTarget() {
  if (!target) return;
  const Vec3 from = Object().Position(), to = target->Position();
  line->points = {from, to};
  // Tiling grows with length to keep the pattern's size: 4 units at 1.5 give 6 repeats.
  arrowMaterial->tiling = {Distance(from, to) * deltaDistance, 1};
}

void ArrowToTarget::OnStart() {
  line = Object().Get<LineRenderer>();
  line->points.resize(2);
  if (arrowHeadPrefab) arrowHead = arrowHeadPrefab.Instantiate();
}

void ArrowToTarget::OnUpdate() {
  if (!player || !target) return;
  const Vec3 from = player->Position() + kHeadHeight, to = target->Position() + kHeadHeight;
  line->points = {from, to};
  if (!arrowHead) return;
  // The head sits 9 units out on a line of 10.
  arrowHead->SetPosition(Lerp(from, to, kArrowHeadShare));
  arrowHead->SetForward(to - from);
}

}  // namespace game
