#pragma once
// LevelLedger: the books of one played level, for balancing. It follows the money as the game
// moves it and puts each change where it happened: on the start screen (the upgrade buttons
// or the store), in the runner, in the city assault, or on the screens after the level (the
// claim). It also counts the bundles paid into gates, the ads shown, the city's strength
// against the weapon's, and reads the standings once the level's screens are done. A level's
// record closes when the next level scene comes (its claim and standings come after the level
// itself ends), or when the run ends.
#include <array>
#include <string>

namespace engine {
class AdsBackend;
}

namespace game {

class Manager;

// Fire rates past the table's end shrink towards nothing; a volley a frame is the most a
// weapon fires.
inline constexpr float kShortestVolleyGap = 1.0f / 60;

struct LevelFigures {
  int level = 0;
  bool complete = false;
  // Seconds of play (the real clock's, which runs on through ads and slow motion):
  double seconds = 0;  // from the first tap to the level's end
  double sceneSeconds = 0;  // from the scene's load to the next one's: screens and ads too
  int moneyBefore = 0, moneyAfter = 0;
  int earnedRunner = 0, earnedCity = 0, earnedClaim = 0, earnedStore = 0;
  int spentButtons = 0, spentStore = 0;
  int gateBundles = 0;  // bundles paid into the gates
  float claimMultiplier = 0;  // 0: no claim was made
  int fireRateLevel = 0, burstLevel = 0, caliberLevel = 0;  // after the gates
  int boughtFireRateLevel = 0, boughtBurstLevel = 0;  // stored, as the upgrade buttons left them
  std::string weapon;  // the weapon carried into the city
  float weaponDps = 0;  // the city weapon's damage per second at those levels
  std::array<int, 3> kills{};  // runner and city together, by rank
  int buildingsDestroyed = 0;
  int city = 0;
  std::string town;
  int townsDestroyed = 0;
  std::array<int, 3> cityEnemies{};  // sent by the city, by rank
  int cityHealth = 0;  // the standing buildings' health when the assault began
  int placement = 0, league = 0;
  int rewardedAds = 0, interstitials = 0, banners = 0;

  // One JSON object's fields (no braces), names as the lab's CSV columns.
  std::string Json() const;
};

class LevelLedger {
 public:
  // Counts the impressions of ads; null: the current engine's network.
  explicit LevelLedger(engine::AdsBackend* ads = nullptr);
  ~LevelLedger();
  LevelLedger(const LevelLedger&) = delete;
  LevelLedger& operator=(const LevelLedger&) = delete;

  // A level scene came: a new record opens (the last one closes first, see Close).
  void SceneLoaded(Manager& manager, int level);
  // The first tap: the runner runs.
  void Started();
  // Won or lost: the level's own figures are read now.
  void Ended(bool complete, const std::array<int, 3>& kills);
  // Each frame: the clock a record that closes after the engine has gone ends on.
  void Tick() { Now(); }
  // Closes the open record of an ended level; true when there was one, in figures.
  bool Close(LevelFigures& figures);

 private:
  enum class Phase { StartScreen, Runner, City, AfterLevel };
  void MoneyChanged(int balance);
  void CityBegins();
  // The real clock's seconds; the last seen once the engine has gone.
  double Now();

  Phase phase_ = Phase::StartScreen;
  bool open_ = false;   // a level was loaded
  bool ended_ = false;  // and it ended
  int balance_ = 0;
  double loadedAt_ = 0, startedAt_ = 0, lastNow_ = 0;
  LevelFigures figures_;
  engine::AdsBackend* ads_ = nullptr;  // the network whose impressions are counted
  int moneyId_ = 0, impressionId_ = 0;
};

}  // namespace game
