/*
 * Checks how the camera brain chooses one virtual camera, moves from the last one to it and writes
 * the result to its own transform. The tests build cameras through the fixture, change a priority,
 * an enabled flag or an animator state, and then step the engine, since the brain takes up such
 * changes during a step. Blends are checked by the position shown after a known time. Noise and
 * the state-driven camera are tested on the same fixture.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

using engine::CameraBrain;
using engine::VirtualCamera;

namespace {

class CameraBrainTest : public testing_support::EngineFixture {
 protected:
  CameraBrainTest() {
    Step();  // the first frame has no elapsed time
    brain = engine::GameObject::Create("Main Camera")->AddComponent<CameraBrain>();
  }
  // A new camera is enabled on creation, so the order of these calls also settles which of two
  // equal priorities wins.
  VirtualCamera* MakeCamera(const char* name, glm::vec3 position, int priority, float fov = 60,
                            engine::Transform* parent = nullptr) {
    auto* go = engine::GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    auto* cam = go->AddComponent<VirtualCamera>();
    cam->priority = priority;
    cam->fieldOfView = fov;
    return cam;
  }
  // Reads the brain's own transform, so it gives the pose of the last step and not of changes made
  // since.
  glm::vec3 Shown() const { return brain->transform().position(); }
  CameraBrain* brain;
};

TEST_F(CameraBrainTest, ShowsTheHighestPriorityAndAmongEqualsTheLatestEnabled) {
  VirtualCamera* a = MakeCamera("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeCamera("B", {5, 0, 0}, 5);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
  EXPECT_FALSE(brain->IsBlending());  // the first camera cuts in
  EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));
  b->priority = 10;
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);  // a tie goes to the one enabled later
  // Off and on again with no step between still counts as a new enabling, which makes A the later
  // of the two.
  a->SetEnabled(false);
  a->SetEnabled(true);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), a);
}

TEST_F(CameraBrainTest, APriorityChangeBlendsEasedOverTwoSecondsByDefault) {
  MakeCamera("A", {0, 0, 0}, 10, 40);
  VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 1, 80);
  Step();
  b->priority = 20;
  Step();
  EXPECT_TRUE(brain->IsBlending());
  // The step above already used one frame of the blend, so this brings it to 1 s of 2: x is
  // halfway from 0 to 10 and the field of view halfway from 40 to 80.
  StepSeconds(1.0 - 1.0 / 60.0);  // halfway through
  EXPECT_NEAR(Shown().x, 5.0f, 0.05f);
  EXPECT_NEAR(brain->fieldOfView(), 60.0f, 0.2f);
  StepSeconds(0.25);  // eased: faster in the middle than at the ends
  float quarterLater = Shown().x;
  // A linear blend would cover 0.25 s of 2 s, an eighth of the way or 1.25 units. Easing must have
  // covered more by now.
  EXPECT_GT(quarterLater - 5.0f, 10.0f * 0.125f);
  // Brings the total to about 2.05 s, just past the end, where the target's values must be met
  // exactly.
  StepSeconds(0.8);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(10, 0, 0));
  EXPECT_FLOAT_EQ(brain->fieldOfView(), 80.0f);
}

// The label becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct BlendCase {
  const char* label;
  std::vector<engine::CameraBlendOverride> overrides;
  float expectedTime;
};

class CameraBlendChoiceTest : public CameraBrainTest, public ::testing::WithParamInterface<BlendCase> {};

TEST_P(CameraBlendChoiceTest, PerPairOverridesChooseTheBlend) {
  brain->customBlends = GetParam().overrides;
  // The choice is made from the names alone, so no cameras are created.
  EXPECT_FLOAT_EQ(brain->BlendBetween("A", "B").time, GetParam().expectedTime);
}

// The order of precedence is the exact pair, then any source to the target, then the source to any
// target, then the default of 2 s. Where two entries compete, the winner is listed last, so taking
// the first match would fail.
INSTANTIATE_TEST_SUITE_P(
    Overrides, CameraBlendChoiceTest,
    ::testing::Values(
        BlendCase{"NoneUsesTheDefault", {}, 2.0f},
        BlendCase{"ExactPair", {{"A", "B", {engine::Ease::Linear, 0.5f}}}, 0.5f},
        BlendCase{"OtherPairIgnored", {{"B", "A", {engine::Ease::Linear, 0.5f}}}, 2.0f},
        BlendCase{"AnyToTarget", {{"*", "B", {engine::Ease::Linear, 1.0f}}}, 1.0f},
        BlendCase{"SourceToAny", {{"A", "*", {engine::Ease::Linear, 3.0f}}}, 3.0f},
        BlendCase{"ExactBeatsWildcards",
                  {{"*", "B", {engine::Ease::Linear, 1.0f}}, {"A", "B", {engine::Ease::Linear, 0.5f}}},
                  0.5f},
        BlendCase{"AnyToTargetBeatsSourceToAny",
                  {{"A", "*", {engine::Ease::Linear, 3.0f}}, {"*", "B", {engine::Ease::Linear, 1.0f}}},
                  1.0f}),
    [](const auto& testCase) { return std::string(testCase.param.label); });

TEST_F(CameraBrainTest, AZeroTimeBlendCuts) {
  MakeCamera("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 1);
  // Only this pair cuts. Without the entry the default blend of 2 s would still be running after
  // one step.
  brain->customBlends = {{"A", "B", {engine::Ease::Linear, 0}}};
  Step();
  b->priority = 20;
  Step();
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(10, 0, 0));
}

TEST_F(CameraBrainTest, AChangeDuringABlendStartsFromWhatIsShown) {
  brain->defaultBlend = {engine::Ease::Linear, 1.0f};
  MakeCamera("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 1);
  VirtualCamera* c = MakeCamera("C", {0, 10, 0}, 1);
  Step();
  b->priority = 20;
  // Half of the linear second: the camera shown is near (5, 0, 0) when C takes over.
  StepSeconds(0.5);
  glm::vec3 midway = Shown();
  EXPECT_NEAR(midway.x, 5.0f, 0.2f);
  c->priority = 30;
  Step();
  EXPECT_TRUE(brain->IsBlending());
  // From (5, 0, 0) to C is the root of 125, about 11.18 units, so one frame of a 1 s blend covers
  // about 0.19. A jump back to A or on to B would be about 5 units and fail.
  EXPECT_NEAR(glm::distance(Shown(), midway), 10.0f / 60.0f * std::sqrt(125.0f) / 10.0f, 0.2f);
  StepSeconds(1.0);
  EXPECT_EQ(Shown(), glm::vec3(0, 10, 0));
}

TEST_F(CameraBrainTest, ADisabledLiveCameraHandsOverToTheNextOne) {
  brain->defaultBlend = {engine::Ease::Linear, 0.5f};
  MakeCamera("A", {0, 0, 0}, 10);
  VirtualCamera* b = MakeCamera("B", {10, 0, 0}, 20);
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), b);
  // A disabled camera is out of the choice at once, yet the view still blends away from it instead
  // of cutting.
  b->SetEnabled(false);
  Step();
  EXPECT_TRUE(brain->IsBlending());
  StepSeconds(0.6);
  EXPECT_EQ(Shown(), glm::vec3(0, 0, 0));
}

TEST_F(CameraBrainTest, FollowKeepsTheOffsetAndLookAtAimsAtTheTarget) {
  auto* runner = engine::GameObject::Create("Runner");
  auto* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({0, 0, 50});
  VirtualCamera* cam = MakeCamera("Follow", {0, 0, 0}, 10);
  cam->follow.Reset(&runner->transform());
  cam->lookAt.Reset(&target->transform());
  cam->followOffset = {0, 3, -6};
  // Moved after the camera was set up, so the step must read the runner's current position: (2, 0,
  // 10) plus the offset (0, 3, -6) gives (2, 3, 4).
  runner->transform().SetPosition({2, 0, 10});
  Step();
  EXPECT_EQ(Shown(), glm::vec3(2, 3, 4));
  glm::vec3 aim = glm::normalize(target->transform().position() - Shown());
  EXPECT_NEAR(glm::dot(brain->transform().forward(), aim), 1.0f, 1e-5f);
}

TEST_F(CameraBrainTest, NoiseShakesWithinItsAmplitudeAndSettlesWhenTheGainFalls) {
  VirtualCamera* cam = MakeCamera("Shaky", {0, 0, 0}, 10);
  auto* noise = cam->gameObject().AddComponent<engine::CameraNoise>();
  noise->positionAmplitude = {0.5f, 0.5f, 0};
  noise->rotationAmplitude = {2, 2, 0};
  noise->amplitudeGain = 0;
  Step();
  EXPECT_EQ(Shown(), glm::vec3(0));
  // A smooth shake: the gain falls linearly from 2 to 0 over a second.
  float largest = 0, lastQuarter = 0;
  for (int frame = 0; frame <= 60; ++frame) {
    // The gain is 2 at frame 0, 0.5 at frame 45 and exactly 0 at frame 60, so the last step must
    // leave no offset at all.
    noise->amplitudeGain = 2.0f * (1.0f - frame / 60.0f);
    Step();
    float offset = glm::length(Shown());
    // The bound uses the starting gain for every frame: the amplitude's length, about 0.71, times
    // 2.
    EXPECT_LE(offset, glm::length(noise->positionAmplitude) * 2.0f + 1e-4f);
    largest = std::max(largest, offset);
    if (frame >= 45) lastQuarter = std::max(lastQuarter, offset);
  }
  EXPECT_GT(largest, 0.05f);
  EXPECT_LT(lastQuarter, largest);
  EXPECT_EQ(Shown(), glm::vec3(0));
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(brain->transform().rotation(), glm::quat(1, 0, 0, 0))), 1.0f, 1e-6f);
}

TEST_F(CameraBrainTest, FrequencyGainRunsTheNoiseFaster) {
  auto* slow = engine::GameObject::Create("Slow")->AddComponent<engine::CameraNoise>();
  auto* fast = engine::GameObject::Create("Fast")->AddComponent<engine::CameraNoise>();
  fast->frequencyGain = 2;
  // Both are advanced by hand, with no engine step that could move them as well. Slow gets ten
  // times 0.1 s and fast ten times 0.05 s at gain 2, so both reach the same point of the noise.
  for (int i = 0; i < 10; ++i) {
    slow->Advance(0.05f);
    slow->Advance(0.05f);
    fast->Advance(0.05f);
  }
  EXPECT_NEAR(glm::distance(slow->RotationOffset(), fast->RotationOffset()), 0.0f, 1e-5f);
}

TEST_F(CameraBrainTest, AStateDrivenCameraShowsTheCameraNamedByTheAnimatorState) {
  engine::AnimatorController states;
  for (const char* name : {"PlayerCam", "GateCam", "GateCam2", "ShooterCam"}) states.states.emplace_back().name = name;
  states.OnValidate();
  auto* rig = engine::GameObject::Create("CameraRig");
  auto* animator = rig->AddComponent<engine::Animator>();
  animator->SetController(&states);
  auto* driven = rig->AddComponent<engine::StateDrivenCamera>();
  driven->animatedTarget.Reset(animator);
  // Both cameras have priority 10 and ShooterCam is enabled later, so the tie rule alone would
  // show ShooterCam. PlayerCam being active shows that the animator's state decides.
  VirtualCamera* player = MakeCamera("PlayerCam", {0, 0, 0}, 10, 60, &rig->transform());
  VirtualCamera* shooter = MakeCamera("ShooterCam", {0, 20, 0}, 10, 60, &rig->transform());
  // The order matters: the first entry also serves states that have no entry, as GateCam does
  // below.
  driven->instructions = {{"PlayerCam", engine::Ref<VirtualCamera>(player)},
                          {"ShooterCam", engine::Ref<VirtualCamera>(shooter)}};
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), player);
  EXPECT_FALSE(brain->IsBlending());
  animator->Play("ShooterCam");
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), shooter);
  EXPECT_TRUE(brain->IsBlending());
  // Just past the default blend of 2 s.
  StepSeconds(2.1);
  EXPECT_FALSE(brain->IsBlending());
  EXPECT_EQ(Shown(), glm::vec3(0, 20, 0));
  animator->Play("GateCam");  // no instruction: the first one's camera
  Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), player);
}

}  // namespace
