#pragma once
// The player's switches of the settings panel: sound effects, music and vibration. Kept in
// the store under keys of their own ("SettingSound", "SettingMusic", "SettingVibration": 1
// on, 0 off, on when missing) and applied to the audio and to HapticManager, at start-up and
// on every change.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

enum class PlayerSetting : int32_t { Sound = 0, Music = 1, Vibration = 2 };

class PlayerSettings {
 public:
  static bool IsOn(PlayerSetting setting);
  // Stores the switch and applies it at once.
  static void Set(PlayerSetting setting, bool on);
  // Applies every stored switch (the splash does, before anything plays).
  static void ApplyStored();

  static const char* Key(PlayerSetting setting);
};

}  // namespace game

ENGINE_ENUM_NAMES(game::PlayerSetting, "Sound", "Music", "Vibration");
