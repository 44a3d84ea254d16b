#pragma once
// RunSummary: what a newcomer wants to know after an unattended run: which levels were won
// or lost, the money, the time played, and where the log and a picture of the last level end
// are. It follows the level events while it lives and asks for a picture shortly after each
// level ends, so the end screen is in it.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace citysiege {

class RunSummary {
 public:
  // Pictures go to dataDir; picturesPossible is false when no GL context could be had.
  RunSummary(std::filesystem::path dataDir, bool picturesPossible);
  ~RunSummary();
  RunSummary(const RunSummary&) = delete;
  RunSummary& operator=(const RunSummary&) = delete;

  // Called before each frame with the seconds played so far; true when this frame should
  // be drawn and kept as the picture of the last level end.
  bool WantsPicture(double seconds);
  void PictureTaken(bool written);
  // Where the picture goes.
  std::filesystem::path picturePath() const { return dataDir_ / "last-level-end.png"; }
  // When no level ended, the run's last frame is drawn instead, to this file.
  bool WantsFinalPicture() const { return picturesPossible_ && !pictureWritten_; }
  std::filesystem::path finalPicturePath() const { return dataDir_ / "last-frame.png"; }
  void FinalPictureTaken(bool written) { finalPictureWritten_ = written; }

  // The account, a few lines of plain text. milestones: the autoplay file, or empty.
  void Print(std::FILE* out, double secondsPlayed, const std::filesystem::path& milestones) const;

  // Seconds after a level's end at which its picture is taken.
  static constexpr double kPictureDelay = 1.5;

 private:
  struct Level {
    int number = 0;
    enum class Result { Playing, Won, Lost } result = Result::Playing;
    int moneyAtStart = 0;
    int moneyAtEnd = 0;
  };
  void Started();
  void Ended(bool won);

  std::filesystem::path dataDir_;
  bool picturesPossible_;
  bool pictureWritten_ = false;
  bool finalPictureWritten_ = false;
  double now_ = 0;
  double pictureAt_ = -1;  // < 0: none due
  std::vector<Level> levels_;
  int startId_ = 0, completeId_ = 0, failId_ = 0;
};

}  // namespace citysiege
