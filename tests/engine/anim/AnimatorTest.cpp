/*
 * Drives an Animator through a controller loaded from the fixture resources and checks what it
 * does to a small object tree. The fixture builds RightHand/Hand/Weapon; the tests then set
 * parameters or call Play, advance time with Step or StepSeconds, and read back the state hash,
 * the normalised time and the transforms. Expected values depend on the keys, durations and
 * thresholds in the resource files, so the two have to change together. The last tests feed
 * mismatched names and look for the log messages.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::Animator;

namespace {

// The macro has to expand to a string literal, as it is joined to the next one by adjacency.
const std::string kResources = CITYSIEGE_FIXTURES_DIR "/resources/";

class AnimatorTest : public testing_support::EngineFixture {
 protected:
  AnimatorTest() {
    Step();  // the first frame has no elapsed time
    root = engine::GameObject::Create("RightHand");
    // The object names matter: clips address their targets by path, such as Hand/Weapon below the
    // animator's object.
    hand = engine::GameObject::Create("Hand", &root->transform());
    weapon = engine::GameObject::Create("Weapon", &hand->transform());
    // The object is inactive while the component is added, so the controller path is in place
    // before activation starts the animator.
    root->SetActive(false);
    animator = root->AddComponent<Animator>();
    animator->controller.path = kResources + "HandAnimator";
    root->SetActive(true);
  }
  bool In(const char* state) const { return animator->GetCurrentStateInfo().nameHash == Animator::StringToHash(state); }
  glm::vec3 HandPosition() const { return hand->transform().localPosition(); }

  engine::GameObject* root;
  engine::GameObject* hand;
  engine::GameObject* weapon;
  Animator* animator;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
  // An assertion rather than an expectation: without a controller the checks below would mean
  // nothing.
  ASSERT_NE(animator->runtimeController(), nullptr);
  EXPECT_EQ(animator->parameterCount(), 4);  // isIdle, AxeSpeed, Hit, Level
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator->GetBool("isIdle"));
  EXPECT_FLOAT_EQ(animator->GetFloat("AxeSpeed"), 1.0f);
  EXPECT_TRUE(animator->HasState(Animator::StringToHash("AxeThrow")));
  EXPECT_FALSE(animator->HasState(Animator::StringToHash("Dance")));
}

TEST_F(AnimatorTest, StringToHashIsStableAndTellsNamesApart) {
  EXPECT_EQ(Animator::StringToHash("Shooting"), Animator::StringToHash(std::string("Shooting")));
  EXPECT_NE(Animator::StringToHash("Shooting"), Animator::StringToHash("MeleeAttack"));
  EXPECT_NE(Animator::StringToHash("isIdle"), Animator::StringToHash("isidle"));
}

TEST_F(AnimatorTest, ALoopingClipInterpolatesItsKeysAndWraps) {
  StepSeconds(0.5);
  EXPECT_NEAR(HandPosition().z, 0.5f, 0.02f);
  StepSeconds(0.75);
  // In total 1.25 s of a 1 s clip have passed. The pose wraps to 0.25, while normalizedTime keeps
  // counting loops and reads 1.25.
  EXPECT_NEAR(HandPosition().z, 0.25f, 0.02f);
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 1.25f, 0.02f);
}

TEST_F(AnimatorTest, ABoolTransitionCrossFadesOverItsDuration) {
  animator->SetBool("isIdle", false);
  Step();
  EXPECT_TRUE(animator->IsInTransition());
  EXPECT_EQ(animator->GetNextStateInfo().nameHash, Animator::StringToHash("Shooting"));
  StepSeconds(0.1);  // halfway: between Idle's z (about 0.1) and Shooting's 4
  // The middle of 0.1 and 4 is about 2.05; a switch without blending would show a value near one
  // of the ends, outside this band.
  EXPECT_GT(HandPosition().z, 1.5f);
  EXPECT_LT(HandPosition().z, 2.5f);
  // Together with the 0.1 s above this passes the end of the 0.2 s fade.
  StepSeconds(0.15);
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(In("Shooting"));
  EXPECT_FLOAT_EQ(HandPosition().z, 4.0f);
  animator->SetBool("isIdle", true);
  Step();
  EXPECT_TRUE(In("Idle"));  // a zero duration switches at once
}

TEST_F(AnimatorTest, ATriggerFiresOneTransitionAndIsUsedUp) {
  animator->SetTrigger("Hit");
  Step();
  EXPECT_TRUE(In("Hurt"));
  // The Hurt clip scales the root, so a clip can also animate the object that carries the
  // animator.
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 2.0f);
  Step();
  EXPECT_TRUE(In("Hurt"));  // the trigger is spent: no second entry
  StepSeconds(0.35);        // exit time of the non-looping clip
  EXPECT_TRUE(In("Idle"));
  EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.0f);  // back to the rest pose
}

// The values 2 and 3 lie on either side of the condition's boundary, so a comparison that is off
// by one fails one of the two checks.
TEST_F(AnimatorTest, AnIntConditionComparesWithItsThreshold) {
  animator->SetInt("Level", 2);
  Step();
  EXPECT_TRUE(In("Idle"));
  animator->SetInt("Level", 3);
  Step();
  EXPECT_TRUE(In("AxeThrow"));
}

TEST_F(AnimatorTest, AnExitTimeInALoopingStateComesRoundOnEveryLoop) {
  animator->SetInt("Level", 1);
  animator->Play(Animator::StringToHash("AxeThrow"), 0.7f);
  animator->SetInt("Level", 0);  // the condition holds from now on
  StepSeconds(0.5);              // normalised 1.2: this loop's 0.5 has passed already
  EXPECT_TRUE(In("AxeThrow"));
  // From 1.2 the state reaches 1.6. The exit time of 0.5 comes round at 1.5, and this time the
  // condition holds as it passes.
  StepSeconds(0.4);  // crosses 1.5
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayJumpsToAStateAtOnceAndOnlyRestartsWhenGivenATime) {
  // Idle is given some elapsed time first, so the zero below shows that the new state does not
  // inherit it.
  StepSeconds(0.3);
  animator->Play("MeleeAttack");
  EXPECT_TRUE(In("MeleeAttack"));
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
  StepSeconds(0.2);
  animator->Play("MeleeAttack");  // already playing: carries on
  // The clip lasts 0.4 s, so 0.2 s is half of it; a restart would have put this back to 0.
  EXPECT_NEAR(animator->GetCurrentStateInfo().normalizedTime, 0.5f, 0.05f);
  animator->Play(Animator::StringToHash("MeleeAttack"), 0.0f);
  EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo().normalizedTime, 0.0f);
  StepSeconds(0.45);  // the clip ends and its exit-time transition returns to Idle
  EXPECT_TRUE(In("Idle"));
}

TEST_F(AnimatorTest, PlayCancelsARunningCrossFade) {
  animator->SetBool("isIdle", false);
  Step();
  ASSERT_TRUE(animator->IsInTransition());
  animator->Play("AxeThrow");
  // Checked without a Step in between: Play drops the fade towards Shooting at once, not on the
  // next frame.
  EXPECT_FALSE(animator->IsInTransition());
  EXPECT_TRUE(In("AxeThrow"));
}

TEST_F(AnimatorTest, AFloatParameterMultipliesTheStateSpeedAndSpeedScalesAll) {
  animator->SetInt("Level", 2);  // neither leaves AxeThrow nor enters it
  animator->Play("AxeThrow");
  animator->SetFloat("AxeSpeed", 2.0f);
  StepSeconds(0.25);
  // At double speed 0.25 s of real time covers 0.5 s of the clip, where x is about 1.
  EXPECT_NEAR(HandPosition().x, 1.0f, 0.05f);
  animator->speed = 0;
  StepSeconds(0.5);
  EXPECT_NEAR(HandPosition().x, 1.0f, 0.05f);
}

TEST_F(AnimatorTest, ChildRotationsAreSampledSpherically) {
  animator->SetBool("isIdle", false);
  StepSeconds(0.2);  // fade done, Shooting at about 0
  animator->Play(Animator::StringToHash("Shooting"), 0.5f);  // 0.25 s into the 0.5 s turn
  Step();
  glm::vec3 euler = weapon->transform().localEulerAngles();
  // The turn covers 90 degrees in 0.5 s, or 180 a second. Starting halfway gives 45, and the
  // single frame of 1/60 s adds 3, so 48 is expected.
  EXPECT_NEAR(euler.y, 45.0f + 90.0f / 30.0f, 0.5f);
}

TEST_F(AnimatorTest, UnknownStatesAndParametersAreReportedOnceAndChangeNothing) {
  animator->Play("Dance");
  animator->Play("Dance");
  animator->SetBool("missing", true);
  animator->SetFloat("isIdle", 1.0f);  // wrong type
  EXPECT_TRUE(In("Idle"));
  // Play was called twice with the same unknown name, yet the message may appear once; it carries
  // the hash because states are looked up by it.
  EXPECT_EQ(log().Count("RightHand: Animator.Play: no state with hash " +
                        std::to_string(Animator::StringToHash("Dance"))),
            1);
  EXPECT_TRUE(log().ContainsPart("Animator.SetBool: no Bool parameter"));
  EXPECT_TRUE(log().ContainsPart("Animator.SetFloat: no Float parameter"));
  EXPECT_TRUE(animator->GetBool("isIdle"));
}

TEST_F(AnimatorTest, ReEnablingStartsTheControllerAfresh) {
  animator->SetBool("isIdle", false);
  // Both a parameter and the state are moved off their defaults, so each of the two checks below
  // can fail on its own.
  animator->Play("AxeThrow");
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_TRUE(In("Idle"));
  EXPECT_TRUE(animator->GetBool("isIdle"));
}

TEST_F(AnimatorTest, AClipNamingAMissingChildIsReportedAndTheRestStillPlays) {
  auto* other = engine::GameObject::Create("LeftHand");
  engine::GameObject::Create("Hand", &other->transform());  // no Weapon below
  auto* a = other->AddComponent<Animator>();
  a->SetController(animator->runtimeController());
  // The message is expected right after SetController, before the Shooting state has been played.
  EXPECT_TRUE(log().ContainsPart("LeftHand: Animator state \"Shooting\" animates \"Hand/Weapon\", which is not below it"));
  a->SetBool("isIdle", false);
  a->Play("Shooting");
  Step();
  // The missing Weapon costs just its own track; the Hand track of the same clip still reaches 4.
  EXPECT_FLOAT_EQ(other->transform().Find("Hand")->localPosition().z, 4.0f);
}

TEST_F(AnimatorTest, AControllerNamingUnknownStatesOrParametersIsReportedAndTrimmed) {
  auto* bad = engine::Resources::Load<engine::AnimatorController>(kResources + "BadAnimator");
  ASSERT_NE(bad, nullptr);
  EXPECT_TRUE(log().ContainsPart("BadAnimator: defaultState \"Nowhere\" is not a state; using the first one"));
  EXPECT_TRUE(log().ContainsPart("BadAnimator: transition \"A\" -> \"C\" names an unknown state; dropped"));
  EXPECT_TRUE(log().ContainsPart("BadAnimator: transition \"A\" -> \"B\": unknown parameter \"stop\"; dropped"));
  EXPECT_TRUE(log().ContainsPart("BadAnimator: state \"A\": speedParameter \"go\" is not a float parameter"));
  // The two dropped transitions both start at A, so the survivor is the one from B. The size is
  // asserted first because the next line indexes the list.
  ASSERT_EQ(bad->transitions.size(), 1u);
  EXPECT_EQ(bad->transitions[0].from, "B");
  // The unknown default falls back to index 0, the first state.
  EXPECT_EQ(bad->defaultStateIndex(), 0);
}

}  // namespace
