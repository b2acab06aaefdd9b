#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/json.h"

namespace engine {

struct Score;

/// A sound or a piece of music. It holds only notes: samples are synthesised as it plays. Copies share them.
class AudioClip {
 public:
  AudioClip() = default;
  /// Throws `DataError` when the description is faulty.
  AudioClip(std::string name, const Json& description);
  /// Reads "sounds/<name>.json" from the assets.
  static AudioClip Load(std::string_view name);

  explicit operator bool() const { return _score != nullptr; }
  const std::string& Name() const { return _name; }
  /// Seconds; 0 for an empty clip.
  float Length() const;
  const std::shared_ptr<const Score>& GetScore() const { return _score; }

 private:
  std::string _name;
  std::shared_ptr<const Score> _score;
};

}  // namespace engine
