// The settings panel of the start screen, played by touch on the fixture track: the gear
// opens it, each switch is stored and silences what it names, DONE and the dimmed screen
// close it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Store.h"
#include "game/core/PlayerSettings.h"
#include "game/framework/HapticManager.h"
#include "game/ui/SettingsPanel.h"
#include "tests/game/runner/RunnerSceneKit.h"

namespace {

using game::PlayerSetting;
using game::PlayerSettings;

// Window points (540 x 960, y down) of the controls.
constexpr glm::vec2 kGear{487, 177};
constexpr glm::vec2 kDone{270, 632};
constexpr glm::vec2 kOutsideTheCard{25, 720};
glm::vec2 SwitchOf(PlayerSetting s) { return {382, 375 + 85 * static_cast<float>(s)}; }

class SettingsTest : public runner_testing::RunnerScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTrack());
    panel = game::SettingsPanel::Find();
    ASSERT_NE(panel, nullptr);
  }
  void Tap(glm::vec2 at) {
    FingerDown(at);
    Step();
    FingerUp(at);
    Step();
  }
  void RunTheTrack() {
    audio().Clear();
    haptics().Clear();
    game::HapticManager::ResetState();  // the track has no HapticManager to clear its lock
    FingerDown();
    for (int i = 0; i < 60 * 30 && player->transform().position().z < 95; ++i) Step();
    FingerUp();
    Step();
  }

  game::SettingsPanel* panel = nullptr;
};

TEST_F(SettingsTest, TheGearOpensThePanelAndDoneOrTheDimmedScreenClosesIt) {
  EXPECT_FALSE(panel->IsOpen());
  Tap(kGear);
  ASSERT_TRUE(panel->IsOpen());
  EXPECT_FALSE(player->PlayerMovement()->IsRunning()) << "the tap opened the panel, it did not start the level";
  Tap(SwitchOf(PlayerSetting::Sound));
  EXPECT_TRUE(panel->IsOpen()) << "a switch keeps it open";
  Tap(kDone);
  EXPECT_FALSE(panel->IsOpen());
  Tap(kGear);
  Tap(kOutsideTheCard);
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_FALSE(player->PlayerMovement()->IsRunning());
  ExpectCleanLog();
}

TEST_F(SettingsTest, EachSwitchIsStoredAndSilencesWhatItNames) {
  struct Case {
    PlayerSetting setting;
    const char* key;
    bool effects, music, vibration;  // what still plays with it off
  };
  const Case cases[] = {
      {PlayerSetting::Sound, "SettingSound", false, true, true},
      {PlayerSetting::Music, "SettingMusic", true, false, true},
      {PlayerSetting::Vibration, "SettingVibration", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(LoadTrack());
    Tap(kGear);
    Tap(SwitchOf(c.setting));
    EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 0);
    Tap(kDone);
    RunTheTrack();
    EXPECT_EQ(!audio().effects().empty(), c.effects);
    EXPECT_EQ(!audio().music().empty(), c.music);
    EXPECT_EQ(!haptics().impacts().empty(), c.vibration);
    // On again: stored, and what it names plays again.
    PlayerSettings::Set(c.setting, true);
    EXPECT_EQ(engine::Prefs::GetInt(c.key, -1), 1);
  }
}

TEST_F(SettingsTest, TheSwitchesShowTheStoredStateAndABadStoredValueIsOn) {
  engine::Prefs::SetInt("SettingMusic", 0);
  engine::Prefs::SetInt("SettingVibration", 7);
  PlayerSettings::ApplyStored();
  EXPECT_FALSE(engine::Audio::musicEnabled());
  EXPECT_TRUE(game::HapticManager::IsVibrationOn());
  EXPECT_EQ(engine::Prefs::GetInt("SettingVibration"), 1) << "repaired";
  EXPECT_TRUE(log().ContainsPart("\"SettingVibration\" is 7"));
  Tap(kGear);
  std::vector<std::string> shown;
  for (auto* toggle : engine::FindObjectsOfType<game::SettingsToggle>())
    shown.push_back(std::string(engine::EnumName(toggle->setting)) + " " + toggle->stateText->text);
  EXPECT_EQ(shown, (std::vector<std::string>{"Sound ON", "Music OFF", "Vibration ON"}));
}

}  // namespace
