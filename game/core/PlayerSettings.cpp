/*
 * Keeps three on/off switches in the store and passes them to the audio and to HapticManager. Set
 * writes a switch and then applies it; ApplyStored reads each one through IsOn, which repairs bad
 * values, and applies the result. Calling IsOn alone applies nothing.
 */
#include "game/core/PlayerSettings.h"

#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/platform/Store.h"
#include "game/framework/HapticManager.h"

namespace game {

const char* PlayerSettings::Key(PlayerSetting setting) {
  switch (setting) {
    case PlayerSetting::Sound: return "SettingSound";
    case PlayerSetting::Music: return "SettingMusic";
    case PlayerSetting::Vibration: return "SettingVibration";
  }
  return "SettingSound";
}

bool PlayerSettings::IsOn(PlayerSetting setting) {
  // The default of 1 makes a missing key read as on.
  const int stored = engine::Prefs::GetInt(Key(setting), 1);
  if (stored == 0 || stored == 1) return stored == 1;
  engine::Log::Warning(std::string("Settings: the stored \"") + Key(setting) + "\" is " + std::to_string(stored) +
                       ", neither 0 (off) nor 1 (on); it is on");
  // Writing the repair back keeps the warning to one: a stored 7 is replaced by 1, which the next
  // read accepts.
  engine::Prefs::SetInt(Key(setting), 1);
  return true;
}

namespace {
void Apply(PlayerSetting setting, bool on) {
  switch (setting) {
    case PlayerSetting::Sound: engine::Audio::SetEffectsEnabled(on); break;
    case PlayerSetting::Music: engine::Audio::SetMusicEnabled(on); break;
    case PlayerSetting::Vibration: HapticManager::SetVibrationOn(on); break;
  }
}
}  // namespace

void PlayerSettings::Set(PlayerSetting setting, bool on) {
  engine::Prefs::SetInt(Key(setting), on ? 1 : 0);
  Apply(setting, on);
}

void PlayerSettings::ApplyStored() {
  for (PlayerSetting s : {PlayerSetting::Sound, PlayerSetting::Music, PlayerSetting::Vibration}) Apply(s, IsOn(s));
}

}  // namespace game
