// Aiming the city weapon in a real level: a drag turns the weapon and carries the crosshair
// with it, and however far the finger goes the crosshair stays inside the screen's margin.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Manager.h"
#include "game/levelend/CrosshairManager.h"
#include "game/levelend/WeaponAimController.h"
#include "game/runner/InputValue.h"
#include "tests/game/runner/RunnerSceneKit.h"
#include "tests/support/EngineFixture.h"

namespace {

class AimTest : public testing_support::EngineFixture {
 protected:
  // Where the crosshair's world point shows, as a fraction of the screen.
  glm::vec3 Viewport() {
    engine::Camera* camera = engine::Camera::main();
    return camera->ScreenToViewportPoint(camera->WorldToScreenPoint(aim->CrosshairWorldPosition()));
  }
  void Drag(glm::vec2 value, double seconds) {
    game::InputValue::HaveInput = true;
    game::InputValue::Value = value;
    StepSeconds(seconds);
    game::InputValue::HaveInput = false;
    game::InputValue::Reset();
  }
  game::WeaponAimController* aim = nullptr;
};

TEST_F(AimTest, ADragTurnsTheWeaponAndTheCrosshairStaysInsideTheMargin) {
  ASSERT_TRUE(engine().scenes().LoadScene("GameScene1"));
  Step(2);
  aim = engine::FindObjectOfType<game::WeaponAimController>();
  ASSERT_NE(aim, nullptr);
  game::Manager::Instance()->SwitchToLevelEndShooterGame();
  StepSeconds(2);  // the cameras arrive and the weapon starts firing
  const glm::vec3 start = Viewport();
  const float yaw = aim->transform().eulerAngles().y;
  EXPECT_GT(start.x, 0.2f);
  EXPECT_LT(start.x, 0.8f);

  Drag({1, 0}, 0.3);  // a short drag to the right
  const glm::vec3 right = Viewport();
  EXPECT_GT(right.x, start.x + 0.005f);
  EXPECT_NE(aim->transform().eulerAngles().y, yaw);
  // Held still, nothing moves.
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Viewport().x, right.x);

  const float lo = game::WeaponAimController::kScreenMargin, hi = 1 - lo;
  for (glm::vec2 way : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
    Drag(way * 4.0f, 3);
    const glm::vec3 v = Viewport();
    EXPECT_TRUE(v.x > lo && v.x < hi && v.y > lo && v.y < hi) << "after a long drag " << way.x << "," << way.y
                                                                << ": " << v.x << ", " << v.y;
  }
  // The crosshair's image sits where its world point shows.
  engine::RectTransform* mark = engine::RectTransform::Of(game::CrosshairManager::Instance()->gameObject());
  ASSERT_NE(mark, nullptr);
  const glm::vec3 screen = engine::Camera::main()->WorldToScreenPoint(aim->CrosshairWorldPosition());
  EXPECT_NEAR(mark->position().x, screen.x, 1);
  EXPECT_NEAR(mark->position().y, screen.y, 1);
}

}  // namespace
