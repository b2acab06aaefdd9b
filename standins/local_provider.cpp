/*
 * Gives the providers answers that arrive later: Reply stores a call with its due time, and a step
 * in the Online phase of the frame posts the due ones to the application's queue.
 */
#include "standins/local_provider.h"

#include <filesystem>

#include "engine/core/clock.h"
#include "engine/core/frame_phases.h"
#include "engine/platform/application.h"

namespace standins {

LocalProvider::LocalProvider() {
  Use<FramePhases>().Add(Phase::Online, [this] { PostDueReplies(); });
}

const StandinSettings& LocalProvider::Settings() { return Use<StandinSettings>(); }

bool LocalProvider::IsOffline() { return !Use<Application>().IsOnline(); }

void LocalProvider::Reply(float seconds, std::function<void()> call) {
  _replies.push_back({Time::RealNow() + seconds, std::move(call)});
}

void LocalProvider::PostDueReplies() {
  const auto isDue = [](const PendingReply& reply) { return reply.dueAt <= Time::RealNow(); };
  for (PendingReply& reply : _replies) {
    // Posted, not run here, because a call may ask for another Reply and so change _replies during
    // this loop.
    if (isDue(reply)) Use<Application>().Post(this, std::move(reply.call));
  }
  std::erase_if(_replies, isDue);
}

std::string PathBesideSave(std::string_view extension) {
  std::filesystem::path path = Use<Application>().savePath;
  // The last extension is replaced, so "game.json" with ".purchases.txt" gives
  // "game.purchases.txt". An empty path must stay empty, or it would become a file named by the
  // extension alone.
  return path.empty() ? path : path.replace_extension(extension);
}

}  // namespace standins
