#pragma once
// AutoPlayer: a built-in player for unattended runs and scene tests. It plays the runner
// phase as a fair player would, from what the scene shows: taps to start, keeps the finger
// down (so gated running advances), steers toward money, enemies and the gate it wants and
// away from obstacles, and runs on into the final gate. Asked to, it spends its money on the
// start screen's upgrade buttons before the first tap, the cheapest first. At the level end it drags the
// crosshair onto the enemy closest to the player, else onto the nearest standing building,
// with the finger kept down so the weapon fires, and it taps the button of the panel that
// ends the level and of the standings after it. It reports what it saw as JSON lines: {"t":S,"autoplay":"<milestone>",...},
// and one line per finished level at the end.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"
#include "game/tools/LevelLedger.h"
#include "game/tools/ScreenPlayer.h"

namespace engine {
class FingerMovement;
}

namespace game {

class BaseWeaponUpgradeGate;
class Building;
class CollectableMoney;
class LevelEndEnemy;
class Manager;
class Player;
class RunnerEnemy;
class StationaryObstacle;
class WeaponUpgradeButton;
class WeaponAimController;

class AutoPlayer {
 public:
  // buysUpgrades: it also spends its money on the start screen's upgrade buttons. ads: the
  // network whose impressions its ledger counts (one that outlives engines); null: the
  // current engine's.
  explicit AutoPlayer(std::FILE* out = stdout, bool buysUpgrades = false, engine::AdsBackend* ads = nullptr);
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // Reads the scene and queues this frame's pointer events; call before each frame.
  void BeforeFrame();
  // Writes one line per finished level.
  void Finish();

  int finishedLevels() const { return static_cast<int>(finished_.size()); }
  // The milestones written so far, each name once in the order first seen, for tests (a
  // thousand-level run keeps no growing list).
  const std::vector<std::string>& milestones() const { return milestones_; }

 private:
  struct LevelRecord {
    int level = 0;
    bool complete = false;
    int money = 0;
    std::array<int, 3> kills{};
    double seconds = 0;
  };

  void StartLevel(Manager& manager);
  // Finds what a player reads off the screen, pooled copies included.
  void LookAtScene();
  void EndLevel(bool complete);
  // The "level_record" line of the last level, once its screens are done.
  void ReportLevelRecord();
  void Observe(Player& player, Manager& manager);
  void Steer(Player& player);
  // The level-end phase: aim and fire. False while there is no level-end weapon to aim.
  bool Assault(Manager& manager);
  // Taps the button of an open success or fail panel or of the standings after a won
  // level; true while one is up.
  bool TapEndPanel();
  // On the start screen: taps the cheapest upgrade button the money pays for, while the
  // upgrade still makes the weapon better; true while it is busy with that.
  bool BuyUpgrade();
  void MoveFinger(glm::vec2 by);
  float TargetX(Player& player) const;
  void Report(const std::string& milestone, const std::string& fields = "");

  std::FILE* out_;
  bool buysUpgrades_;
  int completeId_ = 0;
  int failId_ = 0;
  engine::Ref<Manager> manager_;
  bool fingerDown_ = false;
  glm::vec2 finger_{270, 620};
  bool started_ = false;
  bool finalReported_ = false;
  bool assaultReported_ = false;
  int buyTapFrames_ = 0;  // frames into a tap on an upgrade button
  int moneyBeforeBuy_ = 0;
  int startScreenFrames_ = 0;  // frames the start screen has been looked at
  bool buyingDone_ = false;  // for this level scene
  int panelFrames_ = 0;   // frames an end panel has been looked at
  int tapFrames_ = 0;     // frames into a tap
  glm::vec2 tapAt_{0};
  int lastMoney_ = 0;
  int lastLevels_ = 0;
  int lastKills_ = 0;
  int balanceAtStart_ = 0;
  int balanceAtEnd_ = 0;
  double levelStart_ = 0;
  double lastTime_ = 0;  // of the last report
  LevelRecord current_;
  std::vector<LevelRecord> finished_;
  std::vector<std::string> milestones_;
  std::vector<engine::Ref<RunnerEnemy>> runnerEnemies_;
  std::vector<engine::Ref<LevelEndEnemy>> levelEndEnemies_;
  std::vector<engine::Ref<Building>> buildings_;
  std::vector<engine::Ref<WeaponAimController>> aims_;
  std::vector<engine::Ref<BaseWeaponUpgradeGate>> gates_;
  std::vector<engine::Ref<StationaryObstacle>> obstacles_;
  std::vector<engine::Ref<CollectableMoney>> money_;
  std::vector<engine::Ref<engine::FingerMovement>> gestures_;
  std::vector<engine::Ref<WeaponUpgradeButton>> upgradeButtons_;
  std::vector<glm::vec3> aimPoints_;  // scratch of the look for where to shoot a building
  LevelLedger ledger_;
  // The level-end screen's choice and the ad cards; a reward it sees paid counts to the
  // level just finished.
  ScreenPlayer screens_{[this](const std::string& m, const std::string& f) { Report(m, f); },
                        [this](int paid) {
                          if (!finished_.empty()) finished_.back().money += paid;
                        }};
};

}  // namespace game
