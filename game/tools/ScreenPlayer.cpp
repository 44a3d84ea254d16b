/*
 * Plays the screens between levels by injecting pointer events, with at most one press or release
 * per call of Play. A pending release comes first, then an ad card, the leaderboard and last the
 * level-end screen. LookAtScene has to fill the screen lists before the last two can be found,
 * while ad cards are looked up afresh. Wants tests the same conditions as Play, so it also stays
 * true for the frame that owes a release. The choice state belongs to one level-end screen and
 * starts over when another is played.
 */
#include "game/tools/ScreenPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Ads.h"
#include "engine/platform/SimulatedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEconomy.h"
#include "game/framework/BetterButton.h"
#include "engine/platform/Store.h"
#include "game/ui/ClaimBar.h"
#include "game/ui/LeaderboardUI.h"
#include "game/ui/LevelEndUI.h"

namespace game {

namespace {

constexpr double kNoVideoPatience = 3;  // s it waits for a video before it takes the plain money

// The simulated ads hold the card they show; another backend's card is looked for.
engine::AdCard* ShownCard() {
  // With the simulated backend its own card decides: a card that exists but is inactive gives
  // null, with no search of the scene.
  if (auto* simulated = dynamic_cast<engine::SimulatedAds*>(&engine::Ads::backend())) {
    engine::AdCard* card = simulated->card();
    return card && card->gameObject().activeInHierarchy() ? card : nullptr;
  }
  return engine::FindObjectOfType<engine::AdCard>();
}

template <class T>
T* FirstLive(const std::vector<engine::Ref<T>>& list) {
  // Refs whose object is gone yield null and are passed over, so lists from an earlier look at the
  // scene do no harm.
  for (const auto& ref : list)
    if (T* t = ref.get()) return t;
  return nullptr;
}

}  // namespace

void ScreenPlayer::LookAtScene() {
  levelEndScreens_.clear();
  for (LevelEndUI* screen : engine::FindObjectsOfType<LevelEndUI>(true)) levelEndScreens_.emplace_back(screen);
  boards_.clear();
  for (LeaderboardUI* board : engine::FindObjectsOfType<LeaderboardUI>(true)) boards_.emplace_back(board);
}

LevelEndUI* ScreenPlayer::ChoosingScreen() const {
  LevelEndUI* screen = FirstLive(levelEndScreens_);
  if (!screen || !screen->panel || !screen->panel->gameObject().activeInHierarchy()) return nullptr;
  // Chosen: the screen may stay up behind the next prompt, but it asks for nothing more.
  if (screen->CanPromptClose()) return nullptr;
  return screen;
}

LeaderboardUI* ScreenPlayer::Leaderboard() const { return FirstLive(boards_); }

LeaderboardUI* ScreenPlayer::ShownLeaderboard() const {
  // Takes the first active board, then still gives null while its background is missing or hidden:
  // an active board object alone does not mean that it plays.
  LeaderboardUI* board = nullptr;
  for (const auto& ref : boards_)
    if (LeaderboardUI* b = ref.get(); b && b->gameObject().activeInHierarchy()) {
      board = b;
      break;
    }
  if (!board || !board->background || !board->background->activeInHierarchy()) return nullptr;
  return board;
}

namespace {

float BestMultiplier(const ClaimBar& bar) {
  // Starts at 1, which is also what FindMultiplier gives outside the zones; a bar without zones is
  // therefore claimed at once instead of waited on forever.
  float best = 1;
  for (const ClaimData& zone : bar.claimBars) best = std::max(best, zone.multiplier);
  return best;
}

}  // namespace

bool ScreenPlayer::Wants() { return pendingUp_ || ShownCard() || ChoosingScreen() || ShownLeaderboard(); }

void ScreenPlayer::Play() {
  // The release goes to the spot of the press even if that screen has closed since. Nothing else
  // is played in this call, so a press is never followed by a second press without a release
  // between.
  if (pendingUp_) {
    engine::Input::Get().Inject(engine::PointerPhase::Up, *pendingUp_);
    pendingUp_.reset();
    return;
  }
  // A card on show ends the call even while PlayAdCard only waits, so nothing behind it gets
  // tapped.
  if (ShownCard()) return PlayAdCard();
  // The leaderboard comes after the level-end screen, over it.
  if (LeaderboardUI* board = ShownLeaderboard()) return PlayLeaderboard(*board);
  if (LevelEndUI* screen = ChoosingScreen()) PlayLevelEnd(*screen);
}

void ScreenPlayer::PlayLeaderboard(LeaderboardUI& board) {
  // It watches the climb, then continues once the button is usable.
  engine::Button* next = board.continueBtn.get();
  if (!next || !next->gameObject().activeInHierarchy() || !next->interactable) return;
  report_("leaderboard", "\"placement\":" + std::to_string(engine::Prefs::GetInt("playerPlacement")));
  if (auto* rt = engine::RectTransform::Of(next->gameObject())) Tap(*rt);
}

void ScreenPlayer::Tap(engine::RectTransform& target) {
  glm::vec3 corners[4];
  target.GetWorldCorners(corners);
  // Corners 0 and 2 lie diagonally opposite, so their mean is the centre. The y axis is then
  // flipped for the input: on a screen 1920 high, a centre at y 300 is pressed at 1620.
  const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  const glm::vec2 window(centre.x, static_cast<float>(engine::Input::ScreenSize().y) - centre.y);
  engine::Input::Get().Inject(engine::PointerPhase::Down, window);
  pendingUp_ = window;
}

void ScreenPlayer::PlayAdCard() {
  engine::AdCard* card = ShownCard();
  engine::Button* close = card->closeButton();
  if (!card->watched() || !close || !close->gameObject().activeInHierarchy()) return;
  report_("ad_watched", std::string("\"kind\":\"") +
                            (card->kind() == engine::AdCard::Kind::Rewarded ? "rewarded" : "interstitial") + "\"");
  if (auto* rt = engine::RectTransform::Of(close->gameObject())) Tap(*rt);
}

void ScreenPlayer::Choose(const char* milestone, const std::string& fields) {
  chosen_ = true;
  report_(milestone, fields);
}

void ScreenPlayer::PlayLevelEnd(LevelEndUI& screen) {
  // A new screen sets the baseline for everything paid later, so this has to run before its choice
  // adds money.
  if (screen_.get() != &screen) {
    screen_.Reset(&screen);
    claimTried_ = chosen_ = false;
    shownAt_ = -1;
    paidSoFar_ = 0;
    balanceBefore_ = GameEconomy::PlayerMoney();
  }
  // What the choice paid, as it lands.
  const int paid = GameEconomy::PlayerMoney() - balanceBefore_;
  if (paid != paidSoFar_) {
    if (paid_) paid_(paid - paidSoFar_);
    report_("reward_paid", "\"earned\":" + std::to_string(screen.TotalCollectedDiamond()) + ",\"paid\":" +
                               std::to_string(paid) + ",\"balance\":" + std::to_string(GameEconomy::PlayerMoney()));
    paidSoFar_ = paid;
  }
  if (chosen_) return;
  ClaimBar* bar = screen.claimBar.get();
  engine::Button* loseIt = screen.loseItContinueBtn.get();
  engine::Transform* frame = loseIt ? loseIt->transform().parent() : nullptr;
  // Both choices are on show once the lose-it button has grown in.
  if (!bar || !loseIt || !frame || frame->localScale().x < 0.99f) return;
  const double now = engine::Time::time();
  // The patience for a video counts from the first frame with both choices visible, not from when
  // the screen opened.
  if (shownAt_ < 0) shownAt_ = now;
  auto takePlain = [&] {
    Choose("reward_lose_it", "\"earned\":" + std::to_string(screen.TotalCollectedDiamond()));
    if (auto* rt = engine::RectTransform::Of(loseIt->gameObject())) Tap(*rt);
  };
  BetterButton* claim = bar->claimBtn.get();
  // The release used up the Play call after the press, so this point is not reached while the
  // claim button is still held down. Until the bar clears isRWClicked, the video is taken to be
  // pending and nothing is pressed.
  if (claimTried_) {
    // A skipped or failed video clears the press: the plain money it is.
    if (!bar->isRWClicked) takePlain();
    return;
  }
  if (!claim || !claim->interactable()) {
    if (now - shownAt_ > kNoVideoPatience) takePlain();
    return;
  }
  const float multiplier = bar->FindMultiplier();
  // Waits for the cursor to reach the best zone. The multiplier reported is the one at the press,
  // cut to a whole number (2.5 gives 2); the bar works out its payment itself from where the
  // cursor stops.
  if (multiplier < BestMultiplier(*bar)) return;
  claimTried_ = true;
  report_("reward_claim", "\"multiplier\":" + std::to_string(static_cast<int>(multiplier)) +
                              ",\"earned\":" + std::to_string(screen.TotalCollectedDiamond()));
  if (auto* rt = engine::RectTransform::Of(claim->gameObject())) Tap(*rt);
}

}  // namespace game
