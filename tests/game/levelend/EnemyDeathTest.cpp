// What a player sees of a level-end enemy of the content when it is shot: its damage number
// over it, punchy and short-lived, and its death: a fall, a pop with a burst, and no body
// left in view, while the enemy itself stays where it died, as the spawner counts it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Label.h"
#include "game/framework/ObjectPooler.h"
#include "game/levelend/LevelEndEnemy.h"
#include "game/runner/EnemyAnimationController.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::FloatingDamageText;

// Shoots a pooled enemy built from the content's prefabs and follows its damage number and its
// death frame by frame. SetUp fills the pools, spawns the enemy through them and waits until it
// has grown in; each test then sets the health, fires one bullet and steps time. The scale of the
// Rig transform stands for what is seen of the body, while the active flag of the enemy's object
// tells whether it is still out of its pool.
class EnemyDeathTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    auto* pools = engine::GameObject::Create("Pools");
    pools->SetActive(false);
    pooler = pools->AddComponent<game::ObjectPooler>();
    pools->SetActive(true);
    auto number = engine::Prefab::Load("prefabs/runner/FloatingDamageText.json");
    auto enemyTemplate = engine::Prefab::Load("prefabs/levelend/enemies/MidLevelEnemy.json");
    ASSERT_TRUE(number && enemyTemplate);
    pooler->AddToPool("FloatingDamageText", *number, 4);
    pooler->AddToPool("MidLevelEnemy", *enemyTemplate, 1);
    engine::GameObject* go = pooler->Spawn("MidLevelEnemy", glm::vec3(0), glm::quat(1, 0, 0, 0));
    ASSERT_NE(go, nullptr);
    enemy = go->GetComponent<game::LevelEndEnemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->AnimationController(), nullptr);
    rig = enemy->AnimationController()->transform().Find("Rig");
    ASSERT_NE(rig, nullptr);
    StepSeconds(2.5);  // grown in
  }
  // Only the numbers out of their pool are active.
  static std::vector<FloatingDamageText*> ShownNumbers() { return engine::FindObjectsOfType<FloatingDamageText>(); }
  // Sums over the enemy's particle systems, inactive ones included, so the test need not know
  // which of them makes the burst.
  int BurstParticles() {
    int count = 0;
    for (auto* p : enemy->gameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) count += p->particleCount();
    return count;
  }

  game::ObjectPooler* pooler = nullptr;
  game::LevelEndEnemy* enemy = nullptr;
  engine::Transform* rig = nullptr;
};

TEST_F(EnemyDeathTest, AHitShowsAnOutlinedNumberThatPopsPastItsSizeThenShrinksAwayToItsPool) {
  // Far above the 13 that the number shows, so the enemy survives and no death mixes into the
  // test.
  enemy->currentHp = 100;
  enemy->TakeBullet(game::WeaponType::ROCKET_GUN);
  auto shown = ShownNumbers();
  ASSERT_EQ(shown.size(), 1u);
  engine::Label* label = shown[0]->damageText.get();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "13");
  EXPECT_EQ(label->font, "Lato-Black");
  EXPECT_GT(label->outlineWidth, 0);
  glm::vec3 over = shown[0]->transform().position() - enemy->transform().position();
  // Read before any frame is stepped, so this is the height at which the number starts.
  EXPECT_NEAR(over.y, game::LevelEndEnemy::kDamageTextHeight, 1e-3f);
  engine::Transform& number = shown[0]->transform();
  float peak = 0;
  for (double t = 0; t < 0.3; t += 1.0 / 60) {
    Step();
    // The largest scale is kept because the overshoot lasts only part of these 0.3 s.
    peak = std::max(peak, number.localScale().x);
  }
  EXPECT_GT(peak, FloatingDamageText::kEndScale) << "it pops in past its size";
  // With the 0.3 s already stepped this ends about 0.2 s before kDuration; the next 0.3 s run
  // about 0.1 s past it, when the number must be gone.
  StepSeconds(FloatingDamageText::kDuration - 0.5);
  EXPECT_LT(number.localScale().x, FloatingDamageText::kEndScale * 0.5f) << "shrinking away at the end";
  StepSeconds(0.3);
  EXPECT_TRUE(ShownNumbers().empty()) << "back in its pool";
}

TEST_F(EnemyDeathTest, ADeathFallsPopsWithABurstAndLeavesNoBodyInViewButTheEnemyStays) {
  // A copy taken once the enemy is full grown; the swelling and the end at zero are measured
  // against it.
  const glm::vec3 rest = rig->localScale();
  enemy->currentHp = 1;
  enemy->TakeBullet(game::WeaponType::AXE);
  ASSERT_FALSE(enemy->IsAlive());
  Step();
  int state = enemy->AnimationController()->StateMachine()->GetCurrentStateInfo().nameHash;
  bool falls = false;
  // Any of the four falls will do, since the test does not fix which one is played.
  for (const char* name : {"Die1", "Die2", "Die3", "Die4"}) falls |= state == engine::Animator::StringToHash(name);
  EXPECT_TRUE(falls);
  EXPECT_EQ(rig->localScale(), rest) << "the body is seen falling first";
  float peak = 0;
  int burst = 0;
  for (double t = 0; t < 1.0; t += 1.0 / 60) {
    Step();
    // Both peaks are gathered on each frame, because by the end of the second the rig is at zero
    // and the burst may have faded.
    peak = std::max(peak, rig->localScale().x);
    burst = std::max(burst, BurstParticles());
  }
  EXPECT_GT(peak, rest.x) << "it swells as it pops";
  EXPECT_GT(burst, 0);
  EXPECT_EQ(rig->localScale(), glm::vec3(0)) << "no body left lying on the road";
  StepSeconds(3);
  EXPECT_EQ(rig->localScale(), glm::vec3(0));
  EXPECT_TRUE(enemy->gameObject().activeSelf()) << "the dead enemy stays where it fell, out of its pool";
  // The object stays active, so its collider has to be off, or a body that is no longer seen could
  // still be hit.
  EXPECT_FALSE(enemy->bodyCollider->enabled());
}

}  // namespace
