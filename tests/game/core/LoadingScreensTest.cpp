#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameConfigsSO.h"
#include "game/core/LoadingSphereAnimation.h"
#include "game/core/LoadingSquareAnimation.h"
#include "game/core/SplashLoadingScreen.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

constexpr double kFrame = 1.0 / 100;  // fine enough steps to read times to a frame

class LoadingScreensTest : public testing_support::EngineFixture {
 protected:
  void Seconds(double s) { engine().StepFrames(static_cast<int>(s / kFrame + 0.5), kFrame); }
};

class SplashTest : public LoadingScreensTest {
 protected:
  SplashTest() {
    GameObject* root = engine::CreateUIObject("Splash");
    root->SetActive(false);
    icon = engine::CreateUIObject("Icon", &root->transform())->AddComponent<engine::RawImage>();
    caption = engine::CreateUIObject("Caption", &root->transform())->AddComponent<engine::Label>();
    name = engine::CreateUIObject("Name", &root->transform())->AddComponent<engine::Label>();
    splash = root->AddComponent<game::SplashLoadingScreen>();
    splash->gameIconAnimation = icon;
    splash->loadingText = caption;
    splash->productNameText = name;
    splash->duration = 1;
    root->SetActive(true);
  }
  float Progression() const { return icon->material.GetFloat(game::SplashLoadingScreen::kProgression); }
  engine::RawImage* icon;
  engine::Label* caption;
  engine::Label* name;
  game::SplashLoadingScreen* splash;
};

TEST_F(SplashTest, CaptionCountsItsDotsEveryHalfSecond) {
  struct Case {
    double at;
    const char* caption;
  } cases[] = {{0, "LOADING."}, {0.45, "LOADING."}, {0.55, "LOADING.."}, {1.05, "LOADING..."},
               {1.55, "LOADING"}, {2.05, "LOADING."}, {2.55, "LOADING.."}};
  double now = 0;
  for (const Case& c : cases) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_EQ(caption->text, c.caption) << "at " << c.at << " s";
  }
}

// Each sweep rests half a second, then runs over the duration; the long one (1 to 3) and
// the short one (-0.5 to 0.5) take turns (each next one a frame after the last ends).
TEST_F(SplashTest, IconSweepsTakeTurnsAfterTheirRests) {
  struct Case {
    double at;
    float progression;
  } cases[] = {{0.25, 1}, {1.0, 2}, {1.25, 2.5f}, {1.75, -0.5f}, {2.5, 0}, {3.25, 1}, {3.75, 1.5f}};
  double now = 0;
  for (const Case& c : cases) {
    Seconds(c.at - now);
    now = c.at;
    EXPECT_NEAR(Progression(), c.progression, 0.08) << "at " << c.at << " s";
  }
}

TEST_F(SplashTest, SetupShowsTheConfiguredIdentityInCapitals) {
  splash->Setup();
  EXPECT_EQ(name->text, "CITY SIEGE");
  EXPECT_EQ(icon->texture, game::GameConfigsSO::GetGameConfigsSO()->icon);
  EXPECT_FALSE(icon->texture.empty());
}

