// What a player sees of a runner enemy of the content: the damage number over a hit, the
// hit and death states of its animation controller, the white flash, the knock back, the
// death pop with its burst, and the distance it keeps from the camera.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Label.h"
#include "game/runner/EnemyAnimationController.h"
#include "game/runner/EnemyReactions.h"
#include "game/runner/RunnerEnemy.h"
#include "tests/game/runner/RunnerSceneKit.h"

namespace {

// Takes a runner enemy from the loaded track and reads back what a hit, a death or a near camera
// does to it. SetUp keeps the enemy, its EnemyReactions and its animator; the tests for hits and
// deaths set currentHp, deal one blow and step time. The enemy's own transform and that of its
// model are read separately: the knock back shows on the first, the pop and the distance from the
// camera on the second.
class EnemyFeedbackTest : public runner_testing::RunnerScene {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTrack());
    enemy = engine::FindObjectOfType<game::RunnerEnemy>();
    ASSERT_NE(enemy, nullptr);
    reactions = enemy->GetComponent<game::EnemyReactions>();
    ASSERT_NE(reactions, nullptr);
    // The tests use the model and the burst without further checks, so a missing reference has to
    // stop them here.
    ASSERT_TRUE(reactions->pivot && reactions->model && reactions->deathBurst);
    animator = enemy->AnimationController() ? enemy->AnimationController()->StateMachine() : nullptr;
    ASSERT_NE(animator, nullptr);
  }
  int State() const { return animator->GetCurrentStateInfo().nameHash; }
  // Samples one material, the first of the first mesh renderer found under the model; the flash is
  // judged by it alone.
  glm::vec4 FirstColor() {
    auto* r = reactions->model->gameObject().GetComponentInChildren<engine::MeshRenderer>();
    return r->materials().front()->color();
  }
  // The damage numbers out of the pool that show right now.
  std::vector<game::FloatingDamageText*> ShownNumbers() {
    std::vector<game::FloatingDamageText*> shown;
    for (auto* n : engine::FindObjectsOfType<game::FloatingDamageText>())
      if (n->gameObject().activeInHierarchy()) shown.push_back(n);
    return shown;
  }

  game::RunnerEnemy* enemy = nullptr;
  game::EnemyReactions* reactions = nullptr;
  engine::Animator* animator = nullptr;
};

TEST_F(EnemyFeedbackTest, AHitShowsItsNumberOverTheEnemyThenTheNumberGoesBackToItsPool) {
  // Enough health to outlive a hit that shows 9, so the number is seen without a death.
  enemy->currentHp = 100;
  enemy->TakeBullet(game::WeaponType::M4A1);
  auto shown = ShownNumbers();
  ASSERT_EQ(shown.size(), 1u);
  ASSERT_TRUE(shown[0]->damageText);
  EXPECT_EQ(shown[0]->damageText->text, "9");
  // Measured from the animation controller's transform and before any step, so the number has had
  // no time to drift.
  glm::vec3 at = shown[0]->transform().position() - enemy->AnimationController()->transform().position();
  EXPECT_NEAR(glm::length(at - glm::vec3(0, game::RunnerEnemy::kDamageTextHeight, 0)), 0, 1e-3f) << "over the model";
  StepSeconds(0.75);
  EXPECT_GT(shown[0]->transform().localScale().x, 0.5f) << "it grows into view";
  StepSeconds(1.0);
  EXPECT_TRUE(ShownNumbers().empty());
}

TEST_F(EnemyFeedbackTest, AHitPlaysHitFlashesWhiteKnocksBackAndReturnsToTheWalk) {
  glm::vec4 own = FirstColor();
  // If the enemy were white already, the flash could not be told from its own colour.
  ASSERT_NE(own, glm::vec4(1));
  EXPECT_EQ(State(), engine::Animator::StringToHash("Run"));
  // Taken before the blow; the whole change half a second later must equal kKnockBack, so the
  // enemy may not move along z by itself meanwhile.
  float z = enemy->transform().position().z;
  enemy->currentHp = 100;
  Step();
  enemy->TakeMeleeDamage(20);
  Step();
  EXPECT_EQ(State(), engine::Animator::StringToHash("Hit"));
  glm::vec4 flash = FirstColor();
  // The weakest channel is tested: a red tint such as (1, 0.3, 0.3) gives 0.3 and fails. The bound
  // is below 1 because a frame has passed since the hit.
  EXPECT_GT(std::min({flash.r, flash.g, flash.b}), 0.84f) << "white, not a tint";
  StepSeconds(0.5);
  EXPECT_NEAR(enemy->transform().position().z - z, game::EnemyAnimationController::kKnockBack, 1e-3f)
      << "pushed away from the runner";
  // Exact equality, so the flash must give the colour back in full and not merely fade close to
  // it.
  EXPECT_EQ(FirstColor(), own);
  EXPECT_EQ(State(), engine::Animator::StringToHash("Run"));
}

TEST_F(EnemyFeedbackTest, ADeathFallsPopsWithABurstAndIsGone) {
  enemy->currentHp = 5;
  enemy->TakeBullet(game::WeaponType::ROCKET_GUN);
  Step();
  int state = State();
  bool falls = false;
  for (const char* name : {"Die1", "Die2", "Die3", "Die4"}) falls |= state == engine::Animator::StringToHash(name);
  EXPECT_TRUE(falls);
  // Already present one frame after the death, before the model has popped.
  EXPECT_GT(reactions->deathBurst->particleCount(), 0);
  // Just past popTime, when the model must have shrunk to exactly nothing.
  StepSeconds(reactions->popTime + 0.05);
  EXPECT_EQ(reactions->model->localScale(), glm::vec3(0));
}

TEST_F(EnemyFeedbackTest, ItStopsShortOfTheCameraAndIsGoneOnceTheCameraHasPassedIt) {
  engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  StepSeconds(3);  // the camera settles behind the runner
  glm::vec3 eye = camera->transform().position();
  struct {
    float ahead;  // m from the camera to the enemy's body
    // The two middle cases are where the model and the enemy part: at 0.5 m the enemy is almost at
    // the camera, but its model must still be about keepAway ahead. At -1 the camera has passed
    // and the model must be gone.
    bool shown;
  } cases[] = {{20, true}, {reactions->keepAway - 2, true}, {0.5f, true}, {-1, false}};
  for (const auto& c : cases) {
    enemy->transform().SetPosition({eye.x + 2, 0, eye.z + c.ahead});  // beside the runner, untouched
    Step();
    EXPECT_EQ(reactions->model->localScale().x > 0, c.shown)
        << c.ahead;
    if (!c.shown) continue;
    // The camera's place is read again after the step, since it may have moved from eye; the 0.3
    // below leaves room for that.
    float modelAhead = reactions->model->position().z - camera->transform().position().z;
    // The larger of the two distances applies: a far enemy is drawn where it stands, a near one is
    // held at keepAway.
    EXPECT_GE(modelAhead, std::max(c.ahead, reactions->keepAway) - 0.3f) << c.ahead;
  }
}

}  // namespace
