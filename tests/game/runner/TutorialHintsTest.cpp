#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/InGameUI.h"
#include "game/runner/FTUEController.h"
#include "game/runner/FTUEText.h"
#include "game/runner/PathFtue.h"
#include "game/runner/PlayerCollisionDetector.h"
#include "game/weapons/FireRateUpgradeGate.h"
#include "game/weapons/GateRange.h"
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// A straight fixture track: the hints, volumes at fixed z, and a body with the player's
// detector gliding along it at 10 m/s.
class HintTrackTest : public testing_support::EngineFixture {
 protected:
  HintTrackTest() {
    ui = GameObject::Create("InGameUI")->AddComponent<game::InGameUI>();
    GameObject* hub = GameObject::Create("Hints");
    hub->SetActive(false);
    hints = hub->AddComponent<game::FTUEController>();
    for (const char* name : {"collectMoney", "upgradeWeapon", "hitEnemy", "hitEnemiesAndBuildings"}) {
      GameObject* hint = GameObject::Create(name, &hub->transform());
      hint->SetActive(false);
      named.emplace_back(name, hint);
    }
    hints->collectMoney = named[0].second;
    hints->upgradeWeapon = named[1].second;
    hints->hitEnemy = named[2].second;
    hints->hitEnemiesAndBuildings = named[3].second;
    hub->SetActive(true);
  }
  template <class T>
  void Volume(float z) {
    GameObject* go = GameObject::Create("Volume");
    go->transform().SetPosition({0, 0, z});
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({10, 4, 0.5f});
    box->SetIsTrigger(true);
    go->AddComponent<T>();
  }
  void Run() {
    GameObject* player = GameObject::Create("Player");
    auto* body = player->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    auto* box = player->AddComponent<engine::BoxCollider>();
    box->SetIsTrigger(true);
    player->AddComponent<game::PlayerCollisionDetector>();
    body->SetVelocity({0, 0, 10});
  }
  // The open hints, by name, in hub order.
  std::string Open() const {
    std::string out;
    for (auto& [name, hint] : named)
      if (hint->activeSelf()) out += (out.empty() ? "" : " ") + name;
    return out;
  }
  game::InGameUI* ui;
  game::FTUEController* hints;
  std::vector<std::pair<std::string, GameObject*>> named;
};

// The closer takes the first open of collect money, upgrade weapon, hit enemy: one a time.
TEST_F(HintTrackTest, HintsOpenAndCloseInTrackOrder) {
  Volume<game::HitEnemyOpener>(10);
  Volume<game::FTUECloser>(20);
  Volume<game::UpgradeWeaponOpener>(30);
  Volume<game::FTUECloser>(40);
  Volume<game::FTUECloser>(50);
  Volume<game::HitEndgameOpener>(60);
  ui->OnLevelStart.Invoke();  // the first tap
  Run();
  struct Case {
    double at;  // s; the body passes z = 10 t
    const char* open;
  } cases[] = {{0.5, "collectMoney"},
               {1.5, "collectMoney hitEnemy"},
               {2.5, "hitEnemy"},
               {3.5, "upgradeWeapon hitEnemy"},
               {4.5, "hitEnemy"},
               {5.5, ""},
               {6.5, "hitEnemiesAndBuildings"},
               {9.5, "hitEnemiesAndBuildings"},
               {10.5, ""}};
  double now = 0;
  for (const Case& c : cases) {
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(Open(), c.open) << "at " << c.at << " s";
  }
}

TEST_F(HintTrackTest, OnlyThePlayersBodyOpensAHint) {
  Volume<game::HitEnemyOpener>(10);
  GameObject* other = GameObject::Create("Bullet");
  auto* body = other->AddComponent<engine::Rigidbody>();
  body->SetUseGravity(false);
  other->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  body->SetVelocity({0, 0, 10});
  StepSeconds(1.5);
  EXPECT_EQ(Open(), "");
}

// The gate label: shown at the first gate range, hidden at the first gate, and not shown
// again by later gate ranges.
TEST_F(HintTrackTest, TheGateLabelShowsOnceAScene) {
  GameObject* labelObject = GameObject::Create("Label");
  labelObject->SetActive(false);
  auto* text = GameObject::Create("Carrier")->AddComponent<game::FTUEText>();
  text->ftueText = labelObject->AddComponent<engine::Label>();
  auto range = [] {
    GameObject* go = GameObject::Create("GateRange");
    go->AddComponent<game::GateRange>();
    return go->AddComponent<engine::BoxCollider>();
  };
  GameObject* gate = GameObject::Create("Gate");
  gate->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine::BoxCollider* gateCollider = gate->AddComponent<engine::BoxCollider>();
  gate->AddComponent<game::FireRateUpgradeGate>();
  engine::BoxCollider* first = range();
  engine::BoxCollider* second = range();
  Step();
  text->OnTriggerEnter(*first);
  EXPECT_TRUE(labelObject->activeSelf());
  text->OnTriggerEnter(*first);
  EXPECT_TRUE(labelObject->activeSelf()) << "a second entry changes nothing";
  text->OnTriggerEnter(*gateCollider);
  EXPECT_FALSE(labelObject->activeSelf());
  text->OnTriggerEnter(*second);
  EXPECT_FALSE(labelObject->activeSelf()) << "a later gate range shows nothing";
  EXPECT_TRUE(text->_isDisplaying);
}

