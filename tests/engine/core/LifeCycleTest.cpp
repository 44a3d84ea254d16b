/*
 * Checks when behaviours receive Awake, OnEnable, Start, Update, OnDisable and OnDestroy as scenes
 * load and as objects are switched, moved and destroyed. Recorder components append
 * "name.callback" to a shared journal; a test clears it just before the action it studies, then
 * compares the whole list, so a surplus callback fails as surely as a missing one. Calls that act
 * at once are checked directly, while Starts, Updates and queued destroys need a Step first. The
 * last test covers look-ups through active and inactive parts of a tree.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempScene.h"
#include "engine/core/TypeRegistry.h"

using testing_support::Journal;
using testing_support::Recorder;

namespace {

// Looks for a recorder while it wakes up.
class Seeker : public engine::Behaviour {
  ENGINE_COMPONENT(Seeker)

 public:
  Recorder* found = nullptr;
  bool foundAwake = false;
  void Awake() override {
    found = engine::FindObjectOfType<Recorder>();
    // True only if the journal already held an entry when the recorder was found, which would mean
    // that some recorder had woken before this Awake.
    foundAwake = found && Journal().size() > 0;
  }
};

class LifeCycleTest : public testing_support::EngineFixture {
 protected:
  LifeCycleTest() {
    engine::TypeRegistry::RegisterComponent<Seeker>();
    // Scene files name components by type, so Seeker has to be registered before a scene that uses
    // it is loaded.
    Journal().clear();
    engine().scenes().RegisterScene("LifeCycle", CITYSIEGE_FIXTURES_DIR "/scenes/LifeCycle.json");
  }
};

TEST_F(LifeCycleTest, SceneLoadWakesObjectByObjectThenStartsBeforeFirstUpdate) {
  ASSERT_TRUE(engine().scenes().LoadScene("LifeCycle"));
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake",
                                                 "B.OnEnable"}));
  Journal().clear();
  Step();
  // Every Start comes before the first Update; the two are not paired object by object.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Start", "A1.Start", "B.Start", "A.Update", "A1.Update",
                                                 "B.Update"}));
}

TEST_F(LifeCycleTest, AwakeFindsObjectsLaterInTheSameLoad) {
  // Seeker is listed first and so wakes first, while the recorder it should find sits a level down
  // in a later root.
  testing_support::TempScene scene("Seeking", R"({"objects": [
    {"name": "Seeker", "components": [{"type": "Seeker"}]},
    {"name": "Later", "children": [{"name": "Deep", "components": [{"type": "Recorder"}]}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Recorder"}]}]})");
  ASSERT_TRUE(engine().scenes().LoadScene("Seeking"));
  auto* seeker = engine().FindObjectOfType<Seeker>();
  ASSERT_NE(seeker->found, nullptr);
  EXPECT_EQ(seeker->found->name(), "Deep");  // active-to-be, not the inactive one
  EXPECT_FALSE(seeker->foundAwake);          // found before its own Awake ran
}

TEST_F(LifeCycleTest, InactiveObjectWakesOnlyWhenActivated) {
  ASSERT_TRUE(engine().scenes().LoadScene("LifeCycle"));
  Step();
  Journal().clear();
  auto* off = engine().FindObjectOfType<Recorder>(true);
  // The first find may be any recorder, so the loop picks the one named Off. If there is none, the
  // name check below fails.
  for (auto* r : engine().FindObjectsOfType<Recorder>(true))
    if (r->name() == "Off") off = r;
  ASSERT_EQ(off->name(), "Off");
  EXPECT_FALSE(off->gameObject().activeInHierarchy());
  off->gameObject().SetActive(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Off.Awake", "Off.OnEnable"}));
  Step();
  // The journal was not cleared after the activation, so the first two entries are the old ones;
  // only Start and Update belong to this frame.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Off.Awake", "Off.OnEnable", "Off.Start", "Off.Update"}));
}

TEST_F(LifeCycleTest, ActivationChangesReachEveryDescendantAndAwakeRunsOnce) {
  auto* parent = engine::GameObject::Create("P");
  auto* child = engine::GameObject::Create("C", &parent->transform());
  parent->AddComponent<Recorder>();
  auto* childRec = child->AddComponent<Recorder>();
  Journal().clear();

  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  // With P off, C is inactive in the hierarchy whatever its own flag says, so these two calls
  // change only activeSelf.
  child->SetActive(false);  // no change in hierarchy: no callback
  child->SetActive(true);
  parent->SetActive(true);
  // The parent is told before the child in both directions. No Awake appears, because both ran
  // when the components were added, before the journal was cleared.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"P.OnDisable", "C.OnDisable", "P.OnEnable", "C.OnEnable"}));

  Journal().clear();
  childRec->SetEnabled(false);
  // Disabling what is already disabled is no change, so the list below has a single C.OnDisable.
  childRec->SetEnabled(false);
  parent->SetActive(false);
  parent->SetActive(true);  // the disabled component stays quiet
  // P is active again by now, so enabling the component takes effect at once and gives the last
  // entry, C.OnEnable.
  childRec->SetEnabled(true);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C.OnDisable", "P.OnDisable", "P.OnEnable", "C.OnEnable"}));
}

TEST_F(LifeCycleTest, ReparentingUnderInactiveParentDisables) {
  auto* hidden = engine::GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* go = engine::GameObject::Create("G");
  go->AddComponent<Recorder>();
  Journal().clear();
  // Only the parent changes here. G's own active flag stays on, which is why making it a root
  // again is enough to enable it.
  go->transform().SetParent(&hidden->transform());
  EXPECT_FALSE(go->activeInHierarchy());
  go->transform().SetParent(nullptr);
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_EQ(Journal(), (std::vector<std::string>{"G.OnDisable", "G.OnEnable"}));
}

TEST_F(LifeCycleTest, DestroyTakesEffectAtEndOfFrame) {
  auto* parent = engine::GameObject::Create("P");
  auto* child = engine::GameObject::Create("C", &parent->transform());
  child->AddComponent<Recorder>();
  engine::Ref<engine::GameObject> childRef(child);
  Step();
  Journal().clear();

  // Only the parent is destroyed, yet the child's recorder must hear of it and the object count
  // must fall to zero.
  engine::Object::Destroy(parent);
  EXPECT_TRUE(childRef);  // still there until the frame ends
  EXPECT_TRUE(parent->destroyPending());
  Step();
  // The Ref turns false once its object is gone, whereas the raw pointers parent and child must
  // not be used after this Step.
  EXPECT_FALSE(childRef);
  EXPECT_EQ(Journal(), (std::vector<std::string>{"C.OnDisable", "C.OnDestroy"}));
  EXPECT_EQ(engine().objectCount(), 0u);
}

TEST_F(LifeCycleTest, DestroyedComponentLeavesItsObject) {
  auto* go = engine::GameObject::Create("G");
  auto* rec = go->AddComponent<Recorder>();
  engine::Ref<Recorder> ref(rec);
  Step();
  engine::Object::Destroy(rec);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // Destroying one component leaves the object and its Transform in place.
  EXPECT_NE(go->GetComponent<engine::Transform>(), nullptr);
}

TEST_F(LifeCycleTest, LookUpsRespectInactiveFlag) {
  auto* root = engine::GameObject::Create("Root");
  auto* mid = engine::GameObject::Create("Mid", &root->transform());
  auto* leaf = engine::GameObject::Create("Leaf", &mid->transform());
  auto* rec = leaf->AddComponent<Recorder>();
  mid->SetActive(false);
  // Leaf's own flag is still on; it is Mid above it that hides it from a search which skips
  // inactive objects.
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), rec);
  EXPECT_EQ(engine().FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(engine().FindObjectOfType<Recorder>(true), rec);
  mid->SetActive(true);
  // A search through parents begins at the object itself, so Leaf's own Transform is found before
  // Mid's or Root's.
  EXPECT_EQ(leaf->GetComponentInParent<engine::Transform>(), &leaf->transform());
  EXPECT_EQ(rec->GetComponentInParent<Recorder>(), rec);
  // The path is relative to the transform it is called on, with one child name per segment; a
  // segment that matches nothing gives null.
  EXPECT_EQ(root->transform().Find("Mid/Leaf"), &leaf->transform());
  EXPECT_EQ(root->transform().Find("Mid/Nope"), nullptr);
}

}  // namespace
