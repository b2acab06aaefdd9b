/*
 * Shows the queued sheets one after another. Update runs once a frame and either opens the next
 * sheet, advances the one on screen or closes it. Button clicks just leave their name in _outcome,
 * and the following Update acts on it.
 */
#include "standins/sheet_presenter.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/platform/application.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"

namespace standins {

SceneObject& BuildOverlay(const std::string& layout, std::string objectName) {
  SceneObject& root = Use<Scene>().Create(std::move(objectName));
  root.KeepAcrossScenes();
  Use<Scene>().Build([&] { Layout::Apply("standins/" + layout, root); });
  return root;
}

SheetPresenter::SheetPresenter() {
  Use<FramePhases>().Add(Phase::Online, [this] { Update(); });
}

void SheetPresenter::Update() {
  if (!_sheet) {
    if (_queue.empty()) return;
    Open();
  } else if (!_outcome.button.empty() || !_root) {
    // Reached after a click, or when something else has destroyed the root; then the button name
    // is empty.
    return Close();
  } else if (!Use<Application>().IsPausedBy(PauseReason::OutOfFocus)) {
    _outcome.secondsShown += Time::RealDelta();
  }
  // Also runs in the frame that opened the sheet, with 0 seconds shown.
  if (_sheet->onFrame) _sheet->onFrame(*_root, _outcome.secondsShown);
}

void SheetPresenter::Open() {
  _sheet = std::move(_queue.front());
  _queue.pop_front();
  // A button name left from the previous sheet would close this one in the next frame.
  _outcome = {};
  _root = BuildOverlay(_sheet->layout, _sheet->objectName);
  for (const std::string& name : _sheet->buttons) {
    _root->Child(name).Get<Button>().onClick.Connect(this, [this, name] { _outcome.button = name; });
  }
  if (_sheet->onOpen) _sheet->onOpen(*_root);
  Use<Application>().SetPaused(PauseReason::Covered, _sheet->pausesGame);
}

void SheetPresenter::Close() {
  // Taken out first, so _sheet is already empty when onClosed runs. A sheet presented from there
  // joins the queue and opens in a later Update.
  const Sheet sheet = *std::exchange(_sheet, std::nullopt);
  if (_root) _root->DestroyNow();
  Use<Application>().SetPaused(PauseReason::Covered, false);
  if (sheet.onClosed) sheet.onClosed(_outcome);
}

}  // namespace standins
