// The store in the real level scene (tabs, items, preview and buttons from content), and
// its parts on small hand-built fixtures where a fault shows best.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/GameEconomy.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/core/UIManager.h"
#include "game/framework/HapticManager.h"
#include "game/runner/Player.h"
#include "game/ui/Content3DRenderSystem.h"
#include "game/ui/ShopButton.h"
#include "game/ui/StoreReferencesSO.h"
#include "game/ui/StoreSystem.h"
#include "game/ui/Unlockable.h"
#include "game/ui/UnlockableCluster.h"
#include "game/ui/WarningIcon.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/StoreCommits.h"

namespace {

using engine::AdResult;
using game::ContentStatus;
using game::GameEconomy;
using game::StoreSystem;
using game::Unlockable;
using game::UnlockableCluster;

// The default of -99 lies outside the item states -1, 0, 1 and 2, so a key that was never written
// cannot pass for a stored state.
int Stored(const std::string& key) { return engine::Prefs::GetInt(key, -99); }

// Runs the store inside the real level scene. Stored items and ad availability are set before
// StartLevel, because the items read their stored state while they initialise; Tab and Locked work
// only after it, since they go through the store pointer it fills.
class StoreTest : public testing_support::EngineFixture {
 protected:
  // The first level scene after the splash, with money.
  void StartLevel(int money) {
    // This adds to the balance, so the tests count on it starting at 0: StartLevel(5000) followed
    // by one purchase of 1000 must leave 4000.
    GameEconomy::AdjustPlayerMoney(money);
    // An ASSERT_ macro returns from the function it stands in, so these helpers are void, and a
    // failure here ends StartLevel but not the test that called it.
    ASSERT_TRUE(engine().scenes().LoadScene("Splash"));
    StepSeconds(2.2);
    ASSERT_NE(game::Manager::Instance(), nullptr);
    store = game::UIManager::Instance()->GetStoreSystem();
    ASSERT_NE(store, nullptr);
  }
  // The shop button, tapped where the player sees it.
  void TapShop() {
    // Press and release get a frame each, and they pass through the input system rather than
    // onClick. That lets a test check that the same tap did not also start the level.
    engine::Input::Get().Inject(engine::PointerPhase::Down, {62, 150});
    Step();
    engine::Input::Get().Inject(engine::PointerPhase::Up, {62, 150});
    Step();
  }
  // Counts from 0, while the stored keys count from 1: Tab(0) holds the items stored as 1_1 to
  // 1_9.
  UnlockableCluster& Tab(int i) { return *store->unlockableClusters[i]; }
  // Stored selected item of a tab (digit), 0 when none.
  int SelectedStored(int tab) {
    // Gives -1 when more than one item is stored as selected. With 1_1 and 1_4 both at 1, found
    // becomes 1 at k = 1 and -1 at k = 4, and it stays -1 after that, so comparing with a real
    // item number also proves that the selection is unique.
    int found = 0;
    for (int k = 1; k <= 9; ++k)
      if (Stored(std::to_string(tab) + "_" + std::to_string(k)) == 1) found = found ? -1 : k;
    return found;
  }
  // Takes the index from 0 as Tab does, unlike SelectedStored and LeaveLocked, which take the
  // tab's number from 1.
  int Locked(int i) { return StoreSystem::GetClusterLockedCount(Tab(i)); }
  // Unlocks all but `locked` items of a tab in the store, as if bought earlier.
  void LeaveLocked(int tab, int locked) {
    // Call it before StartLevel. With locked = 3 it writes 0 (unlocked) for items 6 down to 2, so
    // 7, 8 and 9 keep their authored locked state. Item 1 is left out because it is authored as
    // selected and must get that state on first launch.
    for (int k = 9 - locked; k >= 2; --k) engine::Prefs::SetInt(std::to_string(tab) + "_" + std::to_string(k), 0);
  }
  // Steps frames until the random unlock has ended (or 6 s have passed), and lists the
  // highlighted items in the order they lit up.
  std::vector<Unlockable*> RunUnlock() {
    // A highlight lasts several frames, so an item is added only when it differs from the last one
    // listed. The list therefore counts changes of highlight, not frames, and it stays empty when
    // the unlock runs without highlights.
    std::vector<Unlockable*> lit;
    // The test on i == 0 forces one step even if no unlock is running yet. The limit of 360 frames
    // keeps a run that never ends from hanging the test.
    for (int i = 0; i < 360 && (store->IsUnlockRunning() || i == 0); ++i) {
      Step();
      Unlockable* h = store->Highlighted();
      if (h && (lit.empty() || lit.back() != h)) lit.push_back(h);
    }
    return lit;
  }

