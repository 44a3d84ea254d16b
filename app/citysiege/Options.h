#pragma once
// The command line of citysiege.
#include <optional>
#include <string>

#include "engine/platform/SimulatedAds.h"

namespace citysiege {

struct Options {
  bool help = false;     // print the usage and stop
  bool version = false;  // print the version and stop
  bool headless = false;
  std::string dataDir;  // empty: the default data dir
  std::optional<unsigned> seed;
  std::optional<long> frames;
  std::optional<double> seconds;
  std::string screenshot;         // PNG to write; empty: none
  double screenshotAt = 0;        // simulated seconds
  bool gles = false;              // OpenGL ES 3.0 instead of OpenGL 3.3 core
  std::string inputFile;  // scripted pointer events; empty: none
  bool autoplay = false;  // the built-in player plays
  bool buyUpgrades = false;  // and spends its money on the upgrade buttons
  int physicsThreads = 1;     // threads a physics step may use
  std::optional<int> levels;  // stop after the whole flow of so many completed levels
  engine::AdFill ads = engine::AdFill::Fill;  // what the simulated ad network does
  bool verbose = false;  // the log's info and debug lines on stderr too
  bool fps = false;      // an on-screen readout of the frame time
  std::string scene;  // the first scene; empty: the splash
  bool summary = false;  // a short account of the run at exit, and a picture of the last level end
  std::string levelScene;     // every level plays this scene; empty: the levels' own
  std::string record;  // a recording of the session to write; empty: none
  std::string replay;  // a recording to play back and check; empty: none
};

// Parses argv; on a bad or unknown flag returns nullopt and sets error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();
const char* Version();

}  // namespace citysiege
