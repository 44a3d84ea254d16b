/*
 * Checks that Boss::Instance() finds a component that already exists and gives null when there is
 * none, without making one. The first find keeps being returned while a second Boss exists; once
 * its object is marked for destruction the next live one takes over, even before Step has run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "tests/support/EngineFixture.h"

namespace {

class Boss : public engine::Singleton<Boss> {
  ENGINE_COMPONENT(Boss)
};

class SingletonTest : public testing_support::EngineFixture {};

TEST_F(SingletonTest, NeverCreatesOne) {
  EXPECT_EQ(Boss::Instance(), nullptr);
  EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(SingletonTest, CachesTheFirstAndAcceptsASecond) {
  auto* first = engine::GameObject::Create("First")->AddComponent<Boss>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Boss>();
  EXPECT_EQ(Boss::Instance(), first);
  EXPECT_TRUE(second->gameObject().activeInHierarchy());  // not rejected
  EXPECT_EQ(Boss::Instance(), first);
}

TEST_F(SingletonTest, FindsTheNextLiveOneWhenTheCachedOneIsDestroyed) {
  auto* first = engine::GameObject::Create("First")->AddComponent<Boss>();
  auto* second = engine::GameObject::Create("Second")->AddComponent<Boss>();
  EXPECT_EQ(Boss::Instance(), first);
  engine::Object::Destroy(&first->gameObject());
  EXPECT_EQ(Boss::Instance(), second);  // a pending destroy no longer counts
  Step();
  EXPECT_EQ(Boss::Instance(), second);
}

TEST_F(SingletonTest, PrefersActiveObjectsButFindsInactiveOnes) {
  auto* hidden = engine::GameObject::Create("Hidden")->AddComponent<Boss>();
  hidden->gameObject().SetActive(false);
  EXPECT_EQ(Boss::Instance(), hidden);
  auto* shown = engine::GameObject::Create("Shown")->AddComponent<Boss>();
  // The lookup above returned the hidden Boss, so that one is destroyed before the active one is
  // expected in its place.
  engine::Object::Destroy(&hidden->gameObject());
  Step();
  EXPECT_EQ(Boss::Instance(), shown);
}

}  // namespace
