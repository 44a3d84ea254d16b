/*
 * Turns level events and a once-per-frame poll into the text report of a run. Each level start
 * appends a record, and a win or loss settles the newest one and schedules a picture. The poll
 * supplies the clock that schedule is measured on and keeps the newest record's money current, so
 * it has to run before every frame. Print only reads what has gathered by then, plus the current
 * money and level from the game's store.
 */
#include "app/citysiege/RunSummary.h"

#include <algorithm>
#include <cmath>

#include "game/core/GameEconomy.h"
#include "game/core/LevelManager.h"
#include "game/core/PlayerPrefKeys.h"

namespace citysiege {

RunSummary::RunSummary(std::filesystem::path dataDir, bool picturesPossible)
    : dataDir_(std::move(dataDir)), picturesPossible_(picturesPossible) {
  // The handlers capture this, so the ids are kept for the destructor to unsubscribe them before
  // the object goes.
  startId_ = game::LevelManager::LevelStart().Add([this] { Started(); });
  completeId_ = game::LevelManager::LevelComplete().Add([this] { Ended(true); });
  failId_ = game::LevelManager::LevelFail().Add([this] { Ended(false); });
}

RunSummary::~RunSummary() {
  game::LevelManager::LevelStart().Remove(startId_);
  game::LevelManager::LevelComplete().Remove(completeId_);
  game::LevelManager::LevelFail().Remove(failId_);
}

void RunSummary::Started() {
  Level level;
  level.number = game::PlayerPrefKeys::CurrentLevel();
  level.moneyAtStart = level.moneyAtEnd = game::GameEconomy::PlayerMoney();
  levels_.push_back(level);
}

void RunSummary::Ended(bool won) {
  // An end with no level started, or a second end for the same level, is dropped: the first result
  // stands and the picture time does not move.
  if (levels_.empty() || levels_.back().result != Level::Result::Playing) return;
  levels_.back().result = won ? Level::Result::Won : Level::Result::Lost;
  // now_ is the time of the latest poll, so a level that ends in the frame polled at 10.0 s has
  // its picture due at 11.5 s.
  pictureAt_ = now_ + kPictureDelay;
}

bool RunSummary::WantsPicture(double seconds) {
  now_ = seconds;
  // The reward of a won level is booked on its end screen, after the win: a level's money
  // counts until the next one starts.
  if (!levels_.empty()) levels_.back().moneyAtEnd = game::GameEconomy::PlayerMoney();
  if (!picturesPossible_ || pictureAt_ < 0 || seconds < pictureAt_) return false;
  // Cleared before returning, so each level end asks once, even if writing the picture then fails.
  pictureAt_ = -1;
  return true;
}

// One success sticks: a later failed write does not bring back the last-frame fallback.
void RunSummary::PictureTaken(bool written) { pictureWritten_ = pictureWritten_ || written; }

void RunSummary::Print(std::FILE* out, double secondsPlayed, const std::filesystem::path& milestones) const {
  int won = 0, lost = 0;
  for (const Level& l : levels_) {
    won += l.result == Level::Result::Won;
    lost += l.result == Level::Result::Lost;
  }
  std::fprintf(out, "\nCity Siege: %d s played, %zu level%s started: %d won, %d lost\n",
               int(std::lround(secondsPlayed)), levels_.size(), levels_.size() == 1 ? "" : "s", won, lost);
  for (const Level& l : levels_) {
    const char* result = l.result == Level::Result::Won    ? "won"
                         : l.result == Level::Result::Lost ? "lost"
                                                           : "still playing when the run stopped";
    // A loss prints its own minus sign, so only the plus is added: 500 to 620 gives +120, 500 to
    // 450 gives -50.
    int gained = l.moneyAtEnd - l.moneyAtStart;
    std::fprintf(out, "  level %d: %s, money %s%d\n", l.number, result, gained >= 0 ? "+" : "", gained);
  }
  std::fprintf(out, "  money now: %d; next level: %d\n", game::GameEconomy::PlayerMoney(),
               game::PlayerPrefKeys::CurrentLevel());
  std::fprintf(out, "  log: %s\n", (dataDir_ / "citysiege.log").string().c_str());
  if (pictureWritten_)
    std::fprintf(out, "  last level end: %s\n", picturePath().string().c_str());
  else if (!picturesPossible_)
    std::fprintf(out, "  no picture of the level end: no OpenGL context could be had\n");
  else {
    // A level can have ended just before the run stopped (--levels), too soon for its picture.
    const bool ended = std::any_of(levels_.begin(), levels_.end(),
                                   [](const Level& l) { return l.result != Level::Result::Playing; });
    const char* why = ended ? "the run stopped before the level end was drawn" : "no level ended";
    if (finalPictureWritten_)
      std::fprintf(out, "  %s; the last frame: %s\n", why, finalPicturePath().string().c_str());
    else
      std::fprintf(out, "  no picture: %s and the last frame could not be written\n", why);
  }
  if (!milestones.empty()) std::fprintf(out, "  autoplay milestones: %s\n", milestones.string().c_str());
}

}  // namespace citysiege
