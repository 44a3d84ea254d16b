#pragma once
// ScreenPlayer: the autoplay player's hand on the screens between levels. On an ad card it
// watches to the end and closes it; on the level-end screen it waits for the best zone of
// the claim bar and claims through the rewarded video, and takes the plain money with the
// lose-it button when no video can be had (none ready, skipped or failed); on the
// leaderboard it watches the climb and continues. Taps are a press one frame and a release
// the next.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Object.h"

namespace engine {
class RectTransform;
}

namespace game {

class LeaderboardUI;
class LevelEndUI;

class ScreenPlayer {
 public:
  // (milestone, JSON fields) for the autoplay report; paid: money a choice added.
  using Report = std::function<void(const std::string&, const std::string&)>;
  using Paid = std::function<void(int)>;
  ScreenPlayer(Report report, Paid paid) : report_(std::move(report)), paid_(std::move(paid)) {}

  // Whether a screen wants the finger now: an ad card, the level-end screen's choice or
  // the leaderboard.
  bool Wants();
  // Plays this frame on that screen (the runner's finger must be up).
  void Play();
  // Finds the scene's level-end screen and leaderboard, inactive ones too; call when a
  // level scene has come.
  void LookAtScene();
  // The scene's leaderboard, shown or not.
  LeaderboardUI* Leaderboard() const;

 private:
  LevelEndUI* ChoosingScreen() const;  // while its choice is on show
  LeaderboardUI* ShownLeaderboard() const;  // while it plays (its backdrop is up)
  void PlayAdCard();
  void PlayLevelEnd(LevelEndUI& screen);
  void PlayLeaderboard(LeaderboardUI& board);
  void Tap(engine::RectTransform& target);
  void Choose(const char* milestone, const std::string& fields);

  Report report_;
  Paid paid_;
  std::vector<engine::Ref<LevelEndUI>> levelEndScreens_;
  std::vector<engine::Ref<LeaderboardUI>> boards_;
  engine::Ref<LevelEndUI> screen_;  // the screen the choice below belongs to
  std::optional<glm::vec2> pendingUp_;
  bool claimTried_ = false;
  bool chosen_ = false;
  double shownAt_ = -1;  // when the choice became visible
  int balanceBefore_ = 0;
  int paidSoFar_ = 0;
};

}  // namespace game
