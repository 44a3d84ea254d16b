/*
 * Checks that lines and rays queued through the static draw calls reach the render system's list
 * and leave it when their time is up.
 */
#include <gtest/gtest.h>

#include "engine/render/DebugLines.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

class DebugLinesTest : public testing_support::EngineFixture {};

TEST_F(DebugLinesTest, LinesLastTheirDurationOrOneFrame) {
  auto& rs = engine().GetSubsystem<engine::RenderSystem>();
  engine::DebugLines::DrawLine({0, 0, 0}, {1, 0, 0}, {1, 0, 0, 1});
  engine::DebugLines::DrawRay({0, 0, 0}, {0, 2, 0}, {0, 1, 0, 1}, 0.5f);
  ASSERT_EQ(rs.debugLines().size(), 2u);
  EXPECT_EQ(rs.debugLines()[1].to, glm::vec3(0, 2, 0));
  Step();  // the one-frame line goes at the end of this frame
  ASSERT_EQ(rs.debugLines().size(), 1u);
  EXPECT_EQ(rs.debugLines()[0].color, glm::vec4(0, 1, 0, 1));
  // 0.6 s outlasts the ray's 0.5 s even without counting the step above.
  StepSeconds(0.6);
  EXPECT_TRUE(rs.debugLines().empty());
}

}  // namespace
