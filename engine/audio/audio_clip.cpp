/*
 * Parses a clip's JSON description once into an immutable score that copies share; a default clip
 * has no score, and its length is 0.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/assets.h"
#include "engine/audio/score.h"

namespace engine {

AudioClip::AudioClip(std::string name, const Json& description)
    : _name(std::move(name)), _score(std::make_shared<const Score>(Score::Read(description))) {}

AudioClip AudioClip::Load(std::string_view name) {
  return {std::string(name), Assets::ReadJson(fmt::format("sounds/{}.json", name))};
}

float AudioClip::Length() const { return _score ? _score->length : 0; }

}  // namespace engine
