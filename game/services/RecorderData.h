#pragma once
// RecorderData: bookkeeping for whoever films the game's promotional footage - how many
// stills and clips have been taken so far, so a session can pick up its numbering where
// the last one stopped. The game itself never reads or writes it: it is the recording
// tools' own asset, the resource "RecorderData".
#include <cstdint>

#include "engine/core/Reflect.h"
#include "engine/core/Resources.h"

namespace game {

class RecorderData : public engine::DataAsset {
  ENGINE_ASSET(RecorderData)

 public:
  static constexpr const char* kResourcePath = "RecorderData";

  void Reflect(engine::Reflector& r) override {
    r("screenshotTakeCount", screenshotTakeCount);
    r("videoTakeCount", videoTakeCount);
  }

  int32_t screenshotTakeCount = 0;
  int32_t videoTakeCount = 0;
};

}  // namespace game
