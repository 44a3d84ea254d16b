#include "app/citysiege/browser/BrowserPlatform.h"

#include <algorithm>

#include <cstdio>

#include <emscripten.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/runner/Player.h"

namespace citysiege {

void PersistDataDir() { EM_ASM(Module.citysiegePersist && Module.citysiegePersist()); }

bool PageHidden() { return EM_ASM_INT(return document.hidden ? 1 : 0;) != 0; }

void BrowserStore::SetInt(const std::string& key, int value) {
  file_.SetInt(key, value);
  Committed();
}

void BrowserStore::DeleteKey(const std::string& key) {
  file_.DeleteKey(key);
  Committed();
}

void BrowserStore::DeleteAll() {
  file_.DeleteAll();
  Committed();
}

void BrowserStore::BeginTransaction() {
  ++depth_;
  file_.BeginTransaction();
}

void BrowserStore::EndTransaction() {
  file_.EndTransaction();
  depth_ = std::max(0, depth_ - 1);
  Committed();
}

// Inside a transaction nothing has reached the file yet.
void BrowserStore::Committed() {
  if (depth_ == 0) PersistDataDir();
}

namespace {

// Milliseconds of vibration for each impact pattern, in the order of the game's haptic
// types (selection, success, warning, failure, light, medium, heavy, rigid, soft).
constexpr int kImpactMilliseconds[] = {8, 20, 30, 45, 10, 20, 35, 15, 12};

void Vibrate(int milliseconds) {
  if (milliseconds > 0) EM_ASM({ if (navigator.vibrate) navigator.vibrate($0); }, milliseconds);
}

int ImpactMilliseconds(int pattern) {
  return pattern >= 0 && pattern < int(std::size(kImpactMilliseconds)) ? kImpactMilliseconds[pattern] : 0;
}

}  // namespace

void VibrationHaptics::Recorded(const engine::HapticCall& call) {
  DesktopHaptics::Recorded(call);
  using Kind = engine::HapticCall::Kind;
  switch (call.kind) {
    case Kind::Impact:
    case Kind::Pattern: Vibrate(ImpactMilliseconds(call.pattern)); break;
    case Kind::StartContinuous: Vibrate(int(std::clamp(call.duration, 0.0f, 5.0f) * 1000.0f)); break;
    case Kind::StopContinuous: EM_ASM({ if (navigator.vibrate) navigator.vibrate(0); }); break;
    default: break;
  }
}

}  // namespace citysiege

// What the page's tests read of the running game: the clock, the runner's position across
// the track, the primary pointer and the sound mixed so far, as JSON.
extern "C" EMSCRIPTEN_KEEPALIVE const char* citysiege_probe() {
  static char text[256];
  game::Player* player = game::Player::Instance();
  glm::vec3 at = player ? player->transform().position() : glm::vec3(0.0f);
  glm::vec2 pointer = engine::Input::PointerPosition();
  engine::AudioDeviceStats audio;
  if (engine::Engine::TryCurrent()) audio = engine::Audio::backend().DeviceStats();
  std::snprintf(text, sizeof text,
                "{\"time\":%.4f,\"player\":%s,\"x\":%.4f,\"pointer\":[%.1f,%.1f],\"held\":%s,"
                "\"audio\":{\"buffers\":%lld,\"audible\":%lld}}",
                engine::Time::time(), player ? "true" : "false", at.x, pointer.x, pointer.y,
                engine::Input::PointerHeld() ? "true" : "false", static_cast<long long>(audio.buffersMixed),
                static_cast<long long>(audio.buffersAudible));
  return text;
}
