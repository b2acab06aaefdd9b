#pragma once

#include "content/prelude.h"
#include "game/fwd.h"

namespace content {

/// Adds the small panels that come up over the game: the dialogs, the toasts and the warning.
void BuildPopups(SceneObject& canvas);

}  // namespace content
