/*
 * Loads a camera rig from scene JSON and checks that references, follow settings and custom blends
 * work as authored. The animator's state picks the instruction in the state-driven camera, that
 * names a child camera, and the brain shows it. The test drives only the animator and then reads
 * the brain.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempScene.h"

namespace {

// The level's rig as a scene authors it: an animator whose states name the cameras.
class CameraSceneTest : public testing_support::EngineFixture {
 protected:
  // The fixtures directory is a string literal spliced between two raw strings, so the controller
  // path is complete at compile time. A child is referenced through its parent's id, as in
  // "rig/player".
  CameraSceneTest() : scene_("CameraScene", R"({ "objects": [
      { "id": "runner", "name": "Runner", "transform": { "position": [1, 0, 20] } },
      { "id": "rig", "name": "CameraRig", "components": [
          { "type": "Animator", "controller": ")" CITYSIEGE_FIXTURES_DIR R"(/resources/CameraStates" },
          { "type": "StateDrivenCamera", "animatedTarget": { "ref": "rig", "component": "Animator" },
            "instructions": [ { "state": "PlayerCam", "camera": { "ref": "rig/player", "component": "VirtualCamera" } },
                              { "state": "ShooterCam", "camera": { "ref": "rig/shooter", "component": "VirtualCamera" } } ] } ],
        "children": [
          { "id": "player", "name": "PlayerCam", "components": [
              { "type": "VirtualCamera", "follow": { "ref": "runner" }, "followOffset": [0, 4, -8], "fieldOfView": 50 } ] },
          { "id": "shooter", "name": "ShooterCam", "transform": { "position": [0, 30, 0] }, "components": [
              { "type": "VirtualCamera", "fieldOfView": 70 },
              { "type": "CameraNoise", "amplitudeGain": 0 } ] } ] },
      { "name": "Main Camera", "components": [
          { "type": "CameraBrain", "customBlends": [
              { "from": "PlayerCam", "to": "ShooterCam", "blend": { "ease": "Linear", "time": 1 } } ] } ] } ] })") {}
  // A member, so that the scene still exists when the test body loads it by name.
  testing_support::TempScene scene_;
};

TEST_F(CameraSceneTest, TheAuthoredRigFollowsTheRunnerAndBlendsToTheShooterView) {
  ASSERT_TRUE(engine().scenes().LoadScene("CameraScene"));
  Step();
  auto* brain = engine().FindObjectOfType<engine::CameraBrain>();
  auto* animator = engine().FindObjectOfType<engine::Animator>();
  ASSERT_TRUE(brain && animator);
  EXPECT_EQ(brain->ActiveVirtualCamera()->name(), "PlayerCam");
  // The runner at (1, 0, 20) plus the follow offset (0, 4, -8).
  EXPECT_EQ(brain->transform().position(), glm::vec3(1, 4, 12));
  EXPECT_FLOAT_EQ(brain->fieldOfView(), 50.0f);
  animator->Play("ShooterCam");
  StepSeconds(0.5);
  EXPECT_TRUE(brain->IsBlending());
  EXPECT_NEAR(brain->fieldOfView(), 60.0f, 0.5f);  // linear, halfway
  // At 1.1 s the authored one-second blend is over, while the default of two seconds would still
  // be running.
  StepSeconds(0.6);
  EXPECT_FALSE(brain->IsBlending());
  // Exact equality holds because the noise on this camera is authored with a gain of 0.
  EXPECT_EQ(brain->transform().position(), glm::vec3(0, 30, 0));
  EXPECT_NE(brain->ActiveVirtualCamera()->GetComponent<engine::CameraNoise>(), nullptr);
}

}  // namespace
