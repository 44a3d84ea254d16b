#pragma once
// The fixture track (tests/fixtures/scenes/RunnerTrack.json: the content's player, pools,
// cameras and HUD on a short track) and helpers to drive it.
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/core/Manager.h"
#include "game/runner/MoneyStackManager.h"
#include "game/runner/MoveRigidbodyVelocityStraight.h"
#include "game/runner/Player.h"
#include "game/weapons/WeaponValues.h"
#include "tests/support/EngineFixture.h"

namespace runner_testing {

class RunnerScene : public testing_support::EngineFixture {
 protected:
  RunnerScene() {
    engine().scenes().RegisterScene("RunnerTrack", CITYSIEGE_FIXTURES_DIR "/scenes/RunnerTrack.json");
  }

  // Loads the track and lets its first frame run; false when it does not load cleanly.
  bool LoadTrack() {
    if (!engine().scenes().LoadScene("RunnerTrack")) return false;
    Step();
    player = game::Player::Instance();
    manager = game::Manager::Instance();
    return player && manager;
  }
  void FingerDown(glm::vec2 at = {270, 620}) { engine::Input::Get().Inject(engine::PointerPhase::Down, at); }
  void FingerUp(glm::vec2 at = {270, 620}) { engine::Input::Get().Inject(engine::PointerPhase::Up, at); }
  // Moves the player (and its body) to a point of the track.
  void Teleport(const glm::vec3& at) { player->transform().SetPosition(at); }
  game::MoveRigidbodyVelocityStraight& Mover() { return *player->PlayerMovement(); }
  game::MoneyStackManager& Stack() { return *player->StackManager(); }
  template <class T>
  T* Find(const std::string& objectName) {
    for (T* t : engine::FindObjectsOfType<T>(true))
      if (t->gameObject().name() == objectName) return t;
    return nullptr;
  }
  void ExpectCleanLog() {
    for (auto& e : log().entries())
      if (e.level > engine::LogLevel::Info) ADD_FAILURE() << e.text;
  }

  game::Player* player = nullptr;
  game::Manager* manager = nullptr;
};

}  // namespace runner_testing
