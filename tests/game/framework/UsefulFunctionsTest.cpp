/*
 * Checks stateless helpers for text formatting, number mapping, colours and point layouts against
 * literal expected values, with no engine running. The tables pin down behaviour that callers may
 * depend on, such as rounding, range limits and which end points are included. Point lists go
 * through one shared comparison that tolerates the small errors of trigonometry.
 */
#include <gtest/gtest.h>

#include "game/framework/UsefulFunctions.h"

namespace {

using game::UsefulFunctions;

void ExpectPoints(const std::vector<glm::vec3>& got, const std::vector<glm::vec3>& want) {
  // A size mismatch leaves this helper at once, so the loop cannot index past the shorter list;
  // the calling test itself carries on.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-5f) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-5f) << "point " << i;
    EXPECT_NEAR(got[i].z, want[i].z, 1e-5f) << "point " << i;
  }
}

TEST(UsefulFunctionsTest, FormatMoneyUsesTheGeneralFormatWithSuffixes) {
  // The suffix is chosen before any rounding, so 999999 stays 999.999K. Beyond B there is no
  // larger one: 1e18 / 1e9 is written out in full, while 1.5e24 / 1e9 = 1.5e15 switches to an
  // exponent. Negative amounts get no suffix.
  struct Case {
    double money;
    const char* shown;
  } cases[] = {
      {0, "0"},           {999, "999"},         {999.5, "999.5"},        {-5000, "-5000"},
      {1000, "1K"},       {1500, "1.5K"},       {1234, "1.234K"},        {999999, "999.999K"},
      {2000000, "2M"},    {1234567, "1.234567M"}, {1000000000, "1B"},   {2500000000.0, "2.5B"},
      {0.1, "0.1"},       {1e18, "1000000000B"}, {1.5e24, "1.5E+15B"},
  };
  for (const Case& c : cases) EXPECT_EQ(UsefulFunctions::FormatMoney(c.money), c.shown) << c.money;
}

TEST(UsefulFunctionsTest, PercentStringsRoundHalvesToEven) {
  // 12.5 goes down to 12 and 13.5 up to 14; rounding halves up would give 13% here.
  EXPECT_EQ(UsefulFunctions::GetPercentString(0.125f), "12%");
  EXPECT_EQ(UsefulFunctions::GetPercentString(0.135f), "14%");
  EXPECT_EQ(UsefulFunctions::GetPercentString(0.5f, false), "50");
  EXPECT_EQ(UsefulFunctions::GetPercentString(-0.25f), "-25%");
}

TEST(UsefulFunctionsTest, MonthNamesCountFromZeroAndFallBackToJanuary) {
  struct Case {
    int month;
    const char* name;
    const char* shortName;
  } cases[] = {{0, "January", "Jan"}, {1, "February", "Feb"}, {8, "September", "Sep"},
               {11, "December", "Dec"}, {12, "January", "Jan"}, {-1, "January", "Jan"}};
  // A calendar month counted from one has to be reduced by one first, since 1 means February here.
  for (const Case& c : cases) {
    EXPECT_EQ(UsefulFunctions::GetMonthName(c.month), c.name) << c.month;
    EXPECT_EQ(UsefulFunctions::GetMonthNameShort(c.month), c.shortName) << c.month;
  }
}

TEST(UsefulFunctionsTest, MapIs01AndTheRedGreenScale) {
  EXPECT_FLOAT_EQ(UsefulFunctions::Map(5, 0, 10, 100, 200), 150);
  EXPECT_FLOAT_EQ(UsefulFunctions::Map(20, 0, 10, 0, 1), 2);  // not clamped
  // Both ends are excluded, so only values strictly between 0 and 1 pass.
  EXPECT_FALSE(UsefulFunctions::Is01(0));
  EXPECT_TRUE(UsefulFunctions::Is01(0.5f));
  EXPECT_FALSE(UsefulFunctions::Is01(1));
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0), glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.5f), glm::vec4(1, 1, 0, 1));
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(1), glm::vec4(0, 1, 0, 1));
  // Red stays full up to the middle and then falls: (1 - 0.75) * 2 = 0.5, with green already full.
  EXPECT_EQ(UsefulFunctions::GetRedGreenColor(0.75f), glm::vec4(0.5f, 1, 0, 1));
}

