/*
 * Checks a pooler that makes inactive copies of a template for each tag and hands them out in a
 * ring. A spawn takes the copy at the front of the tag's queue, places it and puts it at the back,
 * so a pool that runs out reuses its oldest copy instead of growing. The pools come from JSON
 * records read before the pooler wakes, or are added later in code. Bad records and templates that
 * hold their own pool are reported in the log, and the rest of the work goes on.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/framework/ObjectPooler.h"
#include "tests/support/EngineFixture.h"

using engine::GameObject;
using game::ObjectPooler;

namespace {

constexpr const char* kCube = CITYSIEGE_FIXTURES_DIR "/prefabs/PoolCube.json";

class ObjectPoolerTest : public testing_support::EngineFixture {
 protected:
  // A pooler made from authored records, woken like a scene object.
  ObjectPooler* MakePooler(const std::string& poolsJson) {
    auto* go = GameObject::Create("Pooler");
    // The pooler makes its pools when it wakes, so the object stays inactive until the records are
    // read. Added to an active object, the component would wake with no pools to make.
    go->SetActive(false);
    auto* pooler = go->AddComponent<ObjectPooler>();
    engine::ReadContext ctx;
    ctx.file = "test";
    engine::ReadFields(*pooler, engine::Json::parse(R"({"Pools": )" + poolsJson + "}"), ctx);
    EXPECT_TRUE(ctx.errors.empty()) << (ctx.errors.empty() ? "" : ctx.errors[0]);
    go->SetActive(true);
    return pooler;
  }
  // A size of 0 is allowed and gives a registered pool without copies, which the tests use for an
  // empty pool or for a pooler with no other children.
  ObjectPooler* MakeCubePooler(int size = 3) {
    return MakePooler(R"([{"Tag": "Cube", "Template": ")" + std::string(kCube) + R"(", "Size": )" +
                      std::to_string(size) + "}]");
  }
  // Takes a snapshot of the ring, front first, so the first entry is the copy the next spawn will
  // take. The vector does not follow later spawns, which lets a test compare the order before and
  // after. An unknown tag gives an empty vector.
  static std::vector<GameObject*> QueueOf(ObjectPooler& pooler, const char* tag) {
    std::vector<GameObject*> out;
    auto* q = pooler.PoolDictionary().Find(tag);
    for (size_t i = 0; q && i < q->size(); ++i) out.push_back(q->At(i));
    return out;
  }
};

TEST_F(ObjectPoolerTest, AuthoredPoolsAreMadeWhenCreatedAsInactiveChildrenInListOrder) {
  std::string cube = kCube;
  // B is listed before A on purpose: a dictionary sorted by tag would turn them round.
  ObjectPooler* pooler = MakePooler(R"([{"Tag": "B", "Template": ")" + cube + R"(", "Size": 2},
                                        {"Tag": "A", "Template": ")" + cube + R"(", "Size": 1}])");
  const auto& entries = pooler->PoolDictionary().entries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].first, "B");
  EXPECT_EQ(entries[1].first, "A");
  EXPECT_EQ(pooler->transform().childCount(), 3);
  for (GameObject* copy : QueueOf(*pooler, "B")) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &pooler->transform());
    // The tag is B, so this name can only come from the template.
    EXPECT_EQ(copy->name(), "Cube");
  }
  EXPECT_EQ(ObjectPooler::Instance(), pooler);
}

TEST_F(ObjectPoolerTest, FourSpawnsFromThreeCopiesReuseTheFirstEvenWhileItIsVisible) {
  ObjectPooler* pooler = MakeCubePooler(3);
  std::vector<GameObject*> copies = QueueOf(*pooler, "Cube");
  std::vector<GameObject*> spawned;
  // Each spawn has its own x, so the position tells which spawn placed a copy last. The fourth
  // one, with x = 3, takes the first copy again while it is still active.
  for (int i = 0; i < 4; ++i) spawned.push_back(pooler->Spawn("Cube", glm::vec3(float(i), 0, 0)));
  EXPECT_EQ(spawned, (std::vector<GameObject*>{copies[0], copies[1], copies[2], copies[0]}));
  EXPECT_TRUE(copies[0]->activeSelf());
  EXPECT_EQ(copies[0]->transform().position(), glm::vec3(3, 0, 0));
  // The queue runs from the least to the most recently spawned copy.
  EXPECT_EQ(QueueOf(*pooler, "Cube"), (std::vector<GameObject*>{copies[1], copies[2], copies[0]}));
}

TEST_F(ObjectPoolerTest, AGrownPoolHandsOutItsNewCopiesFirstAndThenGoesOnInItsOldOrder) {
  ObjectPooler* pooler = MakeCubePooler(3);
  std::vector<GameObject*> copies = QueueOf(*pooler, "Cube");
  // This spawn turns the ring to 1, 2, 0 before it grows. The two new copies then go in front,
  // giving new, new, 1, 2, 0, so copies already in use are reused as late as possible.
  GameObject* first = pooler->Spawn("Cube", glm::vec3(0));
  pooler->EnsurePoolSize("Cube", 5);
  std::vector<GameObject*> grown = QueueOf(*pooler, "Cube");
  ASSERT_EQ(grown.size(), 5u);
  EXPECT_EQ(first, copies[0]);
  // Two new copies, inactive and under the pooler, then the old ring from where it was.
  for (GameObject* made : {grown[0], grown[1]}) {
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->transform().parent(), &pooler->transform());
    EXPECT_EQ(made->name(), "Cube");
  }
  EXPECT_EQ((std::vector<GameObject*>{grown[2], grown[3], grown[4]}),
            (std::vector<GameObject*>{copies[1], copies[2], copies[0]}));
  // Asking for fewer, or for an unknown tag, changes nothing.
  pooler->EnsurePoolSize("Cube", 2);
  pooler->EnsurePoolSize("Sphere", 4);
  EXPECT_EQ(QueueOf(*pooler, "Cube"), grown);
  EXPECT_EQ(pooler->PoolDictionary().Find("Sphere"), nullptr);
}

TEST_F(ObjectPoolerTest, ASecondRegistrationOfATagIsSkippedWithAWarningAndTheFirstWins) {
  // The cube pool is left empty so that the children counted at the end are icons only: 30 from
  // the first call and none of the 5 from the second.
  ObjectPooler* pooler = MakeCubePooler(0);
  GameObject* icon = GameObject::Create("Icon");
  pooler->AddToPool("MoneyIcon", *icon, 30);
  pooler->AddToPool("MoneyIcon", *icon, 5);
  EXPECT_TRUE(log().Contains("Pooler: \"MoneyIcon\" Tag has already exists! Skipped."));
  EXPECT_EQ(log().Count("Pooler: \"MoneyIcon\" Tag has already exists! Skipped."), 1);
  EXPECT_EQ(pooler->PoolDictionary().Find("MoneyIcon")->size(), 30u);
  EXPECT_EQ(pooler->transform().childCount(), 30);
}

TEST_F(ObjectPoolerTest, ACopySpawnedUnderAParentStaysThereAndLaterSpawnsMoveItInWorldSpace) {
  // With a single copy, both spawns must return the same object, and the second finds it still
  // under the hand.
  ObjectPooler* pooler = MakeCubePooler(1);
  GameObject* hand = GameObject::Create("Hand");
  hand->transform().SetPosition({5, 1, 0});
  GameObject* copy = pooler->Spawn("Cube", hand->transform());
  EXPECT_EQ(copy->transform().parent(), &hand->transform());
  EXPECT_EQ(pooler->Spawn("Cube", glm::vec3(0, 0, 9)), copy);
  EXPECT_EQ(copy->transform().parent(), &hand->transform());
  // The hand stands at (5, 1, 0), so a position wrongly set as local would put the copy at (5, 1,
  // 9).
  EXPECT_NEAR(glm::distance(copy->transform().position(), glm::vec3(0, 0, 9)), 0.0f, 1e-5f);
}

// The steps of each overload, checked through the world pose they leave behind.
TEST_F(ObjectPoolerTest, EachSpawnOverloadPlacesTheCopyInItsOrderOfSteps) {
  // One copy serves all the overloads, so each spawn starts with the parent and pose the last one
  // left and must overwrite what it promises to set.
  ObjectPooler* pooler = MakeCubePooler(1);
  GameObject* parent = GameObject::Create("Parent");
  // The parent is moved, turned and scaled so that local and world values cannot be mistaken for
  // each other. Set as a local position, p = (1, 2, 3) would be doubled to (2, 4, 6), turned to
  // (6, 4, -2) and moved to (16, 4, -2).
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetEulerAngles({0, 90, 0});  // forward = +X
  parent->transform().SetLocalScale({2, 2, 2});
  const glm::vec3 p(1, 2, 3);
  const glm::quat q = engine::EulerToQuat({0, 0, 45});
  auto near = [](glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; };

  GameObject* c = pooler->Spawn("Cube", p);
  EXPECT_TRUE(near(c->transform().position(), p));

  c = pooler->Spawn("Cube", p, q);
  EXPECT_TRUE(near(c->transform().position(), p));
  // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1.
  EXPECT_NEAR(std::abs(glm::dot(c->transform().rotation(), q)), 1.0f, 1e-5f);

  c = pooler->Spawn("Cube", p, q, parent->transform());
  EXPECT_EQ(c->transform().parent(), &parent->transform());
  EXPECT_TRUE(near(c->transform().position(), p));  // attached last: the world pose stays
  EXPECT_NEAR(std::abs(glm::dot(c->transform().rotation(), q)), 1.0f, 1e-5f);

  // Without a rotation argument the copy takes the parent's rotation, so it faces +X, while p is
  // still a world position.
  c = pooler->Spawn("Cube", p, parent->transform());
  EXPECT_TRUE(near(c->transform().position(), p));
  EXPECT_TRUE(near(c->transform().forward(), {1, 0, 0}));

  // With only a parent given, the copy sits at the parent's origin and faces the same way.
  c = pooler->Spawn("Cube", parent->transform());
  EXPECT_EQ(c->transform().localPosition(), glm::vec3(0));
  EXPECT_TRUE(near(c->transform().position(), {10, 0, 0}));
  EXPECT_TRUE(near(c->transform().forward(), {1, 0, 0}));
}

TEST_F(ObjectPoolerTest, AnUnknownTagReturnsNothingSilentlyAndChangesNothing) {
  ObjectPooler* pooler = MakeCubePooler(2);
  std::vector<GameObject*> before = QueueOf(*pooler, "Cube");
  GameObject* parent = GameObject::Create("Parent");
  // Messages from the setup would otherwise count against the check that the failed spawns log
  // nothing.
  log().Clear();
  EXPECT_EQ(pooler->Spawn("Nope", glm::vec3(1)), nullptr);
  EXPECT_EQ(pooler->Spawn("Nope", glm::vec3(1), glm::quat(1, 0, 0, 0)), nullptr);
  EXPECT_EQ(pooler->Spawn("Nope", parent->transform()), nullptr);
  EXPECT_EQ(pooler->Spawn("Nope", glm::vec3(1), parent->transform()), nullptr);
  EXPECT_EQ(pooler->Spawn("Nope", glm::vec3(1), glm::quat(1, 0, 0, 0), parent->transform()), nullptr);
  EXPECT_TRUE(log().entries().empty());
  EXPECT_EQ(QueueOf(*pooler, "Cube"), before);
  EXPECT_EQ(parent->transform().childCount(), 0);
}

TEST_F(ObjectPoolerTest, AnEmptyPoolIsRegisteredButSpawnsNothingAndSaysSo) {
  ObjectPooler* pooler = MakeCubePooler(0);
  ASSERT_TRUE(pooler->PoolDictionary().Contains("Cube"));
  EXPECT_EQ(pooler->Spawn("Cube", glm::vec3(1)), nullptr);
  EXPECT_TRUE(log().Contains("Pooler: \"Cube\" pool is empty!"));
}

// A pool whose template holds the pool itself would make copies of copies until the stack
// ran out: the copy's pool is refused, the first level of copies is made.
TEST_F(ObjectPoolerTest, APoolWhoseTemplateHoldsItselfIsRefusedInItsCopies) {
  // The template must name the very file it is written in, so the path is made first. The process
  // id keeps test runs at the same time from sharing the file.
  const std::string file = (std::filesystem::temp_directory_path() / ("citysiege-self-pool-" + std::to_string(getpid()) + ".json")).string();
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(file) << R"({ "name": "SelfPool", "components": [ { "type": "ObjectPooler", "Pools": [
      { "Tag": "Me", "Template": ")" << file << R"(", "Size": 2 } ] } ] })";
  std::shared_ptr<const engine::Prefab> prefab = engine::Prefab::Load(file);
  ASSERT_NE(prefab, nullptr);
  // Waking the root makes its two copies. Each copy carries a pooler with the same record, and
  // that is where the pool is refused.
  GameObject* root = engine::Instantiate(*prefab);
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(log().ContainsPart("has a Template that holds this pool itself"));
  auto* pooler = root->GetComponent<ObjectPooler>();
  ASSERT_NE(pooler, nullptr);
  EXPECT_EQ(QueueOf(*pooler, "Me").size(), 2u);
  std::filesystem::remove(file);
}

// Copies of a big template stop at the pool's object budget, with a message naming the pool.
TEST_F(ObjectPoolerTest, APoolStopsAtItsObjectBudget) {
  std::string children;
  // The root and its 999 children make 1000 objects in each copy. The 500 copies asked for would
  // be 500000 objects, and the pool stops at 200 copies.
  for (int i = 0; i < 999; ++i) children += std::string(i ? "," : "") + R"({"name": "c"})";
  const std::string file = (std::filesystem::temp_directory_path() / ("citysiege-big-" + std::to_string(getpid()) + ".json")).string();
  std::ofstream(file) << R"({ "name": "Big", "children": [)" << children << "] }";
  ObjectPooler* pooler = MakePooler(R"([{"Tag": "Big", "Template": ")" + file + R"(", "Size": 500}])");
  EXPECT_EQ(QueueOf(*pooler, "Big").size(), game::kMaxPooledObjects / 1000);
  EXPECT_TRUE(log().ContainsPart("pool \"Big\" stops at 200 copies of 1000 objects each"));
  std::filesystem::remove(file);
}

TEST_F(ObjectPoolerTest, ARecordWithoutTemplateIsReportedAndTheOthersAreStillMade) {
  // The bad record stands first, so a pooler that gave up at the first error would never make the
  // cube.
  ObjectPooler* pooler = MakePooler(R"([{"Tag": "Ghost", "Size": 4},
                                        {"Tag": "Cube", "Template": ")" + std::string(kCube) + R"(", "Size": 1}])");
  EXPECT_TRUE(log().Contains("Pooler: pool \"Ghost\" has no Template; skipped"));
  EXPECT_FALSE(pooler->PoolDictionary().Contains("Ghost"));
  EXPECT_NE(pooler->Spawn("Cube", glm::vec3(0)), nullptr);
}

}  // namespace
