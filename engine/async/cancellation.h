#pragma once

#include <optional>

#include "engine/core/ref.h"

namespace engine {

/// Tells a routine whether it is still wanted. A default token is never cancelled.
class CancellationToken {
 public:
  CancellationToken() = default;

  bool IsCancelled() const { return _life != Lifeline() && !_life.IsAlive(); }

 private:
  friend class CancellationSource;
  explicit CancellationToken(Lifeline life) : _life(life) {}

  Lifeline _life;
};

/// Hands out one token at a time, and cancels it on request or when the source itself ends.
class CancellationSource {
 public:
  /// Cancels the current token, if there is one, and gives a new one.
  CancellationToken Renew() { return CancellationToken(_current.emplace().Life()); }
  void Cancel() { _current.reset(); }
  /// Whether a token has been given out and not cancelled.
  bool IsArmed() const { return _current.has_value(); }

 private:
  std::optional<Tracked> _current;
};

}  // namespace engine
