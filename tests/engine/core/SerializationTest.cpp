/*
 * Loads scenes and prefabs from JSON and checks the live objects, the references between them and
 * the messages logged on bad input. The fixture registers one linked scene that several tests
 * load, save, copy or keep open while another load fails. Other tests write their own small files
 * to the temp folder, register them under a scene name and load them by that name. Refused loads
 * are judged by the log text and, in many cases, by the engine's object count, which must be the
 * same before and after.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneFile.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Recorder.h"
#include "tests/support/TempScene.h"

using testing_support::Linker;
using testing_support::Recorder;

namespace {

class SerializationTest : public testing_support::EngineFixture {
 protected:
  // Only makes the scene known by name; each test loads it when it needs it.
  SerializationTest() {
    engine().scenes().RegisterScene("Linked", CITYSIEGE_FIXTURES_DIR "/scenes/Linked.json");
  }
  // A failed load is noted but does not stop the test, and the result may be null, so callers that
  // use the pointer must check it first.
  Linker* LoadLinked() {
    EXPECT_TRUE(engine().scenes().LoadScene("Linked"));
    return engine().FindObjectOfType<Linker>();
  }
};

TEST_F(SerializationTest, ReferencesResolveByIdPath) {
  Linker* l = LoadLinked();
  ASSERT_NE(l, nullptr);
  // GetChild is tested for null before it is followed, so a scene without the child fails at the
  // assertion below and does not crash here.
  engine::GameObject* child = l->transform().GetChild(0) ? &l->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(l->target.get(), child);
  // A component reference is compared with the very component on the child: finding some Recorder
  // with the same values would not be enough.
  EXPECT_EQ(l->recorder.get(), child->GetComponent<Recorder>());
  EXPECT_EQ(l->recorder->label, "inner");
  EXPECT_EQ(l->recorder->count, 3);
  EXPECT_EQ(l->transformRef->name(), "Other");
  ASSERT_EQ(l->many.size(), 3u);
  EXPECT_EQ(l->many[0].get(), &l->gameObject());
  // An empty reference keeps its place in the list, which is why the size is still 3.
  EXPECT_FALSE(l->many[2]);
  EXPECT_FLOAT_EQ(l->speed, 7.0f);
  EXPECT_EQ(l->offset, glm::vec3(0, 1, 0));  // not authored: the default
  EXPECT_EQ(l->gameObject().tag(), "Player");
  EXPECT_EQ(engine::Layers::LayerToName(l->gameObject().layer()), "Player");
  // The root is turned to look along +X, which is what carries the child's +Z offset over to x in
  // the next check.
  EXPECT_NEAR(l->transform().forward().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child->transform().position().x, 1.0f + 2.0f, 1e-5f);  // (0,0,1) scaled 2, turned to +X
}

TEST_F(SerializationTest, SaveThenLoadGivesTheSameScene) {
  LoadLinked();
  // Taken before the second load, as the tree to compare with. It is a value of its own and does
  // not depend on the scene staying loaded.
  engine::Json first = engine::WriteScene(*engine().scenes().activeScene());
  std::string file = (std::filesystem::temp_directory_path() / "citysiege-roundtrip.json").string();
  std::string error;
  ASSERT_TRUE(engine::SaveSceneFile(*engine().scenes().activeScene(), file, error)) << error;
  engine().scenes().RegisterScene("RoundTrip", file);
  ASSERT_TRUE(engine().scenes().LoadScene("RoundTrip"));
  // Written from the objects built out of the saved file, so a field lost or changed by either the
  // writer or the reader makes the two trees differ.
  engine::Json second = engine::WriteScene(*engine().scenes().activeScene());
  EXPECT_EQ(first, second);
  // Defaults stay out of the file.
  EXPECT_FALSE(first["objects"][0]["components"][0].contains("offset"));
  std::filesystem::remove(file);
}

TEST_F(SerializationTest, InstantiatedCopyPointsIntoItselfAndKeepsOutsideReferences) {
  Linker* original = LoadLinked();
  engine::GameObject* copy = engine::Instantiate(original->gameObject());
  ASSERT_NE(copy, nullptr);
  auto* l = copy->GetComponent<Linker>();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(copy->name(), "Root");
  // References to objects inside the copied tree are moved to their counterparts: the original's
  // target was its own child, so the copy's must be the copy's child.
  EXPECT_EQ(l->target.get(), &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(l->recorder.get(), copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>());
  // The list entry that named the original root now names the new one, so references inside lists
  // are moved as well.
  EXPECT_EQ(l->many[0].get(), copy);
  EXPECT_EQ(l->transformRef.get(), original->transformRef.get());  // outside the copy: shared
  EXPECT_FLOAT_EQ(l->speed, 7.0f);
}

TEST_F(SerializationTest, PrefabInstancesResolveFromTheirRoot) {
  auto prefab = engine::Prefab::Load(CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json");
  ASSERT_NE(prefab, nullptr);
  // The quaternion is given with w first, so this is no rotation; only the position differs from
  // what the second instance gets.
  engine::GameObject* a = engine::Instantiate(*prefab, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
  engine::GameObject* b = engine::Instantiate(*prefab);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0));
  auto* la = a->GetComponent<Linker>();
  auto* lb = b->GetComponent<Linker>();
  EXPECT_EQ(la->target->name(), "Barrel");
  // Both instances have a "Barrel", so the name alone could not tell them apart. Climbing to the
  // root shows which instance the target belongs to.
  EXPECT_EQ(&la->target->transform().root(), &a->transform());
  EXPECT_EQ(&lb->target->transform().root(), &b->transform());
  EXPECT_EQ(la->transformRef.get(), &a->transform());
}

TEST_F(SerializationTest, OverridesReachObjectsDeepInAPrefabInstance) {
  const std::string prefab = CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json";
  // The override is keyed by an id inside the prefab, "barrel", while "target" is an id of the
  // scene. The raw string is closed and reopened around the prefab's path, which is known only
  // through a macro.
  testing_support::TempScene scene("Overrides", R"({"objects": [
    {"id": "gun", "prefab": ")" + prefab + R"(",
     "overrides": {"barrel": {"name": "Muzzle", "components": [{"type": "Recorder", "label": "deep"},
                                                            {"type": "Linker", "target": {"ref": "target"}}]}}},
    {"id": "target", "name": "Target"}]})");
  ASSERT_TRUE(engine().scenes().LoadScene("Overrides"));
  // The barrel gets a Linker too, so this relies on the search giving the one on the instance's
  // root; GetChild(0) below would otherwise start from the wrong object.
  auto* gun = engine().FindObjectOfType<Linker>();
  ASSERT_NE(gun, nullptr);
  engine::GameObject& barrel = gun->transform().GetChild(0)->gameObject();
  EXPECT_EQ(barrel.name(), "Muzzle");
  EXPECT_EQ(barrel.GetComponent<Recorder>()->label, "deep");
  EXPECT_EQ(gun->target.get(), &barrel);  // the prefab's own reference still points inside it
  // The Linker on the barrel comes from the override, so it must be there before its reference is
  // followed.
  ASSERT_NE(barrel.GetComponent<Linker>(), nullptr);
  EXPECT_EQ(barrel.GetComponent<Linker>()->target->name(), "Target");  // the scene's reference
}

TEST_F(SerializationTest, OverrideOfAnUnknownObjectIsReported) {
  const std::string prefab = CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json";
  testing_support::TempScene scene("BadOverride", R"({"objects": [
    {"name": "Gun", "prefab": ")" + prefab + R"(", "overrides": {"nope": {"name": "X"}}}]})");
  // An override that matches nothing refuses the whole load, so a mistyped id cannot pass
  // unnoticed.
  EXPECT_FALSE(engine().scenes().LoadScene("BadOverride"));
  EXPECT_TRUE(log().ContainsPart("Gun: override of unknown object \"nope\""));
}

TEST_F(SerializationTest, DeepNestingIsRefusedWithoutOverflowingTheStack) {
  // 10,000 objects each the child of the last, and one array nested as deep in a field.
  std::string deep;
  // Each object opens two levels of JSON, itself and its children array. With the outer object and
  // array that makes 20,002 levels, all opened here and closed by the next loop.
  for (int i = 0; i < 10000; ++i) deep += R"({"name":"N","children":[)";
  for (int i = 0; i < 10000; ++i) deep += "]}";
  testing_support::TempScene objects("DeepObjects", R"({"objects":[)" + deep + "]}");
  EXPECT_FALSE(engine().scenes().LoadScene("DeepObjects"));
  EXPECT_TRUE(log().ContainsPart("DeepObjects.json: nests deeper than"));
  // The same limit must hold for a value inside a field, so a plain array is nested 100,000 deep
  // where a layer is expected.
  std::string array = std::string(100000, '[') + std::string(100000, ']');
  testing_support::TempScene field("DeepField", R"({"objects":[{"name":"A","layer":)" + array + "}]}");
  EXPECT_FALSE(engine().scenes().LoadScene("DeepField"));
  EXPECT_TRUE(log().ContainsPart("DeepField.json: nests deeper than"));
  // Within the JSON limit, objects still stop at a depth no scene needs.
  std::string nested;
  // 150 objects make only 302 levels of JSON, few enough for the parser, yet more than the 128
  // objects allowed inside one another. This reaches the second limit, which has its own message.
  for (int i = 0; i < 150; ++i) nested += R"({"name":"N","children":[)";
  for (int i = 0; i < 150; ++i) nested += "]}";
  testing_support::TempScene tall("TallObjects", R"({"objects":[)" + nested + "]}");
  EXPECT_FALSE(engine().scenes().LoadScene("TallObjects"));
  EXPECT_TRUE(log().ContainsPart("objects nest deeper than 128 levels"));
}

// Prefabs written to the temp dir, named by absolute path.
class PrefabFiles {
 public:
  // Returns the path a prefab reference can use and remembers the file for removal. The name
  // pattern matters: the test below works out some paths before their files exist.
  std::string Write(const std::string& name, const std::string& json) {
    auto file = std::filesystem::temp_directory_path() / ("citysiege-prefab-" + name + ".json");
    std::ofstream(file) << json;
    files_.push_back(file);
    return file.string();
  }
  // Removes the files when the test's scope ends, also after a failed assertion, so the object
  // must outlive the loads that read them.
  ~PrefabFiles() {
    for (auto& f : files_) std::filesystem::remove(f);
  }

 private:
  std::vector<std::filesystem::path> files_;
};

TEST_F(SerializationTest, APrefabThatIncludesItselfIsRefusedNamingTheChain) {
  PrefabFiles files;
  // Worked out by hand because the file's own text has to contain its path; it must match the
  // pattern used in Write.
  const std::string self = std::filesystem::temp_directory_path() / "citysiege-prefab-Self.json";
  // The prefab includes itself three times. Followed without a check, that would give 3 copies,
  // then 9, then 27, so the cycle has to be caught on the first repeat.
  files.Write("Self", R"({"name":"Self","children":[{"prefab":")" + self + R"("},{"prefab":")" + self +
                          R"("},{"prefab":")" + self + R"("}]})");
  // A and B name each other, so one path must be known before its file is written. B is written
  // first with A's path, then A with the path that Write returned for B.
  const std::string a = std::filesystem::temp_directory_path() / "citysiege-prefab-A.json";
  const std::string b = files.Write("B", R"({"name":"B","children":[{"prefab":")" + a + R"("}]})");
  files.Write("A", R"({"name":"A","children":[{"prefab":")" + b + R"("}]})");
  // 1e999 is more than a double can hold, so the prefab file is refused as a whole and the message
  // names that file, not the scene.
  const std::string huge = files.Write("Huge", R"({"name":"H","transform":{"scale":[1,1,-1e999]}})");
  struct Case {
    const char* scene;
    std::string prefab;
    std::string message;
  } cases[] = {
      {"SelfCycle", self, "prefab \"" + self + "\" includes itself: " + self + " -> " + self},
      {"PairCycle", a, "includes itself: " + a + " -> " + b + " -> " + a},
      {"HugeNumber", huge, huge + ": malformed JSON"},
  };
  // The chain in the message starts at the prefab the scene names and ends at the first one met
  // again: A -> B -> A for the pair.
  for (const Case& c : cases) {
    testing_support::TempScene scene(c.scene, R"({"objects":[{"name":"Root","prefab":")" + c.prefab + R"("}]})");
    // Counted before each load, to show that objects made before the cycle was found do not stay
    // behind.
    size_t before = engine().objectCount();
    EXPECT_FALSE(engine().scenes().LoadScene(c.scene));
    EXPECT_TRUE(log().ContainsPart(c.message)) << c.scene << " lacks: " << c.message;
    EXPECT_EQ(engine().objectCount(), before);
  }
  // Instantiated from code, the prefab is the first link of the chain.
  auto prefab = engine::Prefab::Load(self);
  // Loading the prefab succeeds, because its inner prefabs are followed only when it is
  // instantiated; that is where the cycle is refused and null comes back.
  ASSERT_NE(prefab, nullptr);
  EXPECT_EQ(engine::Instantiate(*prefab), nullptr);
  EXPECT_TRUE(log().ContainsPart("includes itself: " + self + " -> " + self));
}

// Keys no field reads are reported as unknown, once each, naming the object and where the
// key sits; everything the fields read is not. The load goes on.
TEST_F(SerializationTest, KeysNoFieldReadsAreWarnedAsUnknown) {
  struct Case {
    const char* object;   // one scene object
    const char* warning;  // null: no warning at all
  };
  const Case cases[] = {
      {R"({"name": "A", "components": [{"type": "Recorder", "label": "x", "count": 2}]})", nullptr},
      {R"({"name": "A", "components": [{"type": "Recorder", "colour": 1, "count": 2}]})", "A: Recorder.colour: unknown field"},
      {R"({"name": "A", "components": [{"type": "Recorder", "Count": 2}]})", "A: Recorder.Count: unknown field"},
      {R"({"name": "A", "transform": {"position": [1, 2, 3], "scale": [1, 1, 1]}})", nullptr},
      {R"({"name": "A", "transform": {"positon": [1, 2, 3]}})", "A: Transform.positon: unknown field"},
      {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Linker", "speed": 2, "sped": 3}]}]})",
       "A/B: Linker.sped: unknown field"},
      {R"({"name": "A", "components": [{"type": "MeshRenderer", "materials": [{"shader": "Lit", "shine": 1}]}]})",
       "unknown material field \"shine\""},
      {R"({"name": "A", "components": [{"type": "MeshRenderer", "materials": [{"shader": "Lit", "properties": {"_Color": [1, 0, 0]}}]}]})",
       nullptr},
      {R"({"name": "A", "colour": "red"})", "A: unknown key \"colour\""},
  };
  // One path and one scene name serve all the rows; the file is rewritten before each load, so the
  // load must read it afresh.
  const std::string file = testing::TempDir() + "/SerializationTest_Unknown.json";
  engine().scenes().RegisterScene("Unknown", file);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // The stream is a temporary, so the file is complete and closed at the end of this statement,
    // before the load reads it.
    std::ofstream(file) << R"({"objects": [)" << c.object << "]}";
    // Warnings left from the row before would be counted again.
    log().Clear();
    ASSERT_TRUE(engine().scenes().LoadScene("Unknown"));
    int warnings = 0;
    // Each comparison adds 1 or 0. Warnings of any kind count, so an unrelated one fails the row
    // as well, and a key reported twice gives 2 where 1 is expected.
    for (const engine::LogEntry& e : log().entries()) warnings += e.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, c.warning ? 1 : 0);
    if (c.warning) {
      EXPECT_TRUE(log().ContainsPart(c.warning));
    }
  }
}

// A scene file written to a temp dir for each bad case.
struct BadCase {
  // Becomes both part of the file name and the test's name, so it must be unique in the table and
  // hold only characters gtest accepts. The label "directory" also changes what the test sets up.
  const char* label;
  const char* json;
  const char* message;  // part of the expected error
};

class BadDataTest : public SerializationTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDataTest, RefusesTheLoadAndNamesFileObjectAndField) {
  // A good scene is open first, so that the checks after the failed load can show it was left
  // alone.
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  std::string file = (std::filesystem::temp_directory_path() / (std::string("citysiege-bad-") +
                                                                 GetParam().label + ".json"))
                         .string();
  // Clears whatever an earlier run left under this name, be it a file or a folder.
  std::filesystem::remove_all(file);
  // This case puts a folder where the scene file should be, so its JSON text is not used.
  if (std::string(GetParam().label) == "directory") std::filesystem::create_directory(file);
  else std::ofstream(file) << GetParam().json;
  engine().scenes().RegisterScene("Bad", file);
  size_t before = engine().objectCount();
  EXPECT_FALSE(engine().scenes().LoadScene("Bad"));
  EXPECT_TRUE(log().ContainsPart(GetParam().message)) << "log lacks: " << GetParam().message;
  EXPECT_TRUE(log().ContainsPart(file));
  EXPECT_EQ(engine().objectCount(), before);  // nothing kept, nothing lost
  // The count alone would not show that the scene itself is still registered as loaded.
  EXPECT_NE(engine().scenes().GetSceneByName("Linked"), nullptr);
  std::filesystem::remove_all(file);
}

// The number cases sit just past different limits. 1e309 is too large for a double, so parsing
// already fails; -1e39 fits a double but not a float, whose largest value is about 3.4e38, so the
// field refuses it and names its index. 3000000000 is above 2147483647 and would wrap to
// -1294967296 in 32 bits. The layer 4294967299 is 2 to the power of 32 plus 3, which would be cut
// to 3 and look like an ordinary layer number.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadDataTest,
    ::testing::Values(
        BadCase{"json", "{ \"objects\": [ { \"name\": ", "malformed JSON"},
        BadCase{"type", R"({"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Nope"}]}]}]})",
                "A/B: unknown component type \"Nope\""},
        BadCase{"field", R"({"objects":[{"name":"A","components":[{"type":"Recorder","count":"three"}]}]})",
                "A: Recorder.count: expected an integer"},
        BadCase{"vector", R"({"objects":[{"name":"A","components":[{"type":"Linker","offset":[1,2]}]}]})",
                "A: Linker.offset: expected an array of 3 numbers"},
        BadCase{"dangling", R"({"objects":[{"name":"A","components":[{"type":"Linker","target":{"ref":"x/y"}}]}]})",
                "A: Linker.target: dangling reference \"x/y\""},
        BadCase{"listref", R"({"objects":[{"id":"a","name":"A","components":[{"type":"Linker","many":[{"ref":"a"},{"ref":"b"}]}]}]})",
                "A: Linker.many[1]: dangling reference \"b\""},
        BadCase{"wrongkind", R"({"objects":[{"id":"a","name":"A","components":[{"type":"Linker","recorder":{"ref":"a"}}]}]})",
                "\"a\" has no component of the field's type"},
        BadCase{"layer", R"({"objects":[{"name":"A","layer":"Moon"}]})", "A: unknown layer \"Moon\""},
        BadCase{"noobjects", R"({"things":[]})", "a scene needs an \"objects\" array"},
        BadCase{"prefab", R"({"objects":[{"name":"A","prefab":"prefabs/Missing.json"}]})",
                "A: prefab \"prefabs/Missing.json\" cannot be loaded"},
        // Numbers past what their field (or a double) holds are refused, never cut or undefined.
        BadCase{"hugedouble", R"({"objects":[{"name":"A","transform":{"position":[0,1e400,0]}}]})",
                "malformed JSON"},
        // The parser names no place for such a number: the line and the field are found for it.
        BadCase{"hugedoubleline", "{\"objects\":[\n {\"name\":\"A\",\n  \"transform\":{\"scale\":[1e309,1,1]}}]}",
                "number overflow parsing '1e309') at line 3, field \"scale\""},
        BadCase{"hugeint", R"({"objects":[{"name":"A","components":[{"type":"Recorder","count":1e30}]}]})",
                "A: Recorder.count: 1e+30 is out of range (-2147483648 to 2147483647)"},
        BadCase{"wideint", R"({"objects":[{"name":"A","components":[{"type":"Recorder","count":3000000000}]}]})",
                "A: Recorder.count: 3000000000 is out of range"},
        BadCase{"negwideint", R"({"objects":[{"name":"A","components":[{"type":"Recorder","count":-3000000000}]}]})",
                "A: Recorder.count: -3000000000 is out of range"},
        BadCase{"fraction", R"({"objects":[{"name":"A","components":[{"type":"Recorder","count":2.5}]}]})",
                "A: Recorder.count: expected an integer"},
        BadCase{"hugefloat", R"({"objects":[{"name":"A","components":[{"type":"Linker","speed":1e300}]}]})",
                "A: Linker.speed: 1e+300 is out of range for a float"},
        BadCase{"hugevector", R"({"objects":[{"name":"A","components":[{"type":"Linker","offset":[0,-1e39,0]}]}]})",
                "A: Linker.offset[1]: -1e+39 is out of range for a float"},
        BadCase{"hugelayer", R"({"objects":[{"name":"A","layer":4294967299}]})", "A: unknown layer 4294967299"},
        BadCase{"directory", "", "is a directory"}),
    [](const ::testing::TestParamInfo<BadCase>& testCase) { return std::string(testCase.param.label); });

}  // namespace
