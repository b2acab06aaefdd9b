#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

enum class RuntimePlatform { Desktop, Android, IPhone };
enum class NetworkReachability { NotReachable, ViaCarrierData, ViaLocalNetwork };

/// The application is paused while any of these holds.
enum class PauseReason { OutOfFocus = 1, Covered = 2 };

/// The running program as a phone's system sees it: paused or not, online or not, asked to quit.
class Application {
 public:
  RuntimePlatform platform = RuntimePlatform::Desktop;
  NetworkReachability reachability = NetworkReachability::ViaLocalNetwork;
  int targetFrameRate = 60;
  int vSyncCount = 0;
  /// The preference file. Empty keeps everything in memory.
  std::string savePath;

  /// Raised after the scene has been told of a pause or of the quit: the last chance to write things down.
  Signal<> suspending;

  bool IsOnline() const { return reachability != NetworkReachability::NotReachable; }

  bool IsPaused() const { return _pauseReasons != 0; }
  bool IsPausedBy(PauseReason reason) const { return _pauseReasons & static_cast<int>(reason); }
  /// Tells the scene when this pauses or resumes the application. Not for use inside a hook.
  void SetPaused(PauseReason reason, bool holds);

  /// Queues a call for the start of the next frame, paused or not. It is dropped when its owner is gone by
  /// then.
  void Post(const Tracked* owner, std::function<void()> call);
  void RunPosted();

 private:
  struct PostedCall {
    Lifeline owner;
    std::function<void()> call;
  };

  int _pauseReasons = 0;
  std::vector<PostedCall> _posted;
};

}  // namespace engine
