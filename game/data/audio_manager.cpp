/*
 * Applies the sound and music settings to the mixer and plays one-shot effects. OnStart subscribes
 * to both settings, and PlaySound looks a clip up by its type in the map that AddAudioManager
 * filled.
 */
#include "game/data/audio_manager.h"

#include "game/data/game_manager.h"

namespace game {
namespace {

void SwitchGroup(AudioGroup group, bool on) {
  // The mixer counts in decibels, where 0 leaves a group at its full level.
  Use<AudioMixer>().SetVolume(NameOf(group), on ? 0 : kSilentDecibels);
}

}  // namespace

void AudioManager::OnStart() {
  SettingData& settings = Game().settingData;
  settings.OnMusicChange.Connect(this, &AudioManager::OnMusicChanged);
  settings.OnSoundChange.Connect(this, &AudioManager::OnSoundChanged);
  // The signals report later changes, so the current values are applied by hand once.
  OnSoundChanged(settings.IsSoundOn);
  OnMusicChanged(settings.IsMusicOn);
}

void AudioManager::OnSoundChanged(bool on) { SwitchGroup(AudioGroup::sound, on); }

void AudioManager::OnMusicChanged(bool on) { SwitchGroup(AudioGroup::music, on); }

void AudioManager::PlaySound(SoundType type) {
  if (const auto clip = _audioClips.find(type); clip != _audioClips.end()) {
    _audioSource->PlayOneShot(clip->second);
  }
}

void PlaySound(SoundType type) {
  if (AudioManager* manager = AudioManager::Instance()) manager->PlaySound(type);
}

AudioManager& AddAudioManager(SceneObject& object) {
  auto& music = object.AddChild("Music").Add<AudioSource>();
  music.clip = AudioClip::Load("music");
  music.group = AudioGroup::music;
  music.loop = true;
  music.playOnEnable = true;

  auto& manager = object.Add<AudioManager>();
  manager._audioBG = music;
  manager._audioSource = object.Add<AudioSource>();
  // Each clip is loaded under its enumerator's name, so renaming a SoundType means renaming its
  // sound too.
  for (const SoundType type : enumValues<SoundType>)
    manager._audioClips[type] = AudioClip::Load(NameOf(type));
  return manager;
}

}  // namespace game