// Three squares, then "Pivot" holding "Corner" and the fourth, two units apart.
class SquaresTest : public LoadingScreensTest {
 protected:
  SquaresTest() {
    group = engine::CreateUIObject("Squares");
    group->SetActive(false);
    glm::vec2 slots[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    for (int i = 1; i < 4; ++i) images[i] = Square("Square" + std::to_string(i), group->transform(), slots[i]);
    GameObject* pivot = engine::CreateUIObject("Pivot", &group->transform());
    GameObject* corner = engine::CreateUIObject("Corner", &pivot->transform());
    engine::RectTransform::Of(*corner)->SetAnchoredPosition(slots[0]);
    images[0] = Square("Square0", pivot->transform(), slots[0]);
    squares = group->AddComponent<game::LoadingSquareAnimation>();
    squares->scaleDownDuration = squares->scaleUpDuration = squares->rotationDuration = 1;
    squares->colors = {red, green, blue};
    group->SetActive(true);
    Seconds(kFrame);  // Start
  }
  engine::Image* Square(const std::string& name, engine::Transform& parent, glm::vec2 at) {
    GameObject* go = engine::CreateUIObject(name, &parent);
    engine::RectTransform::Of(*go)->SetAnchoredPosition(at);
    return go->AddComponent<engine::Image>();
  }
  GameObject* group;
  engine::Image* images[4];
  game::LoadingSquareAnimation* squares;
  glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
};

// A cycle: fold 1 s, turn (waits 0.6 s), unfold 1 s. The first turn takes the second colour.
TEST_F(SquaresTest, EachTurnTakesTheNextColour) {
  for (engine::Image* image : images) EXPECT_EQ(image->color, red);
  glm::vec4 expected[] = {green, blue, red, green};
  for (const glm::vec4& colour : expected) {
    Seconds(1.1);  // folded, turning
    EXPECT_EQ(images[1]->color, colour);
    Seconds(1.5);  // unfolded, the turn's colour tween done
    for (engine::Image* image : images) EXPECT_EQ(image->color, colour);
  }
}

TEST_F(SquaresTest, TheSquaresFoldIntoTheCornerAndUnfoldOnePlaceOn) {
  glm::vec3 start[4];
  for (int i = 0; i < 4; ++i) start[i] = images[i]->transform().position();
  Seconds(1.05);  // folded into the corner
  EXPECT_EQ(images[1]->transform().parent(), squares->corner);
  EXPECT_NEAR(squares->corner->localScale().x, 0.4f, 0.01f);
  Seconds(2.6 - 1.05);  // unfolded: every square back under the group, slots moved on by one
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(images[i]->transform().parent(), &group->transform());
    glm::vec3 at = images[i]->transform().position();
    EXPECT_NEAR(at.x, start[(i + 1) % 4].x, 1e-3) << i;
    EXPECT_NEAR(at.y, start[(i + 1) % 4].y, 1e-3) << i;
    EXPECT_NEAR(images[i]->transform().localScale().x, 1, 1e-3) << i;
  }
}

TEST_F(SquaresTest, AGroupWithoutItsLayoutIsReportedAndStaysStill) {
  GameObject* bare = engine::CreateUIObject("Bare");
  bare->AddComponent<game::LoadingSquareAnimation>()->colors = {red, green};
  Seconds(0.1);
  EXPECT_TRUE(log().ContainsPart("LoadingSquareAnimation on \"Bare\" needs three squares"));
}

// Five balls 100 units apart at 5 hops a second.
class BallsTest : public LoadingScreensTest {
 protected:
  BallsTest() {
    row = engine::CreateUIObject("Balls");
    row->SetActive(false);
    for (int i = 0; i < 5; ++i) {
      GameObject* ball = engine::CreateUIObject("Ball" + std::to_string(i), &row->transform());
      engine::RectTransform::Of(*ball)->SetAnchoredPosition({100.0f * i, 0});
      ball->AddComponent<engine::Image>();
    }
    balls = row->AddComponent<game::LoadingSphereAnimation>();
    balls->startColor = {1, 1, 1, 1};
    balls->endColor = {0, 0, 0, 1};
    row->SetActive(true);
  }
  glm::vec2 At(int i) const { return balls->rectTransforms[size_t(i)]->anchoredPosition(); }
  GameObject* row;
  game::LoadingSphereAnimation* balls;
};

TEST_F(BallsTest, OneGlidesAcrossWhileTheOthersHopOnePlaceAndBack) {
  EXPECT_EQ(balls->maxDistance, 400);
  Seconds(kFrame + 0.1);  // a frame's wait, then half of ball 1's first hop: at the top of its arc
  EXPECT_NEAR(At(1).x, 50, 3);
  EXPECT_NEAR(At(1).y, 100, 3);
  Seconds(0.1);
  EXPECT_NEAR(At(1).x, 0, 1e-3);
  EXPECT_NEAR(At(1).y, 0, 1e-3);
  Seconds(0.6);  // four hops of 0.2 s: ball 4 in slot 3; ball 0 still gliding (1 s)
  EXPECT_NEAR(At(4).x, 300, 1e-3);
  EXPECT_NEAR(At(0).x, 320, 4);
  Seconds(0.1);  // going back, ball 4 arcs downwards
  EXPECT_LT(At(4).y, -50);
  Seconds(0.15);  // ball 4 is home; ball 1 waits its turn (the last hop back)
  EXPECT_NEAR(At(4).x, 400, 1e-3);
  EXPECT_NEAR(At(1).x, 0, 1e-3);
}

TEST_F(BallsTest, BallsAreColouredByWhereTheyAre) {
  Seconds(0.02);
  EXPECT_EQ(balls->rectTransformImages[0]->color, glm::vec4(1, 1, 1, 1));  // the first slot: startColor
  EXPECT_EQ(balls->rectTransformImages[4]->color, glm::vec4(0, 0, 0, 1));  // the last: endColor
  EXPECT_NEAR(balls->rectTransformImages[2]->color.r, 0.5f, 1e-3);
}

}  // namespace
