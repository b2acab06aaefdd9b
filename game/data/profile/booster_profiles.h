#pragma once

namespace game {

/// The shields and keys that the player holds, and what is left of the two timed boosters.
struct BoosterProfiles {
  int shield = 0;
  int magicKey = 0;
  float timeX2Gold = 0;    ///< Seconds left.
  float timeFreezeAI = 0;  ///< Seconds left.
  // Not stored: the running boosters set them again.
  float goldRateBooster = 1;
  float speedRateAI = 1;

  // Each adds to its count, which stops at 0, and raises that count's event.
  void ChangeShield(int value);
  void ChangeMagicKey(int value);

  int GetShield() const { return shield; }
  int GetMagicKey() const { return magicKey; }

  void Load();
  void Save() const;
};

}  // namespace game