TEST(UsefulFunctionsTest, CurvePointsAndAngleVectors) {
  // At the middle the weights are 0.25, 0.5 and 0.25, so y = 0.5 * 2 = 1: the curve is pulled
  // toward the control point without touching it.
  glm::vec3 p = UsefulFunctions::GetQuadraticCurvePoint(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0});
  EXPECT_NEAR(p.x, 1, 1e-6f);
  EXPECT_NEAR(p.y, 1, 1e-6f);
  glm::vec3 v = UsefulFunctions::GetVectorFromAngle(90);
  EXPECT_NEAR(v.x, 0, 1e-6f);
  EXPECT_NEAR(v.y, 1, 1e-6f);
  glm::vec3 w = UsefulFunctions::GetVectorFromAngle(180.0f);
  EXPECT_NEAR(w.x, -1, 1e-6f);
}

TEST(UsefulFunctionsTest, PointsAroundStepAWholeNumberOfDegrees) {
  // The first point is straight up and the others follow counter-clockwise.
  ExpectPoints(UsefulFunctions::GetPositionListAround({0, 0, 0}, 1, 4), {{0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
  // 360 / 7 = 51 degrees: the last point is at 306, not at 308.6.
  auto seven = UsefulFunctions::GetPositionListAround({0, 0, 0}, 1, 7);
  ASSERT_EQ(seven.size(), 7u);
  glm::vec3 last = seven.back();
  float angle = glm::degrees(std::atan2(last.y, last.x));
  // Six steps of 51 from the start at 90 give 396, which atan2 reports as 36.
  EXPECT_NEAR(angle, 90 + 306 - 360, 1e-3f);
  ExpectPoints(UsefulFunctions::GetPositionListAround({1, 1, 0}, 2, 2, {1, 0, 0}), {{3, 1, 0}, {-1, 1, 0}});
  // Rings are one unit apart: one point at radius 1, then two opposite points at radius 2.
  ExpectPoints(UsefulFunctions::GetPositionListAround({0, 0, 0}, 1.0f, std::vector<int>{1, 2}),
               {{0, 1, 0}, {0, 2, 0}, {0, -2, 0}});
  ExpectPoints(UsefulFunctions::GetPositionListAround({0, 0, 0}, std::vector<float>{3}, std::vector<int>{1}),
               {{0, 3, 0}});
  EXPECT_TRUE(UsefulFunctions::GetPositionListAround({0, 0, 0}, 1, 0).empty());
}

TEST(UsefulFunctionsTest, PointsAlongADirectionAndAnAxis) {
  // The direction's length is ignored: {0, 0, 5} with spacing 2 advances by 2, not by 10.
  ExpectPoints(UsefulFunctions::GetPositionListAlongDirection({0, 0, 0}, {0, 0, 5}, 2, 3), {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}});
  ExpectPoints(UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {10, 0, 0}, 5),
               {{2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {8, 0, 0}, {10, 0, 0}});
  // With the start included, five points leave four gaps of 10 / 4 = 2.5; without it there are
  // five gaps of 2.
  ExpectPoints(UsefulFunctions::GetPositionListAlongAxis({0, 0, 0}, {10, 0, 0}, 5, true),
               {{0, 0, 0}, {2.5f, 0, 0}, {5, 0, 0}, {7.5f, 0, 0}, {10, 0, 0}});
  // A single point leaves no gap to divide by, and the start alone is returned.
  ExpectPoints(UsefulFunctions::GetPositionListAlongAxis({1, 0, 0}, {10, 0, 0}, 1, true), {{1, 0, 0}});
}

}  // namespace
