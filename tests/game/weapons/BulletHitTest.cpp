/*
 * Checks what a bullet does to the bodies it meets: an enemy loses hit points by the weapon type,
 * a body with no enemy component is passed, and a blast hurts enemies around a point. The fixture
 * builds enemies and bullets from bare objects. Targets are created and stepped before the bullet
 * exists, then the bullet flies or its blast is called directly, and hit points or its active flag
 * are read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/runner/RunnerEnemy.h"
#include "game/weapons/Bullet.h"
#include "game/weapons/BulletDetector.h"
#include "game/weapons/ExplosiveBullet.h"
#include "tests/support/EngineFixture.h"

using game::WeaponType;

namespace {

class BulletHitTest : public testing_support::EngineFixture {
 protected:
  // The object stays inactive until hit points and trigger colliders are set. All the colliders
  // sit on one body, so a test can count damage per collider.
  game::RunnerEnemy* MakeEnemy(const glm::vec3& at, float hp, int colliders = 1) {
    auto* go = engine::GameObject::Create("Enemy");
    go->transform().SetPosition(at);
    go->SetActive(false);
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetIsKinematic(true);
    for (int i = 0; i < colliders; ++i) go->AddComponent<engine::SphereCollider>()->SetIsTrigger(true);
    auto* enemy = go->AddComponent<game::RunnerEnemy>();
    enemy->currentHp = hp;
    go->SetActive(true);
    return enemy;
  }
  // A blastRadius of 0 leaves out ExplosiveBullet, so only a bullet built with a radius can be
  // asked to explode.
  game::Bullet* MakeBullet(WeaponType type, const glm::vec3& at, float blastRadius = 0) {
    auto* go = engine::GameObject::Create("Bullet");
    go->transform().SetPosition(at);
    go->SetActive(false);
    auto* bullet = go->AddComponent<game::Bullet>();
    bullet->bulletType = type;
    auto* detector = go->AddComponent<game::BulletDetector>();
    detector->layerMask = engine::LayerMask::Everything();
    if (blastRadius > 0) go->AddComponent<game::ExplosiveBullet>()->radius = blastRadius;
    go->SetActive(true);
    return bullet;
  }
};

TEST_F(BulletHitTest, ABulletAheadOfAnEnemyHitsItOnceAndGoesBackToThePool) {
  auto* enemy = MakeEnemy({0, 0, 1.5f}, 100);
  Step();
  auto* bullet = MakeBullet(WeaponType::MINIGUN, {0, 0, 0});
  Step(3);
  // A minigun bullet deals 11, which leaves 89; a second hit within the three steps would leave
  // 78.
  EXPECT_EQ(enemy->currentHp, 100 - 11);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(BulletHitTest, ABodyThatIsNoEnemyIsIgnoredAndTheBulletFliesOn) {
  auto* crate = engine::GameObject::Create("Crate");
  crate->transform().SetPosition({0, 0, 1.5f});
  crate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  crate->AddComponent<engine::BoxCollider>();
  Step();
  auto* bullet = MakeBullet(WeaponType::M1, {0, 0, 0});
  Step(3);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
}

TEST_F(BulletHitTest, ABlastOnSceneryHitsEveryEnemyColliderInItsRadius) {
  auto* wall = engine::GameObject::Create("Wall");
  wall->transform().SetPosition({0, 0, 1.5f});
  wall->AddComponent<engine::BoxCollider>();
  auto* near = MakeEnemy({2, 0, 1.5f}, 100);
  auto* twoColliders = MakeEnemy({-2, 0, 1.5f}, 100, 2);
  auto* far = MakeEnemy({0, 0, 30}, 100);
  Step();
  auto* bullet = MakeBullet(WeaponType::ROCKET_GUN, {0, 0, 0}, 4);
  bullet->GetComponent<game::ExplosiveBullet>()->Explosive(wall->transform().position(), WeaponType::ROCKET_GUN);
  bullet->gameObject().SetActive(false);
  EXPECT_EQ(near->currentHp, 100 - 13);
  // Damage counts per collider, not per enemy: two colliders in the radius of 4 take 2 * 13 = 26.
  // The far enemy stands 28.5 units from the wall.
  EXPECT_EQ(twoColliders->currentHp, 100 - 26);
  EXPECT_EQ(far->currentHp, 100);
}

}  // namespace
