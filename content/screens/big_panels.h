#pragma once

#include "content/prelude.h"
#include "game/fwd.h"

namespace content {

/// Adds the `RenderModelManager` with the stage that the collection book films. Comes before the screens.
void BuildBookPreview(SceneObject& root);

/// Adds the inventory, outfit shop, collection book, house upgrade, leaderboard and ad break below the
/// registry's object, and the `LeaderBoardManager`.
void BuildBigPanels(UIMainManager& ui);

/// The cells of the inventory, the outfit shop and the book.
void AddCellTemplates(ObjectPool& pool);

}  // namespace content
