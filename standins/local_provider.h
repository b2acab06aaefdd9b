#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/systems.h"
#include "standins/standin_settings.h"

namespace standins {

/// What the stand-ins share: their settings, and answers that take a while.
class LocalProvider : public Tracked {
 protected:
  LocalProvider();

  static const StandinSettings& Settings();
  static bool IsOffline();

  /// Runs `call` from the main thread's queue after that many real seconds, paused or not.
  void Reply(float seconds, std::function<void()> call);

 private:
  struct PendingReply {
    double dueAt;
    std::function<void()> call;
  };

  void PostDueReplies();

  std::vector<PendingReply> _replies;
};

/// The preference file's path with another extension; empty when the game keeps nothing on disk.
std::string PathBesideSave(std::string_view extension);

}  // namespace standins
