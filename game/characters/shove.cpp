/*
 * Spreads a displacement over several frames, in parts that add up to the whole way.
 */
#include "game/characters/shove.h"

#include "engine/core/clock.h"

namespace game {

Routine Shove::Play(const Tracked& /*owner*/, Vec3 way, float seconds, std::function<void(Vec3)> move,
                    CancellationToken token) {
  for (float done = 0; done < 1;) {
    co_await NextFrame(token);
    // With 0.5 seconds, a frame of 0.1 adds 0.2 of the way; zero seconds does it all in one frame.
    const float next = seconds > 0 ? Clamp01(done + Time::Delta() / seconds) : 1;
    move(way * (next - done));
    done = next;
  }
}

}  // namespace game