// The hand: a canvas, a hand image and path points as screen-space marks.
class HandPathTest : public testing_support::EngineFixture {
 protected:
  struct Point {
    glm::vec2 at;
    bool press;
    float speed;
  };
  game::PathFtue* Make(const std::vector<Point>& path, bool looped) {
    GameObject* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* hint = engine::CreateUIObject("Hint", &canvas->transform());
    hint->SetActive(false);
    auto* ftue = hint->AddComponent<game::PathFtue>();
    for (const Point& p : path) {
      GameObject* mark = engine::CreateUIObject("Point", &hint->transform());
      engine::RectTransform::Of(*mark)->SetAnchoredPosition(p.at);
      game::PathPoint point;
      point.shouldFingerPress = p.press;
      point.target = mark;
      point.handSpeed = p.speed;
      ftue->points.push_back(point);
    }
    ftue->handT = engine::RectTransform::Of(*engine::CreateUIObject("Hand", &hint->transform()));
    ftue->isLooped = looped;
    hint->SetActive(true);
    return ftue;
  }
  // Steps real seconds, noting when the hand's pressed state changes.
  void Watch(game::PathFtue& ftue, double seconds) {
    for (int i = 0; i < int(seconds * 100 + 0.5); ++i) {
      engine().StepFrame(0.01);
      now += 0.01;
      if (ftue.pressed() != last) {
        changes.push_back(now);
        last = ftue.pressed();
      }
    }
  }
  double now = 0;
  bool last = false;
  std::vector<double> changes;
};

// [press, press, release]: pressed 0.3 s after reaching the first point (a 0.4 s press
// with the last 0.1 s not waited), released 0.2 s after reaching the third; then again.
TEST_F(HandPathTest, PressesAtTheFirstPointAndReleasesAtTheThird) {
  struct Case {
    float timeScale;
  } cases[] = {{1}, {0.5f}};
  for (const Case& c : cases) {
    engine::Time::SetTimeScale(c.timeScale);
    now = 0;
    last = false;
    changes.clear();
    game::PathFtue* ftue = Make({{{0, 0}, true, 100}, {{100, 0}, true, 100}, {{100, 100}, false, 100}}, false);
    Watch(*ftue, 6);
    // press 0.3; 1 s + 1 s of moves; release 0.2 -> 2.5; jump home, press again -> 2.8.
    ASSERT_GE(changes.size(), 3u) << "time scale " << c.timeScale;
    EXPECT_NEAR(changes[0], 0.3, 0.06) << "time scale " << c.timeScale;
    EXPECT_NEAR(changes[1], 2.5, 0.1) << "time scale " << c.timeScale;
    EXPECT_NEAR(changes[2], 2.8, 0.12) << "time scale " << c.timeScale;
    engine::Object::Destroy(&ftue->gameObject().transform().parent()->gameObject());
    Step();
  }
  engine::Time::SetTimeScale(1);
}

TEST_F(HandPathTest, AHandThatNeverPressesStaysUp) {
  game::PathFtue* ftue = Make({{{0, 0}, false, 200}, {{200, 0}, false, 200}}, true);
  Watch(*ftue, 3);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(ftue->handT->localRotation(), glm::quat(1, 0, 0, 0));
}

// Not looped, the hand jumps from the last point to the first; looped, it travels back at
// the first point's speed.
TEST_F(HandPathTest, LoopedPathsTravelBackAndOthersJump) {
  for (bool looped : {false, true}) {
    game::PathFtue* ftue = Make({{{0, 0}, false, 100}, {{100, 0}, false, 100}}, looped);
    float x = 0, biggestStep = 0, furthest = 0;
    for (int i = 0; i < 150; ++i) {  // 1.5 s: out to the last point and on
      engine().StepFrame(0.01);
      float nx = ftue->handT->anchoredPosition().x;
      biggestStep = std::max(biggestStep, std::abs(nx - x));
      furthest = std::max(furthest, nx);
      x = nx;
    }
    EXPECT_NEAR(furthest, 100, 1.5);  // sampled after each frame: the turn lies between two
    if (looped) EXPECT_LT(biggestStep, 2) << "travels back";
    else EXPECT_GT(biggestStep, 90) << "jumps back";
    engine::Object::Destroy(&ftue->gameObject().transform().parent()->gameObject());
    Step();
  }
}

TEST_F(HandPathTest, HidingTheHintResetsTheHand) {
  game::PathFtue* ftue = Make({{{0, 0}, true, 100}, {{100, 0}, true, 100}}, false);
  engine().StepFrames(80, 0.01);  // pressed, moving
  ftue->gameObject().SetActive(false);
  EXPECT_EQ(ftue->handT->anchoredPosition(), glm::vec2(0, 0));
  EXPECT_EQ(ftue->handT->localRotation(), glm::quat(1, 0, 0, 0));
  EXPECT_FALSE(engine::Tweens::IsTweening(engine::TweenId(game::PathFtue::kTweenId)));
}

}  // namespace
