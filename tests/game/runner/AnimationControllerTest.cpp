/*
 * Checks how animation components drive an animator, using small state machines built in code in
 * place of content. The usual path is to build a machine, attach it to an inactive object, add the
 * component under test, activate the object and then read the animator's parameters or state.
 * Problems with the setup are expected as log messages, so those tests read the fixture's log. The
 * activation order matters, because the components look at the animator and its parameters when
 * they start.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/runner/AnimationController.h"
#include "game/runner/BaseAnimatorController.h"
#include "game/runner/LeftHandAnimationController.h"
#include "tests/game/runner/AnimatorControllerBuilder.h"
#include "tests/support/EngineFixture.h"

using engine::AnimatorParameterType;
using runner_testing::MakeController;

namespace {

// Holds the one animated object of a test; MakeAnimated returns its animator and leaves the object
// in a field for adding further components.
class AnimationControllerTest : public testing_support::EngineFixture {
 protected:
  // An inactive object with an animator running controller; activate it when set up.
  engine::Animator* MakeAnimated(const engine::AnimatorController& controller) {
    object = engine::GameObject::Create("Animated");
    object->SetActive(false);
    auto* animator = object->AddComponent<engine::Animator>();
    // The animator receives a plain address. Ownership stays with the test, which keeps the
    // machine in a local variable.
    animator->SetController(&controller);
    return animator;
  }
  engine::GameObject* object = nullptr;
};

TEST_F(AnimationControllerTest, TheTemplateWithoutAnAnimatorSaysSo) {
  // The object is active from the start, so the message must be logged while the component is
  // being added, with no step in between.
  engine::GameObject::Create("Bare")->AddComponent<game::TestAnimation>();
  EXPECT_TRUE(log().Contains("Animator is null"));
}

TEST_F(AnimationControllerTest, TheTemplateRefusesAMachineWithAnotherParameterCount) {
  auto controller = MakeController({{"Speed", AnimatorParameterType::Float}, {"Attack", AnimatorParameterType::Trigger}}, {"Idle"});
  MakeAnimated(*controller);
  auto* anim = object->AddComponent<game::TestAnimation>();
  object->SetActive(true);
  // Two parameters do not match the enum, which the six of the next test do. The mapping then
  // stays empty as a whole, so even Speed, which this machine has, is reported as missing.
  EXPECT_EQ(log().Count("Animator parameter count is not equal to enum"), 1);
  EXPECT_TRUE(anim->HashDictionary().empty());
  anim->SetFloat(game::AnimationController::AnimationType::Speed, 2);
  EXPECT_TRUE(log().Contains("No animator parameter for Speed"));
}

TEST_F(AnimationControllerTest, TheTemplateMapsEveryMemberToItsParameter) {
  auto controller = MakeController({{"State", AnimatorParameterType::Int},
                                    {"Jump", AnimatorParameterType::Trigger},
                                    {"Attack", AnimatorParameterType::Trigger},
                                    {"Success", AnimatorParameterType::Bool},
                                    {"Speed", AnimatorParameterType::Float},
                                    {"Health", AnimatorParameterType::Float}},
                                   {"Idle"});
  auto* animator = MakeAnimated(*controller);
  object->AddComponent<game::TestAnimation>();
  object->SetActive(true);
  Step();
  // The test never writes Speed, so 1.5 can only have arrived through the component's own mapping.
  EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1.5f);
  EXPECT_EQ(animator->GetInt("State"), 0);
  EXPECT_FALSE(log().ContainsPart("No animator parameter"));
}

TEST_F(AnimationControllerTest, TheSpeedMultiplierReachesTheMachine) {
  auto controller = MakeController({{"SpeedMultiplier", AnimatorParameterType::Float}}, {"Run"});
  auto* animator = MakeAnimated(*controller);
  auto* speed = object->AddComponent<game::BasicAnimatorController>();
  object->SetActive(true);
  speed->AnimatorSetSpeedMultiplier(0.5f);
  EXPECT_FLOAT_EQ(animator->GetFloat("SpeedMultiplier"), 0.5f);
}

TEST_F(AnimationControllerTest, TheLeftHandStrikesOutOfIdle) {
  // The three states here correspond to the three hashes expected below.
  auto controller = MakeController({{"isIdle", AnimatorParameterType::Bool}}, {"Idle", "Shooting", "MeleeAttack"});
  auto* animator = MakeAnimated(*controller);
  auto* hand = object->AddComponent<game::LeftHandAnimationController>();
  // The hand's animator reference is filled in by the test, before activation, so it is there when
  // the component starts.
  hand->_animator.Reset(animator);
  object->SetActive(true);
  EXPECT_EQ(hand->AnimatorHashes().size(), 3u);
  // Setting isIdle to true first gives the later check its meaning: the strike has to clear it.
  hand->PlayIdleAnimation();
  EXPECT_TRUE(animator->GetBool("isIdle"));
  hand->PlayMeleeAtackAnimation();
  // The state is read after a step because the machine changes state when it updates.
  Step();
  EXPECT_FALSE(animator->GetBool("isIdle"));
  EXPECT_EQ(animator->GetCurrentStateInfo().nameHash, engine::Animator::StringToHash("MeleeAttack"));
}

}  // namespace
