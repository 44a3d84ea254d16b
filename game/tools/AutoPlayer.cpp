#include "game/tools/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/FingerMovement.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/GameEconomy.h"
#include "game/core/InGameUI.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/ui/LeaderboardUI.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/levelend/Building.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/EnemySpawner.h"
#include "game/levelend/LevelEndEnemy.h"
#include "game/levelend/WeaponAimController.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponInformation.h"
#include "game/runner/CollectableMoney.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "game/runner/RoadPathLimiter.h"
#include "game/runner/RunnerEnemy.h"
#include "game/runner/StationaryObstacle.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "game/weapons/BulletBurstUpgradeGate.h"
#include "game/weapons/BulletCaliberUpgradeGate.h"
#include "game/weapons/FireRateUpgradeButton.h"
#include "game/weapons/WeaponUpgradeButton.h"
#include "game/weapons/WeaponValues.h"
#include "game/tools/StateHash.h"

namespace game {

namespace {

constexpr float kLookAhead = 28;     // m of track the player reads ahead for money
constexpr float kGateReach = 16;     // m before a gate row where it lines up with a gate
constexpr float kObstacleReach = 14;  // m ahead where obstacles make it swerve
constexpr float kLaneLimit = 3.6f;    // m either side it aims within
constexpr float kWindowWidth = 540;
constexpr float kWindowHeight = 960;
constexpr int kLookFrames = 40;  // frames a panel is looked at before a tap

const char* StateName(GameState s) { return s == GameState::ShooterGame ? "ShooterGame" : "RunnerGame"; }

std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

// The gate a player would pick: the power gate, then the burst gate, then any; never a
// maxed one.
int GatePreference(BaseWeaponUpgradeGate& gate) {
  if (gate.IsMaxLevel()) return -1;
  if (dynamic_cast<BulletCaliberUpgradeGate*>(&gate)) return 3;
  if (dynamic_cast<BulletBurstUpgradeGate*>(&gate)) return 2;
  return 1;
}

// Every T of the loaded scenes, inactive ones (pooled copies) too.
template <class T>
std::vector<engine::Ref<T>> AllOf() {
  std::vector<engine::Ref<T>> out;
  for (T* t : engine::FindObjectsOfType<T>(true)) out.emplace_back(t);
  return out;
}

// The live ones of such a list that are active in the hierarchy: what a look at the scene
// for active objects would find, in the same order.
template <class T, class F>
void ForEachActive(const std::vector<engine::Ref<T>>& list, F&& f) {
  for (const auto& ref : list)
    if (T* t = ref.get(); t && t->gameObject().activeInHierarchy()) f(*t);
}

template <class T>
T* FirstActive(const std::vector<engine::Ref<T>>& list) {
  for (const auto& ref : list)
    if (T* t = ref.get(); t && t->gameObject().activeInHierarchy()) return t;
  return nullptr;
}

// Where to shoot a building: only the parts still standing take a shot's damage, so once
// the lowest floors are shot off the foot is no target; the lowest standing part is. An
// intact building (its parts hidden behind the whole model) is shot at the front of its box.
// Of those points the lowest on screen, nearest the building's middle: the crosshair cannot
// leave the screen, and a building partly off it is shot where it shows.
// points is scratch storage, kept by the caller across frames.
template <class OnScreen>
bool AimPointOf(Building& building, const OnScreen& onScreen, std::vector<glm::vec3>& points, glm::vec3& out) {
  engine::Transform& t = building.transform();
  points.clear();
  for (const auto& part : building.BuildingParts())
    if (part && part->gameObject().activeInHierarchy()) points.push_back(part->transform().position());
  if (points.empty()) {
    points.push_back(t.position() + glm::vec3(0, 1.5f, 0));
    if (auto* box = building.GetComponent<engine::BoxCollider>()) {
      const glm::vec3 c = box->center(), h = box->size() * 0.5f;
      for (float fy : {-0.6f, -0.2f, 0.2f, 0.6f})
        for (float fx : {0.0f, -0.4f, 0.4f, -0.8f, 0.8f}) points.push_back(t.TransformPoint(c + glm::vec3(fx * h.x, fy * h.y, -h.z)));
    }
  }
  bool found = false;
  float best = 1e9f;
  const float middle = t.position().x;
  for (const glm::vec3& p : points) {
    const float cost = p.y + std::abs(p.x - middle) * 0.1f;
    if (cost >= best || !onScreen(p)) continue;
    best = cost;
    out = p;
    found = true;
  }
  return found;
}

}  // namespace

AutoPlayer::AutoPlayer(std::FILE* out, bool buysUpgrades, engine::AdsBackend* ads)
    : out_(out), buysUpgrades_(buysUpgrades), ledger_(ads) {
  // A level is booked the moment it is won or lost: a run told to stop after so many levels
  // ends on that very frame.
  completeId_ = LevelManager::LevelComplete().Add([this] {
    if (started_) EndLevel(true);
  });
  failId_ = LevelManager::LevelFail().Add([this] {
    if (started_) EndLevel(false);
  });
}

AutoPlayer::~AutoPlayer() {
  LevelManager::LevelComplete().Remove(completeId_);
  LevelManager::LevelFail().Remove(failId_);
}

void AutoPlayer::Report(const std::string& milestone, const std::string& fields) {
  if (std::find(milestones_.begin(), milestones_.end(), milestone) == milestones_.end()) milestones_.push_back(milestone);
  if (!out_) return;
  // The run's last record is written once the engine has gone: it keeps the last time seen.
  if (engine::Engine::TryCurrent()) lastTime_ = engine::Time::time();
  std::fprintf(out_, "{\"t\":%s,\"autoplay\":\"%s\"%s%s}\n", Num(lastTime_).c_str(), milestone.c_str(),
               fields.empty() ? "" : ",", fields.c_str());
  std::fflush(out_);
}

void AutoPlayer::BeforeFrame() {
  ledger_.Tick();
  Manager* manager = Manager::Instance();
  if (manager != manager_.get()) {
    if (manager_.get() == nullptr && started_) EndLevel(false);
    if (manager) StartLevel(*manager);
  }
  if (screens_.Wants()) {
    // The screens between levels take the finger; the runner's touch goes up first.
    if (fingerDown_) {
      engine::Input::Get().Inject(engine::PointerPhase::Up, finger_);
      fingerDown_ = false;
    } else {
      screens_.Play();
    }
    return;
  }
  if (!manager) return;
  Player* player = Player::Instance();
  if (!player) return;
  Observe(*player, *manager);
  if (TapEndPanel()) return;
  if (buysUpgrades_ && !started_ && BuyUpgrade()) return;
  if (!fingerDown_) {
    // The first touch is also the tap that starts the level.
    finger_ = {kWindowWidth / 2, 620};
    engine::Input::Get().Inject(engine::PointerPhase::Down, finger_);
    fingerDown_ = true;
    return;
  }
  if (Assault(*manager)) return;
  Steer(*player);
}

bool AutoPlayer::TapEndPanel() {
  UIManager* ui = UIManager::Instance();
  InGameUI* inGame = ui ? ui->GetInGameUI() : nullptr;
  if (!inGame) return false;
  engine::Button* button = nullptr;
  bool waiting = false;  // a screen is up, but its button is not to be pressed yet
  if (inGame->SuccessPanel() && inGame->SuccessPanel()->activeInHierarchy()) button = inGame->TapToContinueBtn();
  if (inGame->FailPanel() && inGame->FailPanel()->activeInHierarchy()) button = inGame->TapToRetryBtn();
  // The standings after the level-end screen: go on once the button may be pressed.
  LeaderboardUI* board = button || !ui->isContinueOrFailed ? nullptr : screens_.Leaderboard();
  if (board && !board->IsCloseButtonClicked) {
    waiting = true;
    engine::Button* next = board->continueBtn.get();
    if (next && next->gameObject().activeInHierarchy() && next->interactable) button = next;
  }
  engine::RectTransform* rect = button ? engine::RectTransform::Of(button->gameObject()) : nullptr;
  if (!rect && tapFrames_ == 0) {
    // Nothing to press: the finger stays off the glass while a screen is up.
    if (waiting && fingerDown_) {
      engine::Input::Get().Inject(engine::PointerPhase::Up, finger_);
      fingerDown_ = false;
    }
    if (!waiting) panelFrames_ = 0;
    return waiting;
  }
  // A player looks at a panel for a moment, then taps its button: finger up, down on the
  // button, up again.
  auto& input = engine::Input::Get();
  if (rect) {
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // Screen points run up from the bottom; window pixels down from the top.
    const glm::vec2 mid = glm::vec2(corners[0] + corners[2]) * 0.5f;
    tapAt_ = {mid.x, kWindowHeight - mid.y};
  }
  if (fingerDown_) {
    input.Inject(engine::PointerPhase::Up, finger_);
    fingerDown_ = false;
    return true;
  }
  if (++panelFrames_ < kLookFrames && !waiting) return true;
  ++tapFrames_;
  if (tapFrames_ == 1) {
    finger_ = tapAt_;
    input.Inject(engine::PointerPhase::Down, finger_);
  } else if (tapFrames_ >= 3) {
    input.Inject(engine::PointerPhase::Up, finger_);
    tapFrames_ = 0;
    panelFrames_ = 0;
  }
  return true;
}

namespace {

// Whether the button's next level still changes the weapon: the burst stops growing, and
// fire rates past a volley a frame are no faster.
bool UpgradeHelps(WeaponUpgradeButton& button) {
  if (dynamic_cast<FireRateUpgradeButton*>(&button)) {
    const int level = WeaponValues::FireRateLevel;
    return WeaponInformation::FireRateForLevel(level + 1) > kShortestVolleyGap;
  }
  const int level = WeaponValues::BulletBurstLevel;
  return WeaponInformation::BulletBurstForLevel(level + 1) > WeaponInformation::BulletBurstForLevel(level);
}

}  // namespace

bool AutoPlayer::BuyUpgrade() {
  auto& input = engine::Input::Get();
  if (buyTapFrames_ > 0) {
    // A press one frame, the release the next, then a look at what it bought.
    if (++buyTapFrames_ == 2) input.Inject(engine::PointerPhase::Up, tapAt_);
    if (buyTapFrames_ < 4) return true;
    buyTapFrames_ = 0;
    if (GameEconomy::PlayerMoney() >= moneyBeforeBuy_) buyingDone_ = true;  // the press bought nothing
    return true;
  }
  if (buyingDone_ || fingerDown_) return false;
  // A look at the start screen first: the buttons show their prices once they have started.
  if (++startScreenFrames_ < kLookFrames) return true;
  // The cheapest upgrade the money pays for, fire rate first at equal prices.
  WeaponUpgradeButton* cheapest = nullptr;
  const int money = GameEconomy::PlayerMoney();
  ForEachActive(upgradeButtons_, [&](WeaponUpgradeButton& button) {
    if (button.upgradeCost > money || !UpgradeHelps(button)) return;
    if (!cheapest || button.upgradeCost < cheapest->upgradeCost) cheapest = &button;
  });
  engine::RectTransform* rect = cheapest ? engine::RectTransform::Of(cheapest->gameObject()) : nullptr;
  if (!rect) {
    buyingDone_ = true;
    return false;
  }
  glm::vec3 corners[4];
  rect->GetWorldCorners(corners);
  const glm::vec2 mid = glm::vec2(corners[0] + corners[2]) * 0.5f;
  tapAt_ = {mid.x, kWindowHeight - mid.y};
  moneyBeforeBuy_ = money;
  buyTapFrames_ = 1;
  input.Inject(engine::PointerPhase::Down, tapAt_);
  Report("upgrade_bought", std::string("\"line\":\"") +
                               (dynamic_cast<FireRateUpgradeButton*>(cheapest) ? "fireRate" : "burst") +
                               "\",\"price\":" + std::to_string(cheapest->upgradeCost));
  return true;
}

void AutoPlayer::MoveFinger(glm::vec2 by) {
  auto& input = engine::Input::Get();
  glm::vec2 next = finger_ + by;
  if (next.x < 10 || next.x > kWindowWidth - 10 || next.y < 10 || next.y > kWindowHeight - 10) {
    // Out of room on the glass: lift and put the finger down in the middle again.
    input.Inject(engine::PointerPhase::Up, finger_);
    finger_ = {kWindowWidth / 2, kWindowHeight / 2};
    input.Inject(engine::PointerPhase::Down, finger_);
    return;
  }
  finger_ = next;
  input.Inject(engine::PointerPhase::Move, finger_);
}

bool AutoPlayer::Assault(Manager& manager) {
  if (manager.CurrentGameState() != GameState::ShooterGame) return false;
  WeaponAimController* aim = nullptr;
  for (const auto& ref : aims_) {
    WeaponAimController* candidate = ref.get();
    if (!candidate || !candidate->isActiveAndEnabled()) continue;
    WeaponController* controller = candidate->Controller();
    if (controller && controller->Information() && controller->Information()->DidShooterGameStart()) aim = candidate;
  }
  if (!aim) return false;
  if (!assaultReported_) {
    assaultReported_ = true;
    Report("level_end_assault", "\"balance\":" + std::to_string(GameEconomy::PlayerMoney()));
  }
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return true;
  const engine::Camera::View view = camera->Snapshot();
  auto onScreen = [&view](const glm::vec3& world) {
    glm::vec3 v = view.ScreenToViewportPoint(view.WorldToScreenPoint(world));
    return v.z > 0 && v.x > 0.08f && v.x < 0.92f && v.y > 0.08f && v.y < 0.92f;
  };

  // The enemy that will arrive first, else the front building still standing.
  bool found = false;
  glm::vec3 target{0};
  float best = 1e9f;
  for (const auto& ref : levelEndEnemies_) {
    LevelEndEnemy* enemy = ref.get();
    if (!enemy || !enemy->gameObject().activeInHierarchy() || !enemy->IsAlive()) continue;
    glm::vec3 at = enemy->transform().position() + glm::vec3(0, 1, 0);
    if (at.z >= best || !onScreen(at)) continue;
    best = at.z;
    target = at;
    found = true;
  }
  if (!found) {
    for (const auto& ref : buildings_) {
      Building* building = ref.get();
      if (!building || !building->gameObject().activeInHierarchy() || building->isCameApart()) continue;
      glm::vec3 at;
      if (!AimPointOf(*building, onScreen, aimPoints_, at)) continue;
      float cost = at.z + std::abs(at.x) * 0.5f;
      if (cost >= best) continue;
      best = cost;
      target = at;
      found = true;
    }
  }
  if (!fingerDown_) {
    finger_ = {kWindowWidth / 2, kWindowHeight / 2};
    engine::Input::Get().Inject(engine::PointerPhase::Down, finger_);
    fingerDown_ = true;
    return true;
  }
  if (!found) {
    MoveFinger({0, 0});
    return true;
  }
  // Turn the weapon towards the target: the yaw and pitch still to go, back to finger pixels
  // through the drag's unit and the aim's speed.
  engine::Transform& weapon = aim->transform();
  const glm::vec3 to = glm::normalize(target - weapon.position());
  const glm::vec3 fwd = weapon.forward();
  const float yaw = glm::degrees(std::atan2(to.x, to.z) - std::atan2(fwd.x, fwd.z));
  const float pitch = glm::degrees(std::asin(std::clamp(to.y, -1.0f, 1.0f)) - std::asin(std::clamp(fwd.y, -1.0f, 1.0f)));
  engine::FingerMovement* gesture = FirstActive(gestures_);
  float perPixelX = 1, perPixelY = 1;
  if (gesture) {
    perPixelX = perPixelY = gesture->multiplier;
    if (gesture->unit == engine::FingerDeltaUnit::ScreenFraction) {
      perPixelX /= kWindowWidth;
      perPixelY /= kWindowHeight;
    }
  }
  const float degreesX = perPixelX * aim->aimSpeed, degreesY = perPixelY * aim->aimSpeed;
  // Window pixels run downwards; the drag's y runs up.
  glm::vec2 by{degreesX != 0 ? yaw / degreesX : 0, degreesY != 0 ? -pitch / degreesY : 0};
  // Half the way in a sixtieth of a second, no overshoot: the aim turns by the frame's drag
  // at every physics step, so a longer frame (a window drawing 20 a second) turns it by
  // more steps and moves the finger less. The 24 px a frame limit then means the same turn
  // a second at any frame rate.
  const float dt = engine::Time::unscaledDeltaTime();
  by *= 0.5f * (dt > 1.0f / 60 ? (1.0f / 60) / dt : 1.0f);
  by = glm::clamp(by, glm::vec2(-24), glm::vec2(24));
  MoveFinger(by);
  return true;
}

void AutoPlayer::StartLevel(Manager& manager) {
  // A finger still down from the last scene goes up first; the next touch is a fresh tap.
  if (fingerDown_) engine::Input::Get().Inject(engine::PointerPhase::Up, finger_);
  fingerDown_ = false;
  manager_.Reset(&manager);
  started_ = false;
  finalReported_ = false;
  assaultReported_ = false;
  panelFrames_ = tapFrames_ = 0;
  buyTapFrames_ = 0;
  startScreenFrames_ = 0;
  buyingDone_ = false;
  lastMoney_ = 0;
  lastKills_ = 0;
  lastLevels_ = WeaponValues::FireRateLevel + WeaponValues::BulletBurstLevel + WeaponValues::BulletCaliberLevel;
  // What a player reads off the screen, found once per scene: the scene's objects and the
  // pools' copies are all there from its load on.
  LookAtScene();
  current_ = LevelRecord{};
  current_.level = PlayerPrefKeys::CurrentLevel();
  balanceAtStart_ = GameEconomy::PlayerMoney();
  // What the level-end screen paid after the last level was booked is that level's too.
  if (!finished_.empty()) finished_.back().money += balanceAtStart_ - balanceAtEnd_;
  ReportLevelRecord();
  ledger_.SceneLoaded(manager, current_.level);
}

void AutoPlayer::ReportLevelRecord() {
  LevelFigures figures;
  if (ledger_.Close(figures)) Report("level_record", figures.Json());
}

void AutoPlayer::LookAtScene() {
  runnerEnemies_ = AllOf<RunnerEnemy>();
  levelEndEnemies_ = AllOf<LevelEndEnemy>();
  buildings_ = AllOf<Building>();
  aims_ = AllOf<WeaponAimController>();
  gates_ = AllOf<BaseWeaponUpgradeGate>();
  obstacles_ = AllOf<StationaryObstacle>();
  money_ = AllOf<CollectableMoney>();
  gestures_ = AllOf<engine::FingerMovement>();
  upgradeButtons_ = AllOf<WeaponUpgradeButton>();
  screens_.LookAtScene();
}

void AutoPlayer::EndLevel(bool complete) {
  current_.complete = complete;
  // The city's kills by rank, as the spawner booked them when the phase ended.
  if (EnemySpawner* spawner = EnemySpawner::Instance()) {
    for (size_t rank = 0; rank < 3; ++rank) current_.kills[rank] += spawner->KillStats()[rank];
  }
  balanceAtEnd_ = GameEconomy::PlayerMoney();
  current_.money = balanceAtEnd_ - balanceAtStart_;
  current_.seconds = engine::Time::time() - levelStart_;
  finished_.push_back(current_);
  ledger_.Ended(complete, current_.kills);
  Report("level_end", "\"level\":" + std::to_string(current_.level) + ",\"result\":\"" +
                          (complete ? "complete" : "fail") + "\",\"state\":\"" + StateHash() + "\"");
  started_ = false;
}

void AutoPlayer::Observe(Player& player, Manager& manager) {
  if (!started_ && LevelManager::IsLevelPlaying()) {
    started_ = true;
    // Again once the level runs: what the scene's first frames made is there too.
    LookAtScene();
    levelStart_ = engine::Time::time();
    ledger_.Started();
    Report("level_started", "\"level\":" + std::to_string(current_.level));
  } else if (started_ && !LevelManager::IsLevelPlaying()) {
    EndLevel(PlayerPrefKeys::CurrentLevel() > current_.level);
    return;
  }
  MoneyStackManager* stack = player.StackManager();
  int money = stack ? stack->MoneyCount() : 0;
  if (money > lastMoney_) Report("money_collected", "\"carried\":" + std::to_string(money));
  lastMoney_ = money;

  int levels = WeaponValues::FireRateLevel + WeaponValues::BulletBurstLevel + WeaponValues::BulletCaliberLevel;
  if (levels > lastLevels_)
    Report("gate_level_up", "\"fireRate\":" + std::to_string(WeaponValues::FireRateLevel) +
                                ",\"burst\":" + std::to_string(WeaponValues::BulletBurstLevel) +
                                ",\"caliber\":" + std::to_string(WeaponValues::BulletCaliberLevel) +
                                ",\"carried\":" + std::to_string(money));
  lastLevels_ = levels;

  int kills = 0;
  std::array<int, 3> byLevel{};
  for (const auto& ref : runnerEnemies_) {
    RunnerEnemy* enemy = ref.get();
    if (!enemy || enemy->IsAlive()) continue;
    ++kills;
    int rank = std::clamp(static_cast<int>(enemy->enemyLevel), 0, 2);
    ++byLevel[static_cast<size_t>(rank)];
  }
  if (kills > lastKills_)
    Report("enemy_killed", "\"kills\":" + std::to_string(kills) + ",\"balance\":" + std::to_string(GameEconomy::PlayerMoney()));
  lastKills_ = kills;
  current_.kills = byLevel;

  if (!finalReported_) {
    ForEachActive(gates_, [&](BaseWeaponUpgradeGate& gate) {
      if (!gate.IsFinalGate()) return;
      if (player.transform().position().z + 0.6f >= gate.transform().position().z &&
          manager.CurrentGameState() == GameState::ShooterGame) {
        finalReported_ = true;
        Report("final_gate_entered", std::string("\"state\":\"") + StateName(manager.CurrentGameState()) +
                                         "\",\"balance\":" + std::to_string(GameEconomy::PlayerMoney()));
      }
    });
  }
}

namespace {

// The x of the lane's middle beside the player: 0 on a straight track, the road's centre
// line on a level built along a generated road.
float LaneCentreX(Player& player) {
  glm::vec3 centre(0);
  if (auto* road = player.GetComponent<RoadPathLimiter>()) road->OffsetFromCentre(player.transform().position(), &centre);
  return centre.x;
}

}  // namespace

float AutoPlayer::TargetX(Player& player) const {
  const glm::vec3 p = player.transform().position();
  const float lane = LaneCentreX(player);
  auto ahead = [&](const glm::vec3& at, float reach) { return at.z > p.z && at.z < p.z + reach; };

  // Obstacles only take carried money: with money on the stack, swerve around the nearest
  // one ahead, whatever else there is.
  MoneyStackManager* stack = player.StackManager();
  const bool carrying = stack && stack->MoneyCount() > 0;
  float nearestObstacle = kObstacleReach;
  float swerve = NAN;
  if (carrying) {
    ForEachActive(obstacles_, [&](StationaryObstacle& obstacle) {
      glm::vec3 o = obstacle.transform().position();
      if (!ahead(o, nearestObstacle + 1) || o.z - p.z > nearestObstacle) return;
      if (std::abs(o.x - p.x) > 2.4f) return;
      nearestObstacle = o.z - p.z;
      swerve = o.x + (p.x >= o.x ? 2.8f : -2.8f);
      if (std::abs(swerve - lane) > kLaneLimit) swerve = o.x + (p.x >= o.x ? -2.8f : 2.8f);
    });
  }
  if (!std::isnan(swerve)) return swerve;

  // The gate it likes best in the row ahead.
  BaseWeaponUpgradeGate* chosen = nullptr;
  int best = 0;
  ForEachActive(gates_, [&](BaseWeaponUpgradeGate& gate) {
    if (gate.IsFinalGate() || !ahead(gate.transform().position(), kGateReach)) return;
    int preference = GatePreference(gate);
    if (preference > best) {
      best = preference;
      chosen = &gate;
    }
  });
  if (chosen) return chosen->transform().position().x;

  // A standing enemy close ahead pays for a melee blow.
  for (const auto& ref : runnerEnemies_) {
    RunnerEnemy* enemy = ref.get();
    if (!enemy || !enemy->gameObject().activeInHierarchy()) continue;
    glm::vec3 e = enemy->transform().position();
    if (enemy->IsAlive() && ahead(e, 9)) return e.x;
  }

  // The bundle that is cheapest to reach.
  float bestCost = 1e9f;
  float target = p.x;
  ForEachActive(money_, [&](CollectableMoney& money) {
    // The stack's own pivot bundle rides on the player; flying bundles cannot be taken.
    if (money.BeingCarried() || money.transform().IsChildOf(player.transform())) return;
    if (money.moneyCollider && !money.moneyCollider->enabled()) return;
    glm::vec3 m = money.transform().position();
    if (!ahead(m, kLookAhead)) return;
    float cost = (m.z - p.z) + 3 * std::abs(m.x - p.x);
    if (cost < bestCost) {
      bestCost = cost;
      target = m.x;
    }
  });
  return target;
}

void AutoPlayer::Steer(Player& player) {
  auto& input = engine::Input::Get();
  const float lane = LaneCentreX(player);
  float target = std::clamp(TargetX(player), lane - kLaneLimit, lane + kLaneLimit);
  float dx = target - player.transform().position().x;
  float speed = std::clamp(dx * 4, -8.0f, 8.0f);  // m/s wanted sideways

  // Back from metres per second to finger pixels per frame, through the mover's side speed
  // and the gesture's unit.
  auto* mover = player.PlayerMovement();
  engine::FingerMovement* gesture = FirstActive(gestures_);
  float perUnit = mover ? mover->sideSpeed * engine::Time::fixedDeltaTime() : 1;
  float units = perUnit != 0 ? speed / perUnit : 0;
  float pixels = units;
  if (gesture && gesture->multiplier != 0) {
    pixels = units / gesture->multiplier;
    if (gesture->unit == engine::FingerDeltaUnit::ScreenFraction) pixels *= kWindowWidth;
  }
  float next = finger_.x + pixels;
  if (next < 10 || next > kWindowWidth - 10) {
    // Out of room on the glass: lift and put the finger down in the middle again.
    input.Inject(engine::PointerPhase::Up, finger_);
    finger_ = {kWindowWidth / 2, 620};
    input.Inject(engine::PointerPhase::Down, finger_);
    return;
  }
  finger_.x = next;
  input.Inject(engine::PointerPhase::Move, finger_);
}

void AutoPlayer::Finish() {
  ReportLevelRecord();
  if (!out_) return;
  for (const LevelRecord& r : finished_) {
    std::fprintf(out_, "{\"level\":%d,\"result\":\"%s\",\"money\":%d,\"kills\":[%d,%d,%d],\"seconds\":%s}\n", r.level,
                 r.complete ? "complete" : "fail", r.money, r.kills[0], r.kills[1], r.kills[2], Num(r.seconds).c_str());
  }
  std::fflush(out_);
}

}  // namespace game
