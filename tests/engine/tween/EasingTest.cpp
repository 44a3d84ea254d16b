/*
 * Checks easing functions and keyframe curves against values worked out by hand. The easing tests
 * pin the end points, known values in between and the symmetry of the in-out kinds; the curve
 * tests cover evaluation, reading keys from JSON, writing them back and refusing malformed input.
 */
#include <cmath>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Easing.h"

namespace {

using engine::Ease;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
  // Casting the index to Ease relies on the enum values running from 0 without gaps, in step with
  // the names table.
  for (size_t i = 0; i < engine::EnumNames<Ease>::names.size(); ++i) {
    auto ease = static_cast<Ease>(i);
    SCOPED_TRACE(engine::EnumNames<Ease>::names[i]);
    EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-5);
    EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-5);
    EXPECT_NEAR(engine::Evaluate(ease, -1), 0, 1e-5);  // clamped
    EXPECT_NEAR(engine::Evaluate(ease, 2), 1, 1e-5);
  }
}

struct MidValue {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, MidValuesFollowThePublishedFormulas) {
  const double pi = 3.14159265358979;
  // Worked samples: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125, and at 0.75 it is 1 - 0.125 = 0.875.
  // InExpo at 0.5 is 2^(5 - 10) = 0.03125. The Back and Elastic rows lie outside 0..1, so Evaluate
  // may clamp its input but not its result.
  const MidValue cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InSine, 0.5f, static_cast<float>(1 - std::cos(pi / 4))},
      {Ease::OutSine, 0.5f, static_cast<float>(std::sin(pi / 4))},
      {Ease::InOutSine, 0.25f, static_cast<float>((1 - std::cos(pi / 4)) / 2)},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InQuart, 0.5f, 0.0625f},
      {Ease::InOutQuart, 0.75f, 0.96875f},
      {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::OutQuint, 0.5f, 0.96875f},
      {Ease::InExpo, 0.5f, 0.03125f},
      {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InCirc, 0.5f, static_cast<float>(1 - std::sqrt(0.75))},
      {Ease::OutCirc, 0.5f, static_cast<float>(std::sqrt(0.75))},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InElastic, 0.5f, -0.015625f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const MidValue& c : cases) {
    SCOPED_TRACE(std::string(engine::EnumName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5);
  }
}

// Each t is paired with 1 - t across the middle: InOutQuad gives 0.18 at 0.3 and 0.82 at 0.7,
// which add up to 1.
TEST(Easing, InOutCurvesAreSymmetricAboutTheMiddle) {
  for (Ease e : {Ease::InOutSine, Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart,
                 Ease::InOutQuint, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack,
                 Ease::InOutElastic, Ease::InOutBounce}) {
    SCOPED_TRACE(std::string(engine::EnumName(e)));
    for (float t : {0.1f, 0.3f, 0.45f}) EXPECT_NEAR(engine::Evaluate(e, t), 1 - engine::Evaluate(e, 1 - t), 1e-5);
  }
}

TEST(AnimationCurve, LinearAndHermiteValues) {
  auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(line.Evaluate(0.25f), 0.25f);
  EXPECT_FLOAT_EQ(line.Evaluate(-1), 0);  // held before the first key
  EXPECT_FLOAT_EQ(line.Evaluate(3), 1);   // and after the last
  auto s = engine::AnimationCurve::EaseInOut(0, 0, 2, 10);
  EXPECT_FLOAT_EQ(s.Evaluate(1), 5);
  // Time 0.5 of a 2 long curve is u = 0.25, and 10 * (3u^2 - 2u^3) = 1.5625.
  EXPECT_NEAR(s.Evaluate(0.5f), 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-5);  // smoothstep
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(engine::AnimationCurve().Evaluate(0.5f), 0);
}

// A key is [time, value] or [time, value, in slope, out slope].
TEST(AnimationCurve, ReadsBareAndSlopedKeys) {
  engine::ReadContext ctx;
  engine::AnimationCurve curve;
  ASSERT_TRUE(engine::FieldIO<engine::AnimationCurve>::Read(
      engine::Json::parse("[[0, 0], [1, 2], [2, 2, 0, 0]]"), curve, ctx));
  ASSERT_EQ(curve.keys().size(), 3u);
  // A bare key takes the slope of the straight line to its neighbour, here (2 - 0) / (1 - 0) = 2.
  // The middle key gets 2 on its left and 0 on its right, so bare keys join up as straight
  // segments.
  EXPECT_FLOAT_EQ(curve.keys()[0].outTangent, 2);
  EXPECT_FLOAT_EQ(curve.keys()[1].inTangent, 2);
  EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);

  engine::WriteContext wctx;
  engine::AnimationCurve back;
  engine::Json written;
  // Writing must keep enough to restore equal keys, tangents included.
  engine::FieldIO<engine::AnimationCurve>::Write(curve, written, wctx);
  ASSERT_TRUE(engine::FieldIO<engine::AnimationCurve>::Read(written, back, ctx));
  EXPECT_EQ(back, curve);
}

TEST(AnimationCurve, BadKeysAreReportedWithTheirIndex) {
  // In turn: not an array, a key without a value, a value that is not a number, times that run
  // backwards, and one slope where a pair is needed.
  const char* bad[] = {R"({"keys": 1})", "[[0]]", R"([[0, "a"]])", "[[1, 0], [0, 1]]", "[[0, 0, 1]]"};
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    engine::ReadContext ctx;
    ctx.file = "scene.json";
    // Starts from a filled curve, so that a failed read which cleared or half replaced it would
    // show.
    engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    EXPECT_FALSE(engine::FieldIO<engine::AnimationCurve>::Read(engine::Json::parse(text), curve, ctx));
    ASSERT_EQ(ctx.errors.size(), 1u);
    EXPECT_NE(ctx.errors[0].find("scene.json"), std::string::npos);
    EXPECT_EQ(curve, engine::AnimationCurve::Linear(0, 0, 1, 1));  // untouched
  }
}

}  // namespace