  // Null until StartLevel has run. The name hides the fixture's own store() function, which is why
  // the commit tests write EngineFixture::store().
  StoreSystem* store = nullptr;
};

// The shop button's warning mark says "you can afford something": it shows from the
// button's threshold of money on, follows every change of the balance, and pulses.
TEST_F(StoreTest, TheShopButtonsWarningFollowsTheMoneyAcrossItsThreshold) {
  // One below the threshold of 2000, so that a change of 1 in either direction crosses it.
  StartLevel(1999);
  auto* shop = engine::FindObjectOfType<game::ShopButton>();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(shop->warningIcon);
  // Pins the authored threshold; if content changes it, this line fails first and explains the
  // rest.
  ASSERT_EQ(shop->warningIconMoneyAmount, 2000);
  engine::GameObject& mark = shop->warningIcon->gameObject();
  EXPECT_FALSE(mark.activeSelf());
  GameEconomy::AdjustPlayerMoney(1);
  EXPECT_TRUE(mark.activeSelf());
  // A copy of the scale, taken before time passes, so that the later comparison sees the movement.
  const glm::vec3 scale = mark.transform().localScale();
  StepSeconds(0.3);
  EXPECT_NE(mark.transform().localScale(), scale);  // it pulses
  GameEconomy::AdjustPlayerMoney(-1);
  EXPECT_FALSE(mark.activeSelf());
}

// With no money and nothing stored, this shows the first launch: opening the store selects the
// first tab, shows only its panel and the model of its selected item, and stores the authored
// states. Closing it must also switch off the preview's root object.
TEST_F(StoreTest, TheShopButtonOpensTheFirstTabAndWritesTheAuthoredStatesOnce) {
  StartLevel(0);
  EXPECT_FALSE(store->gameObject().activeSelf());
  TapShop();
  ASSERT_TRUE(store->gameObject().activeSelf());
  EXPECT_TRUE(Tab(0).IsOn());
  EXPECT_FALSE(Tab(1).IsOn());
  EXPECT_EQ(Tab(0).status, ContentStatus::Selected);
  EXPECT_EQ(Tab(1).status, ContentStatus::Unlocked);
  EXPECT_TRUE(Tab(0).panel->activeSelf());
  EXPECT_FALSE(Tab(1).panel->activeSelf());
  ASSERT_EQ(Tab(0).Unlockables().size(), 9u);
  ASSERT_EQ(Tab(1).Unlockables().size(), 9u);
  EXPECT_TRUE(Tab(0).Unlockables()[0]->objectModel->activeSelf());
  EXPECT_FALSE(Tab(0).Unlockables()[1]->objectModel->activeSelf());
  // The preview's root is switched on and off together with the store; the end of this test checks
  // the other half.
  EXPECT_TRUE(game::Content3DRenderSystem::Instance()->transform().GetChild(0)->gameObject().activeSelf());
  // Not the level's start: the tap went to the button.
  EXPECT_FALSE(game::UIManager::Instance()->GetInGameUI()->isStarted);
  // First launch: every key written with its authored state; badges absent.
  EXPECT_EQ(Stored("Cluster_1"), 0);
  EXPECT_EQ(Stored("1_1"), 1);
  EXPECT_EQ(Stored("1_9"), -1);
  EXPECT_EQ(Stored("2_1"), 1);
  EXPECT_FALSE(engine::Prefs::HasKey("Cluster_1_notificationBadge"));
  // Too poor: the purchase button shows greyed; the ad tab's button is hidden.
  EXPECT_TRUE(store->randomPurchaseUnlockButton->gameObject().activeSelf());
  EXPECT_FALSE(store->randomPurchaseUnlockButton->interactable);
  EXPECT_FALSE(store->randomRewardedUnlockButton->gameObject().activeSelf());
  store->backButton->onClick.Invoke();
  EXPECT_FALSE(store->gameObject().activeSelf());
  EXPECT_FALSE(game::Content3DRenderSystem::Instance()->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(StoreTest, APurchaseTakesThePriceOnceAndStopsTheHighlightOnTheUnlockedItem) {
  // One purchase costs 1000, so this leaves 4000, enough for the button to be usable again at the
  // end.
  StartLevel(5000);
  TapShop();
  ASSERT_TRUE(store->randomPurchaseUnlockButton->interactable);
  store->randomPurchaseUnlockButton->onClick.Invoke();
  // If this tap were taken as well, the balance would be 3000.
  store->randomPurchaseUnlockButton->onClick.Invoke();  // a second tap while it runs
  EXPECT_EQ(GameEconomy::PlayerMoney(), 4000);
  EXPECT_FALSE(store->canvasGroup->interactable);
  // Paid for, so stored before the show: closing the game now keeps the item.
  const int stored = SelectedStored(1);
  // Item 1 was selected before and the prize comes from the locked items 2 to 9. The check also
  // rules out 0, nothing selected, and -1, two items selected at once.
  EXPECT_GE(stored, 2);
  std::vector<Unlockable*> lit = RunUnlock();
  EXPECT_TRUE(store->canvasGroup->interactable);
  // Eight locked items: two passes of eight highlights.
  EXPECT_EQ(lit.size(), 16u);
  ASSERT_FALSE(lit.empty());
  EXPECT_EQ(lit.back()->status, ContentStatus::Selected);
  // The show must end on the item that was already stored at the click; it may not pick one of its
  // own.
  EXPECT_EQ(lit.back()->GetSelfNumber(), stored);
  EXPECT_EQ(SelectedStored(1), stored);
  EXPECT_EQ(Stored("1_1"), 0);
  EXPECT_EQ(Locked(0), 7);
  // The padlock shows on the locked items only: off the one just won, on all the others.
  for (const auto& u : Tab(0).Unlockables()) {
    ASSERT_TRUE(u->lockMark) << u->id;
    EXPECT_EQ(u->lockMark->activeSelf(), u->status == ContentStatus::Locked) << u->id;
  }
  EXPECT_TRUE(lit.back()->objectModel->activeSelf());
  EXPECT_FALSE(Tab(0).Unlockables()[0]->objectModel->activeSelf());
  EXPECT_EQ(GameEconomy::PlayerMoney(), 4000);
  // Enough money is left: another unlock can follow.
  EXPECT_TRUE(store->randomPurchaseUnlockButton->interactable);
}

// Stopped at any moment, the store holds the lower balance with the item it bought, or
// neither.
TEST_F(StoreTest, APurchaseReachesTheStoreInOneCommit) {
  // Exactly the price, so this also covers the smallest balance that can buy.
  StartLevel(1000);
  TapShop();
  // Recording starts after the store has opened, which keeps the first-launch writes of the
  // authored states out of the list.
  testing_support::StoreCommits commits(EngineFixture::store());
  store->randomPurchaseUnlockButton->onClick.Invoke();
  // Read straight after the click, without a frame in between, since the purchase is stored before
  // the highlights run.
  const std::string bought = "1_" + std::to_string(SelectedStored(1));
  ASSERT_EQ(commits.commits().size(), 1u);
  const std::set<std::string> purchase = commits.commits()[0];
  EXPECT_TRUE(purchase.count("PlayerMoney"));
  EXPECT_TRUE(purchase.count(bought)) << bought;
  EXPECT_TRUE(purchase.count("1_1")) << "the item worn before is no longer selected";
}

// Wearing another item: the new choice and the old one given up, together.
TEST_F(StoreTest, ASelectionReachesTheStoreInOneCommit) {
  // Unlocks items 2 to 9, so that the fifth can be worn without buying it.
  LeaveLocked(1, 0);
  StartLevel(0);
  TapShop();
  testing_support::StoreCommits commits(EngineFixture::store());
  Tab(0).Unlockables()[4]->Select();
  // Index 4 is the item stored as 1_5. The expected list has a single set with both keys, so
  // neither key may reach the store without the other.
  EXPECT_EQ(commits.commitsTouching({"1_1", "1_5"}), (std::vector<std::set<std::string>>{{"1_1", "1_5"}}));
  EXPECT_EQ(Stored("1_5"), 1);
  EXPECT_EQ(Stored("1_1"), 0);
}

// The number of passes depends on how many items are locked: three items give 4 x 3 = 12
// highlights, whereas eight give 2 x 8 = 16.
TEST_F(StoreTest, WithThreeLockedItemsTheRunMakesFourPassesOfThree) {
  LeaveLocked(1, 3);
  StartLevel(1000);
  TapShop();
  ASSERT_EQ(Locked(0), 3);
  store->randomPurchaseUnlockButton->onClick.Invoke();
  std::vector<Unlockable*> lit = RunUnlock();
  ASSERT_EQ(lit.size(), 12u);
  // Each later highlight is held against the first pass: i = 3 must equal lit[0], and i = 11 must
  // equal lit[2].
  for (size_t i = 3; i < lit.size(); ++i) EXPECT_EQ(lit[i], lit[i % 3]) << "the same order every pass";
  EXPECT_EQ(lit.back()->status, ContentStatus::Selected);
  EXPECT_EQ(Locked(0), 2);
  // The money is spent: the button stays but cannot be used.
  EXPECT_FALSE(store->randomPurchaseUnlockButton->interactable);
  EXPECT_TRUE(store->randomPurchaseUnlockButton->gameObject().activeSelf());
}

// With one locked item there is nothing to choose between, so no highlight runs and the item
// itself bounces. Once the tab has nothing left to unlock, both buttons disappear, although 2000
// of the money remains.
TEST_F(StoreTest, TheLastLockedItemBouncesAndTheUnlockButtonsGo) {
  LeaveLocked(1, 1);
  StartLevel(3000);
  TapShop();
  store->randomPurchaseUnlockButton->onClick.Invoke();
  // Stored at the click, before the bounce has played, as with any other purchase.
  EXPECT_EQ(Stored("1_9"), 1);
  Unlockable& last = *Tab(0).Unlockables()[8];
  // Looks into the middle of the bounce, where the scale is above 1. After 0.4 s in all it must be
  // back at exactly 1, so that the item is not left enlarged.
  StepSeconds(0.15);
  EXPECT_GT(last.transform().localScale().x, 1.0f);
  EXPECT_EQ(store->Highlighted(), nullptr);
  StepSeconds(0.25);
  EXPECT_EQ(last.status, ContentStatus::Selected);
  EXPECT_EQ(last.transform().localScale().x, 1.0f);
  EXPECT_FALSE(store->randomPurchaseUnlockButton->gameObject().activeSelf());
  EXPECT_FALSE(store->randomRewardedUnlockButton->gameObject().activeSelf());
  EXPECT_EQ(GameEconomy::PlayerMoney(), 2000);
}

// One way a rewarded video can go, and whether it earns the item.
struct AdCase {
  // Becomes part of the test's name, so it must be unique in the list and made of letters, digits
  // or underscores.
  const char* name;
  bool available;
  // Empty when no video can start; the test then never calls EndRewarded.
  std::optional<AdResult> result;  // how the video ends, when one plays
  bool unlocks;
};

class StoreAdTest : public StoreTest, public ::testing::WithParamInterface<AdCase> {};

// Only a video that is available and ends as Finished may unlock. The balance of 5000 would cover
// several purchases, which makes it plain that this tab ignores money both in the button it shows
// and in what it takes.
TEST_P(StoreAdTest, TheAdTabUnlocksOnlyForAVideoWatchedToTheEnd) {
  const AdCase& c = GetParam();
  ads().rewardedAvailable = c.available;
  StartLevel(5000);
  TapShop();
  Tab(1).button->onClick.Invoke();
  ASSERT_TRUE(Tab(1).IsOn());
  ASSERT_TRUE(store->randomRewardedUnlockButton->gameObject().activeSelf());
  EXPECT_FALSE(store->randomPurchaseUnlockButton->gameObject().activeSelf());
  store->randomRewardedUnlockButton->onClick.Invoke();
  EXPECT_EQ(ads().Count("ShowRewardedVideo"), c.available ? 1 : 0);
  if (c.result) ads().EndRewarded(*c.result);
  // Returns after a single frame when no unlock was started. The half second after it gives a late
  // change time to show before the counts are checked.
  RunUnlock();
  StepSeconds(0.5);
  // Eight of the nine items start locked and item 1 starts selected. A win leaves seven and moves
  // the selection away from item 1; the other results change neither.
  EXPECT_EQ(Locked(1), c.unlocks ? 7 : 8);
  EXPECT_EQ(SelectedStored(2) != 1, c.unlocks);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 5000) << "an ad tab never takes money";
  EXPECT_TRUE(store->canvasGroup->interactable);
}

INSTANTIATE_TEST_SUITE_P(Results, StoreAdTest,
                         ::testing::Values(AdCase{"Finished", true, AdResult::Finished, true},
                                           AdCase{"Skipped", true, AdResult::Skipped, false},
                                           AdCase{"Failed", true, AdResult::Failed, false},
                                           AdCase{"NoVideo", false, std::nullopt, false}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The video is asked for with the store open but ends after it was closed. The reward must still
// be stored, and the store must accept input again, or it would be stuck when next opened.
TEST_F(StoreTest, AnUnlockEarnedWhileTheStoreIsClosedIsKept) {
  StartLevel(0);
  TapShop();
  Tab(1).button->onClick.Invoke();
  store->randomRewardedUnlockButton->onClick.Invoke();
  store->backButton->onClick.Invoke();
  ads().EndRewarded(AdResult::Finished);
  Step(5);
  EXPECT_EQ(Locked(1), 7);
  EXPECT_NE(SelectedStored(2), 1);
  EXPECT_TRUE(store->canvasGroup->interactable);
}

TEST_F(StoreTest, TheMoneyButtonPaysForAWatchedVideoOnly) {
  // Below the price of 1000. The skipped video must leave it there, and the finished one adds the
  // 500 seen in the log, giving 1100.
  StartLevel(600);
  TapShop();
  EXPECT_FALSE(store->randomPurchaseUnlockButton->interactable);
  store->getRewardedMoneyButton->onClick.Invoke();
  ads().EndRewarded(AdResult::Skipped);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 600);
  store->getRewardedMoneyButton->onClick.Invoke();
  ads().EndRewarded(AdResult::Finished);
  EXPECT_EQ(GameEconomy::PlayerMoney(), 600 + store->playerMoneyRewardAmount);
  EXPECT_TRUE(log().Contains("RW +$500"));
  // The balance reached the price: the purchase button comes alive.
  StepSeconds(2);
  EXPECT_TRUE(store->randomPurchaseUnlockButton->interactable);
}

TEST_F(StoreTest, TappingAnUnlockedItemWearsItAndTheOldChoiceGoesBack) {
  // Items 2 to 8 become unlocked, so the second item can be worn at once.
  LeaveLocked(1, 1);
  StartLevel(0);
  TapShop();
  Unlockable& denim = *Tab(0).Unlockables()[0];
  Unlockable& racer = *Tab(0).Unlockables()[1];
  ASSERT_EQ(racer.status, ContentStatus::Unlocked);
  // An item can be tapped only while it is unlocked and not worn, so the worn one has its button
  // switched off.
  EXPECT_TRUE(racer.selectButton->interactable);
  EXPECT_FALSE(denim.selectButton->interactable);
  racer.selectButton->onClick.Invoke();
  EXPECT_EQ(racer.status, ContentStatus::Selected);
  EXPECT_EQ(denim.status, ContentStatus::Unlocked);
  EXPECT_EQ(Stored("1_2"), 1);
  EXPECT_EQ(Stored("1_1"), 0);
  EXPECT_TRUE(racer.selectedBadge->activeSelf());
  EXPECT_FALSE(denim.selectedBadge->activeSelf());
  EXPECT_TRUE(racer.objectModel->activeSelf());
  EXPECT_FALSE(denim.objectModel->activeSelf());
  // Worn at once: the hands' sleeves take the item's colour.
  const glm::vec4 racerColor = game::StoreReferencesSO::Get()->clusters[0]._clusterObjects[1].wornColors[0];
  // Counts the matches, because the loop would also pass if no material called Sleeve were found.
  int sleeves = 0;
  for (auto* r : game::Player::Instance()->gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    for (const auto& m : r->sharedMaterials()) {
      if (!m || m->name() != "Sleeve") continue;
      ++sleeves;
      EXPECT_EQ(m->color(), racerColor);
    }
  }
  EXPECT_EQ(sleeves, 2);
}

TEST_F(StoreTest, TheShopMarkPulsesFromTheThresholdOn) {
  StartLevel(1999);
  auto* shop = engine::FindObjectOfType<game::ShopButton>();
  ASSERT_NE(shop, nullptr);
  ASSERT_NE(shop->warningIcon, nullptr);
  EXPECT_FALSE(shop->warningIcon->gameObject().activeSelf());
  GameEconomy::AdjustPlayerMoney(1);
  EXPECT_TRUE(shop->warningIcon->gameObject().activeSelf());
  // Caught in mid-pulse, where the scale is above 1. When the mark is hidden its scale must return
  // to exactly 1, so a stopped pulse leaves no odd size behind.
  StepSeconds(0.15);
  EXPECT_GT(shop->warningIcon->transform().localScale().x, 1.0f);
  GameEconomy::AdjustPlayerMoney(-500);
  EXPECT_FALSE(shop->warningIcon->gameObject().activeSelf());
  EXPECT_EQ(shop->warningIcon->transform().localScale().x, 1.0f);
}

// --- item states on a hand-built tab ----------------------------------------------------

struct InitCase {
  // The state this release gives the item. On first launch the authored state is used instead;
  // once something is stored, this one can correct it.
  ContentStatus initStatus;
  ContentStatus authored;
  std::optional<int> stored;  // absent: first launch
  ContentStatus expected;
  int expectedStored;
};

class UnlockableInitTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<InitCase> {};

// Builds one item, stores an earlier state if the case has one, and runs Init. The corrected state
// must show in the item, in the store and in whether its button can be tapped.
TEST_P(UnlockableInitTest, TheReleaseStateCorrectsWhatWasStored) {
  const InitCase& c = GetParam();
  // The numbers in brackets make up the key: Panel (3) and Item (4) give 3_4.
  auto* panel = engine::GameObject::Create("Panel (3)");
  auto* go = engine::GameObject::Create("Item (4)", &panel->transform());
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  auto* u = go->AddComponent<Unlockable>();
  // All of these must be set before Init, which settles the state from them.
  u->initStatus = c.initStatus;
  u->status = c.authored;
  if (c.stored) engine::Prefs::SetInt("3_4", *c.stored);
  u->Init();
  EXPECT_EQ(u->id, "3_4");
  EXPECT_EQ(u->status, c.expected);
  EXPECT_EQ(Stored("3_4"), c.expectedStored);
  EXPECT_EQ(u->selectButton->interactable, c.expected == ContentStatus::Unlocked);
}

// Ownership outlives a release that says Locked: a stored 0 stays unlocked. A release of
// NotAvailable overrides it and writes 2, while a stored 2 turns into Locked once the release
// makes the item available. A stored selection is kept, but a release of Selected does not select
// an item stored as 0. The value 7 is no state; it ends as Locked and is replaced by -1.
INSTANTIATE_TEST_SUITE_P(
    Table, UnlockableInitTest,
    ::testing::Values(InitCase{ContentStatus::Unlocked, ContentStatus::Locked, std::nullopt, ContentStatus::Locked, -1},
                      InitCase{ContentStatus::Locked, ContentStatus::NotAvailable, 2, ContentStatus::Locked, -1},
                      InitCase{ContentStatus::Locked, ContentStatus::Locked, 0, ContentStatus::Unlocked, 0},
                      InitCase{ContentStatus::NotAvailable, ContentStatus::NotAvailable, 2, ContentStatus::NotAvailable, 2},
                      InitCase{ContentStatus::NotAvailable, ContentStatus::Locked, 0, ContentStatus::NotAvailable, 2},
                      InitCase{ContentStatus::Unlocked, ContentStatus::Locked, 1, ContentStatus::Selected, 1},
                      InitCase{ContentStatus::Selected, ContentStatus::Locked, 0, ContentStatus::Unlocked, 0},
                      InitCase{ContentStatus::Unlocked, ContentStatus::Locked, 7, ContentStatus::Locked, -1}));

// A store of one tab built by hand: panel, items and preview models as the layout expects.
class StoreLayoutTest : public testing_support::EngineFixture {
 protected:
  // items buttons under the panel, models under the tab's model group.
  UnlockableCluster* Build(int items, int models) {
    // The preview comes first, because the tab's Init pairs each item with the model at the same
    // position and so needs the models in place.
    auto* preview = engine::GameObject::Create("Preview");
    preview->AddComponent<game::Content3DRenderSystem>();
    auto* root = engine::GameObject::Create("ContentRndSystem", &preview->transform());
    // The order of children matters: the camera is child 0 and the model groups are child 1.
    engine::GameObject::Create("Camera", &root->transform());
    auto* groups = engine::GameObject::Create("Models", &root->transform());
    auto* group = engine::GameObject::Create("Tab (1)", &groups->transform());
    for (int i = 0; i < models; ++i) engine::GameObject::Create("Model" + std::to_string(i), &group->transform());
    auto* store = engine::GameObject::Create("Store");
    auto* tabs = engine::GameObject::Create("Tabs", &store->transform());
    auto* tab = engine::GameObject::Create("Tab (1)", &tabs->transform());
    tab->AddComponent<engine::Image>();
    tab->AddComponent<engine::Button>();
    auto* contents = engine::GameObject::Create("TabContents", &store->transform());
    auto* panel = engine::GameObject::Create("Panel (1)", &contents->transform());
    for (int i = 0; i < items; ++i) {
      auto* item = engine::GameObject::Create("Item (" + std::to_string(i + 1) + ")", &panel->transform());
      item->AddComponent<engine::Image>();
      item->AddComponent<engine::Button>();
      // The first item starts selected and the others unlocked, so any of them can be selected
      // without a purchase.
      item->AddComponent<Unlockable>()->status = i == 0 ? ContentStatus::Selected : ContentStatus::Unlocked;
    }
    // Added after the panel and its items exist, and initialised by hand, since there is no store
    // component here to do it.
    auto* cluster = tab->AddComponent<UnlockableCluster>();
    cluster->status = ContentStatus::Unlocked;
    cluster->Init();
    return cluster;
  }
};

// There are as many models as items, so only the limit of nine can drop the tenth. It is hidden
// rather than left on screen without function.
TEST_F(StoreLayoutTest, ATabOfTenItemsShowsNineAndNamesWhereTheTenthIs) {
  UnlockableCluster* tab = Build(10, 10);
  EXPECT_EQ(tab->Unlockables().size(), 9u);
  EXPECT_TRUE(log().ContainsPart("Store/TabContents/Panel (1) holds 10 items; a tab holds at most 9"));
  EXPECT_FALSE(tab->panel->transform().GetChild(9)->gameObject().activeSelf());
  // What is valid works.
  tab->Unlockables()[3]->Select();
  EXPECT_EQ(tab->Unlockables()[3]->status, ContentStatus::Selected);
  EXPECT_EQ(tab->Unlockables()[0]->status, ContentStatus::Unlocked);
}

TEST_F(StoreLayoutTest, AnItemWithoutAModelIsLeftOutAndNamed) {
  // Three models for four items: the first three pair up and the fourth has no partner.
  UnlockableCluster* tab = Build(4, 3);
  EXPECT_EQ(tab->Unlockables().size(), 3u);
  EXPECT_TRUE(log().ContainsPart("Store/TabContents/Panel (1)/Item (4) has no 3D model (child 4 of the tab's model group); it is left out"));
  EXPECT_FALSE(tab->panel->transform().GetChild(3)->gameObject().activeSelf());
}

// The faults are found while the asset loads. A surplus item is cut off, but one without a model
// keeps its place and is marked not available, so the items after it keep their positions.
TEST_F(StoreLayoutTest, BadStoreReferencesAreNamedAndCut) {
  auto* refs = engine::Resources::Load<game::StoreReferencesSO>(CITYSIEGE_FIXTURES_DIR "/resources/store/BadReferences");
  ASSERT_NE(refs, nullptr);
  ASSERT_EQ(refs->clusters[0]._clusterObjects.size(), 9u);
  EXPECT_TRUE(log().ContainsPart("BadReferences: clusters[0] holds 10 items; a tab holds at most 9, the rest are left out"));
  EXPECT_TRUE(log().ContainsPart("BadReferences: clusters[0]._clusterObjects[1] has no model; it is not available"));
  EXPECT_TRUE(refs->clusters[0]._clusterObjects[1].isNotAvailable);
  EXPECT_TRUE(log().ContainsPart("clusters[0]._clusterObjects[2] has 0 worn colours for 1 worn materials"));
}

}  // namespace
