/*
 * Plays the level loop from the splash scene through a win or a loss to the next scene, and checks
 * the panels, the saved counters and the order of events. Tests tap with injected pointer events
 * or call the managers directly, then step frames so that loads and prompts can advance. Scene
 * loads and prompt events go into one shared journal, which is how their relative order is
 * compared. The managers are fetched anew through Instance(), since a scene load replaces the
 * level's Manager.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/InGameUI.h"
#include "game/core/LevelManager.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/TolmPrompt.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"
#include "game/ui/FillBar.h"
#include "game/ui/LevelEndUI.h"
#include "tests/support/EngineFixture.h"

namespace {

using game::PlayerPrefKeys;

// One list for the whole process, so entries would carry over from test to test if the fixture's
// constructor did not clear it.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Stands in for a prompt screen: shows until released. The first kind registers when
// created (as the level-end screen does), the second before its first frame (as the
// leaderboard does).
class TestPrompt : public game::TolmPrompt {
  ENGINE_COMPONENT(TestPrompt)

 public:
  // Read in Awake, so it must be set before the object is first activated; AddPrompt sees to that.
  bool registerInStart = false;
  // Polled once a frame by PromptWaiter, so setting it takes effect only when frames are stepped.
  bool released = false;
  void Awake() override {
    if (!registerInStart) RegisterPrompt();
  }
  void Start() override {
    if (registerInStart) RegisterPrompt();
  }
  // A coroutine: it hands control back each frame until released is set, and the queue starts the
  // next prompt only after it has finished. If released is already set, both entries are written
  // without a wait.
  engine::Routine PromptWaiter() override {
    Journal().push_back(name() + " shown");
    while (!released) co_await engine::NextFrame{};
    Journal().push_back(name() + " closed");
  }
};

// The real game from the splash scene on: level scenes from content, a recording haptics
// backend, taps through the scripted pointer.
class LevelFlowTest : public testing_support::EngineFixture {
 protected:
  // The listener captures nothing and writes to the static journal, so it does not depend on the
  // fixture's lifetime. It also records the splash, so tests that compare the whole journal clear
  // it first.
  LevelFlowTest() {
    Journal().clear();
    engine().scenes().sceneLoaded.Add([](engine::Scene& s) { Journal().push_back("loaded " + s.name()); });
  }

  // Splash, then the first level after the start-up wait.
  void StartGame() {
    // The ASSERT macros return from the enclosing function, which is why this helper returns void;
    // a failure here ends the helper, not the calling test.
    ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
    // The splash still stands at 1.9 s and the level is up at 2.2 s, as the first test below
    // checks.
    StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr) << "no level scene after the splash";
  }
  // Press and release are injected in separate frames, so that each is handled by a frame of its
  // own. The tap is complete on return, but a scene load it started may need more steps.
  void Tap(glm::vec2 window) {
    engine::Input::Get().Inject(engine::PointerPhase::Down, window);
    Step();
    engine::Input::Get().Inject(engine::PointerPhase::Up, window);
    Step();
  }
  // Window y grows downwards: the centre is at 480, and the panel button 150 pixels below it is at
  // 630.
  void TapCentre() { Tap({270, 480}); }
  // The panels' buttons sit 300 canvas units (150 pixels) below the centre.
  void TapPanelButton() { Tap({270, 630}); }

  // These tests drive the prompt queue with stand-ins: the scene's own prompts (the
  // leaderboard) leave it first.
  void DropScenePrompts() { ui().PromptList.SetNull(); }
  std::string ActiveScene() { return engine().scenes().activeScene()->name(); }
  // Dereferences without a check, so it may be used only while a scene with a UIManager is loaded,
  // which is the case after StartGame.
  game::UIManager& ui() { return *game::UIManager::Instance(); }
  game::InGameUI& inGame() { return *ui().GetInGameUI(); }
  // Takes the scene's own level-end screen out of the level, for tests of the queue itself.
  void RemoveLevelEndScreen() {
    // The level may have no such screen; then only the step and the clearing of the queue remain.
    if (game::LevelEndUI* screen = ui().GetLevelEndUI()) engine::Object::Destroy(&screen->gameObject());
    Step();
    ui().PromptList.SetNull();
  }
  // The object is kept inactive while the component is added, which holds Awake back until
  // SetActive(true). By then registerInStart has its value, so Awake takes the right branch.
  TestPrompt* AddPrompt(const std::string& name, bool registerInStart) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* p = go->AddComponent<TestPrompt>();
    p->registerInStart = registerInStart;
    go->SetActive(true);
    return p;
  }

};

TEST_F(LevelFlowTest, TheSplashLoadsTheFirstLevelAndTheFirstTapStartsIt) {
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  // Together with the 0.3 s below this brackets the wait: the change must come after 1.9 s and by
  // 2.2 s.
  StepSeconds(1.9);
  EXPECT_EQ(ActiveScene(), "Splash");
  StepSeconds(0.3);
  EXPECT_EQ(ActiveScene(), "Tutorial1");
  EXPECT_EQ(inGame().LevelText()->text, "1");
  EXPECT_TRUE(inGame().TapToStartPanel()->activeSelf());
  EXPECT_FALSE(inGame().SuccessPanel()->activeSelf());
  EXPECT_FALSE(inGame().FailPanel()->activeSelf());
  EXPECT_EQ(inGame().InGameUIPanel(), &inGame().transform());
  EXPECT_EQ(inGame().TapToRetryBtn()->gameObject().name(), "RetryButton");
  EXPECT_EQ(inGame().TapToContinueBtn()->gameObject().name(), "ContinueButton");
  int starts = 0;
  inGame().OnLevelStart.Add([&] { ++starts; });

  TapCentre();
  EXPECT_TRUE(inGame().isStarted);
  EXPECT_FALSE(inGame().TapToStartPanel()->activeSelf());
  EXPECT_TRUE(game::LevelManager::IsLevelPlaying());
  // A second tap must not start the level again, hence one start in all.
  TapCentre();
  EXPECT_EQ(starts, 1);
  // Defaults were read; nothing was written.
  EXPECT_FALSE(store().HasKey("CurrentLevel"));
  EXPECT_FALSE(store().HasKey("ReachedLevel"));
  // With no key in the store, both counters read as 1.
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 1);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 1);
}

TEST_F(LevelFlowTest, AWinRunsThePromptsInOrderThenLoadsTheNextLevel) {
  StartGame();
  DropScenePrompts();
  TapCentre();
  RemoveLevelEndScreen();
  // Created first but registers only in Start, during the next step. LevelEnd registers in Awake,
  // on activation, and so comes ahead of it in the queue.
  TestPrompt* leaderboard = AddPrompt("Leaderboard", true);
  TestPrompt* levelEnd = AddPrompt("LevelEnd", false);
  Step();  // the leaderboard registers before its first frame
  EXPECT_EQ(ui().PromptList.Keys(), (std::vector<int>{1, 2}));
  Journal().clear();

  // The counters advance from 1 to 2 at once, before any prompt is shown, so progress does not
  // depend on the prompts being closed.
  ui().SuccessGame();
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 2);
  EXPECT_FALSE(game::LevelManager::IsLevelPlaying());
  // The level has ended, so neither call may count: a second win would move the counters on again,
  // and the journal below would show more than one prompt.
  ui().SuccessGame();
  ui().FailGame();
  Step(10);
  EXPECT_EQ(Journal(), std::vector<std::string>{"LevelEnd shown"});
  levelEnd->released = true;
  Step(10);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"LevelEnd shown", "LevelEnd closed", "Leaderboard shown"}));
  // The next scene must wait for the last prompt as well, not just the first.
  EXPECT_EQ(ActiveScene(), "Tutorial1");
  leaderboard->released = true;
  Step(10);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"LevelEnd shown", "LevelEnd closed", "Leaderboard shown",
                                                  "Leaderboard closed", "loaded Tutorial2"}));
  EXPECT_EQ(ActiveScene(), "Tutorial2");
  // Still 2: the win moved the counter, and loading the scene does not move it again.
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
  EXPECT_FALSE(inGame().isStarted);  // a fresh scene, fresh latches
  EXPECT_EQ(inGame().LevelText()->text, "2");
}

TEST_F(LevelFlowTest, AWinWithoutPromptsOpensTheSuccessPanelAndItsButtonContinues) {
  StartGame();
  DropScenePrompts();
  TapCentre();
  RemoveLevelEndScreen();
  ui().SuccessGame();
  EXPECT_TRUE(inGame().SuccessPanel()->activeSelf());
  // Time alone does not leave the panel; only the button does.
  Step(10);
  EXPECT_EQ(ActiveScene(), "Tutorial1");
  TapPanelButton();
  Step(5);
  EXPECT_EQ(ActiveScene(), "Tutorial2");
}

TEST_F(LevelFlowTest, ALossKeepsTheCountersAndRetryReloadsTheSameLevel) {
  PlayerPrefKeys::SetCurrentLevel(3);
  PlayerPrefKeys::SetReachedLevel(3);
  StartGame();
  // Levels 1 and 2 are the tutorials, so level 3 is the first game scene.
  EXPECT_EQ(ActiveScene(), "GameScene1");
  TapCentre();
  // Kept only to be compared with the new Manager at the end; it must not be dereferenced after
  // the reload.
  game::Manager* before = game::Manager::Instance();
  before->GameFail();
  EXPECT_EQ(haptics().impacts().back(), static_cast<int>(game::HapticType::Failure));
  EXPECT_TRUE(inGame().FailPanel()->activeSelf());
  ui().SuccessGame();  // ignored: the level has ended
  EXPECT_FALSE(inGame().SuccessPanel()->activeSelf());
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 3);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 3);
  Journal().clear();
  TapPanelButton();
  TapPanelButton();  // a second tap on the way out changes nothing
  Step(5);
  // A single entry shows that the two taps led to one load.
  EXPECT_EQ(Journal(), std::vector<std::string>{"loaded GameScene1"});
  EXPECT_NE(game::Manager::Instance(), before);
}

TEST_F(LevelFlowTest, ReplayingAnEarlierLevelLeavesTheFurthestLevelAlone) {
  PlayerPrefKeys::SetCurrentLevel(3);
  PlayerPrefKeys::SetReachedLevel(7);
  StartGame();
  DropScenePrompts();
  TapCentre();
  RemoveLevelEndScreen();
  ui().SuccessGame();
  // The level played moves from 3 to 4, but the furthest level stays at 7 because 4 is below it.
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 4);
  EXPECT_EQ(PlayerPrefKeys::ReachedLevel(), 7);
  TapPanelButton();
  Step(5);
  EXPECT_EQ(ActiveScene(), "GameScene2");
}

// Level 1 asks for the tap as every level does; only its steering hint waits for the
// tutorial's own (the start screen once hid "TAP TO START" when a button came first).
TEST_F(LevelFlowTest, TheSecondHintShowsFromLevelTwoOn) {
  StartGame();
  // Child 0 is the tap text and child 1 the second hint, so the order of the panel's children in
  // the content matters here.
  EXPECT_FALSE(inGame().TapToStartPanel()->transform().GetChild(1)->gameObject().activeSelf());
  engine::GameObject& first = inGame().TapToStartPanel()->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(first.activeSelf());
  auto* label = first.GetComponent<engine::Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "TAP TO START");
  game::GameManager::Instance()->LoadLevelSceneByLevelNo(2, false);
  Step(5);
  ASSERT_EQ(ActiveScene(), "Tutorial2");
  EXPECT_TRUE(inGame().TapToStartPanel()->transform().GetChild(1)->gameObject().activeSelf());
}

TEST_F(LevelFlowTest, TheStoreReviewIsAskedForFromTheThresholdOn) {
  struct Case {
    int reached;
    bool asked;
  } cases[] = {{1, false}, {2, true}, {9, true}};
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  for (const Case& c : cases) {
    PlayerPrefKeys::SetReachedLevel(c.reached);
    // Cleared for each case, or the message from the case with 2 would still be found later.
    log().Clear();
    game::GameManager::Instance()->LoadCurrentLevelScene(false);
    Step(5);
    // The cases place the threshold at 2: not asked at 1, asked at 2 and beyond.
    EXPECT_EQ(log().Contains("Show Rate US"), c.asked) << "ReachedLevel " << c.reached;
  }
}

TEST_F(LevelFlowTest, TheGameStateFollowsTheGates) {
  StartGame();
  game::Manager& m = *game::Manager::Instance();
  std::vector<std::string> calls;
  m.OnSwitchToRunnerGame.Add([&] { calls.push_back("runner"); });
  m.OnSwitchToRunnerShooterGame.Add([&] { calls.push_back("gate"); });
  m.OnSwitchToLevelEndShooterGame.Add([&] { calls.push_back("final"); });
  m.OnLevelEndShooterGameOver.Add([&] { calls.push_back("over"); });
  m.OnPreapareRunnerGame.Add([&] { calls.push_back("prepare"); });
  m.OnSpendMoneyToUpgradeGate.Add([&] { calls.push_back("spend"); });
  EXPECT_EQ(m.CurrentGameState(), game::GameState::RunnerGame);

  m.SwitchToRunnerShooterGame();
  EXPECT_EQ(m.CurrentGameState(), game::GameState::ShooterGame);
  // The final shoot-out can be entered only from the runner state. The state reads ShooterGame
  // either way, so the proof is in the list below, where "final" appears once, after "runner".
  m.SwitchToLevelEndShooterGame();  // still shooting at a gate: ignored
  EXPECT_EQ(m.CurrentGameState(), game::GameState::ShooterGame);
  m.SwitchToRunnerGame();
  EXPECT_EQ(m.CurrentGameState(), game::GameState::RunnerGame);
  m.SwitchToLevelEndShooterGame();
  EXPECT_EQ(m.CurrentGameState(), game::GameState::ShooterGame);
  m.PrepareGame();
  m.SpendMoneyToUpgradeGate();
  auto* confetti = engine::GameObject::Create("Confetti")->AddComponent<engine::ParticleSystem>();
  // Stopped and emptied first, so that isPlaying() below can only come from the game-over call.
  confetti->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
  m.levelEndConfetti.Reset(confetti);
  m.LevelEndShooterGameOver();
  EXPECT_TRUE(confetti->isPlaying());
  EXPECT_EQ(calls, (std::vector<std::string>{"gate", "runner", "final", "prepare", "spend", "over"}));
  EXPECT_EQ(haptics().impacts().back(), static_cast<int>(game::HapticType::Success));
}

TEST_F(LevelFlowTest, TheSaveManagerPreparesTheGameBeforeTheFirstFrame) {
  ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
  // Stops just short of the load, so the listener is in place before the level scene arrives.
  StepSeconds(2.0);
  int prepared = 0;
  // The scene is loading: catch its Manager as soon as it exists.
  engine().scenes().sceneLoaded.Add([&](engine::Scene&) {
    // Subscribes before the new scene's first frame; a preparation that ran earlier than
    // sceneLoaded would leave the count at 0.
    if (auto* m = game::Manager::Instance()) m->OnPreapareRunnerGame.Add([&] { ++prepared; });
  });
  StepSeconds(0.3);
  EXPECT_EQ(prepared, 1);
}

TEST_F(LevelFlowTest, AnInGameUIWithoutItsPanelsIsReportedAndHarmless) {
  engine::GameObject* root = engine::GameObject::Create("UI");
  auto* ui = root->AddComponent<game::UIManager>();
  auto* panel = engine::GameObject::Create("InGameUI", &root->transform())->AddComponent<game::InGameUI>();
  Step();
  for (const char* child : {"LevelBar", "FullscreenTapToStart", "FullscreenFail", "FullscreenSuccess"})
    EXPECT_TRUE(log().ContainsPart(std::string("no child \"") + child + "\"")) << child;
  // Both calls touch panels that do not exist, yet the start latch and the level counter must
  // still change.
  panel->TapToStart();
  ui->SuccessGame();
  EXPECT_TRUE(panel->isStarted);
  EXPECT_EQ(PlayerPrefKeys::CurrentLevel(), 2);
}

TEST_F(LevelFlowTest, TheFillBarIsLookedUpAmongTheActivePanelChildren) {
  StartGame();
  EXPECT_EQ(inGame().GetFillBar(), nullptr);
  EXPECT_TRUE(log().Contains("FillBar missing ! Activate the FillBar object under the InGameUI"));
  engine::GameObject* bar = engine::CreateUIObject("FillBar", &inGame().transform());
  bar->SetActive(false);
  auto* fill = bar->AddComponent<game::FillBar>();
  EXPECT_EQ(inGame().GetFillBar(), nullptr);  // inactive ones do not count
  // The earlier failed lookups must not be remembered: the same call finds the bar once it is
  // active.
  bar->SetActive(true);
  EXPECT_EQ(inGame().GetFillBar(), fill);
}

TEST_F(LevelFlowTest, AMissingInGameUIIsReported) {
  auto* ui = engine::GameObject::Create("UI")->AddComponent<game::UIManager>();
  EXPECT_EQ(ui->GetInGameUI(), nullptr);
  EXPECT_TRUE(log().Contains("InGameUI missing !"));
  ui->FailGame();
  // The direct lookup above already logged the message, so at least one more shows that FailGame
  // met the missing panel and carried on.
  EXPECT_TRUE(log().Count("InGameUI missing !") >= 2);
}

}  // namespace
