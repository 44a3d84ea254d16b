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
  SerializationTest() {
    engine().scenes().RegisterScene("Linked", CITYSIEGE_FIXTURES_DIR "/scenes/Linked.json");
  }
  Linker* LoadLinked() {
    EXPECT_TRUE(engine().scenes().LoadScene("Linked"));
    return engine().FindObjectOfType<Linker>();
  }
};

TEST_F(SerializationTest, ReferencesResolveByIdPath) {
  Linker* l = LoadLinked();
  ASSERT_NE(l, nullptr);
  engine::GameObject* child = l->transform().GetChild(0) ? &l->transform().GetChild(0)->gameObject() : nullptr;
  ASSERT_NE(child, nullptr);
  EXPECT_EQ(l->target.get(), child);
  EXPECT_EQ(l->recorder.get(), child->GetComponent<Recorder>());
  EXPECT_EQ(l->recorder->label, "inner");
  EXPECT_EQ(l->recorder->count, 3);
  EXPECT_EQ(l->transformRef->name(), "Other");
  ASSERT_EQ(l->many.size(), 3u);
  EXPECT_EQ(l->many[0].get(), &l->gameObject());
  EXPECT_FALSE(l->many[2]);
  EXPECT_FLOAT_EQ(l->speed, 7.0f);
  EXPECT_EQ(l->offset, glm::vec3(0, 1, 0));  // not authored: the default
  EXPECT_EQ(l->gameObject().tag(), "Player");
  EXPECT_EQ(engine::Layers::LayerToName(l->gameObject().layer()), "Player");
  EXPECT_NEAR(l->transform().forward().x, 1.0f, 1e-5f);
  EXPECT_NEAR(child->transform().position().x, 1.0f + 2.0f, 1e-5f);  // (0,0,1) scaled 2, turned to +X
}

TEST_F(SerializationTest, SaveThenLoadGivesTheSameScene) {
  LoadLinked();
  engine::Json first = engine::WriteScene(*engine().scenes().activeScene());
  std::string file = (std::filesystem::temp_directory_path() / "citysiege-roundtrip.json").string();
  std::string error;
  ASSERT_TRUE(engine::SaveSceneFile(*engine().scenes().activeScene(), file, error)) << error;
  engine().scenes().RegisterScene("RoundTrip", file);
  ASSERT_TRUE(engine().scenes().LoadScene("RoundTrip"));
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
  EXPECT_EQ(l->target.get(), &copy->transform().GetChild(0)->gameObject());
  EXPECT_EQ(l->recorder.get(), copy->transform().GetChild(0)->gameObject().GetComponent<Recorder>());
  EXPECT_EQ(l->many[0].get(), copy);
  EXPECT_EQ(l->transformRef.get(), original->transformRef.get());  // outside the copy: shared
  EXPECT_FLOAT_EQ(l->speed, 7.0f);
}

TEST_F(SerializationTest, PrefabInstancesResolveFromTheirRoot) {
  auto prefab = engine::Prefab::Load(CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json");
  ASSERT_NE(prefab, nullptr);
  engine::GameObject* a = engine::Instantiate(*prefab, glm::vec3(5, 0, 0), glm::quat(1, 0, 0, 0));
  engine::GameObject* b = engine::Instantiate(*prefab);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->transform().position(), glm::vec3(5, 0, 0));
  auto* la = a->GetComponent<Linker>();
  auto* lb = b->GetComponent<Linker>();
  EXPECT_EQ(la->target->name(), "Barrel");
  EXPECT_EQ(&la->target->transform().root(), &a->transform());
  EXPECT_EQ(&lb->target->transform().root(), &b->transform());
  EXPECT_EQ(la->transformRef.get(), &a->transform());
}

TEST_F(SerializationTest, OverridesReachObjectsDeepInAPrefabInstance) {
  const std::string prefab = CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json";
  testing_support::TempScene scene("Overrides", R"({"objects": [
    {"id": "gun", "prefab": ")" + prefab + R"(",
     "overrides": {"barrel": {"name": "Muzzle", "components": [{"type": "Recorder", "label": "deep"},
                                                            {"type": "Linker", "target": {"ref": "target"}}]}}},
    {"id": "target", "name": "Target"}]})");
  ASSERT_TRUE(engine().scenes().LoadScene("Overrides"));
  auto* gun = engine().FindObjectOfType<Linker>();
  ASSERT_NE(gun, nullptr);
  engine::GameObject& barrel = gun->transform().GetChild(0)->gameObject();
  EXPECT_EQ(barrel.name(), "Muzzle");
  EXPECT_EQ(barrel.GetComponent<Recorder>()->label, "deep");
  EXPECT_EQ(gun->target.get(), &barrel);  // the prefab's own reference still points inside it
  ASSERT_NE(barrel.GetComponent<Linker>(), nullptr);
  EXPECT_EQ(barrel.GetComponent<Linker>()->target->name(), "Target");  // the scene's reference
}

TEST_F(SerializationTest, OverrideOfAnUnknownObjectIsReported) {
  const std::string prefab = CITYSIEGE_FIXTURES_DIR "/prefabs/Linked.json";
  testing_support::TempScene scene("BadOverride", R"({"objects": [
    {"name": "Gun", "prefab": ")" + prefab + R"(", "overrides": {"nope": {"name": "X"}}}]})");
  EXPECT_FALSE(engine().scenes().LoadScene("BadOverride"));
  EXPECT_TRUE(log().ContainsPart("Gun: override of unknown object \"nope\""));
}

// A scene file written to a temp dir for each bad case.
struct BadCase {
  const char* label;
  const char* json;
  const char* message;  // part of the expected error
};

class BadDataTest : public SerializationTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(BadDataTest, RefusesTheLoadAndNamesFileObjectAndField) {
  ASSERT_TRUE(engine().scenes().LoadScene("Linked"));
  std::string file = (std::filesystem::temp_directory_path() / (std::string("citysiege-bad-") +
                                                                 GetParam().label + ".json"))
                         .string();
  std::ofstream(file) << GetParam().json;
  engine().scenes().RegisterScene("Bad", file);
  size_t before = engine().objectCount();
  EXPECT_FALSE(engine().scenes().LoadScene("Bad"));
  EXPECT_TRUE(log().ContainsPart(GetParam().message)) << "log lacks: " << GetParam().message;
  EXPECT_TRUE(log().ContainsPart(file));
  EXPECT_EQ(engine().objectCount(), before);  // nothing kept, nothing lost
  EXPECT_NE(engine().scenes().GetSceneByName("Linked"), nullptr);
  std::filesystem::remove(file);
}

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
                "A: prefab \"prefabs/Missing.json\" cannot be loaded"}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return std::string(info.param.label); });

}  // namespace
