/*
 * Feeds the scene loader one out-of-range field at a time and checks that the load is refused with
 * an error naming both the field and the scene. Each table row supplies a fragment of JSON, which
 * the one test body wraps into a scene with a single object and loads by name. Rows do not affect
 * each other, because gtest builds a fresh fixture for every parameter.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/TempScene.h"

namespace {

// Values past what the engine and the game can use are refused as the content loads, with a
// message naming the field: never a crash, a hang, runaway memory or a level that never ends.
struct LimitCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores, as gtest requires.
  const char* name;
  // Spliced in straight after the "name" member and its comma, so it must be at least one whole
  // member, with no trailing comma and no brace closing the object.
  const char* object;   // the members of one object of a scene
  // A row may quote the full text with value and range, or only the field where the wording does
  // not matter.
  const char* message;  // part of the error
};

// TEST_P needs a fixture that is both a gtest Test and a parameter source; the second base adds
// the parameter.
class ContentLimitsTest : public testing_support::EngineFixture, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ContentLimitsTest, IsRefusedNamingTheField) {
  const LimitCase& c = GetParam();
  testing_support::TempScene scene("LimitScene", std::string(R"({ "objects": [ { "name": "Thing", )") + c.object + " } ] }");
  // The name must match the one given to TempScene above, or the load would fail for the wrong
  // reason; the message checks below guard against that.
  EXPECT_FALSE(engine().scenes().LoadScene("LimitScene"));
  EXPECT_TRUE(log().ContainsPart(c.message)) << "wanted: " << c.message;
  EXPECT_TRUE(log().ContainsPart("LimitScene")) << "the file is named";
}

// The values differ in kind: 3e38 still fits a float, 1e39 does not, and 2147483647 is the largest
// 32-bit int. The zero and negative rows break a lower bound instead.
const LimitCase kCases[] = {
    {"Position", R"("transform": { "position": [3e38, 0, 0] })", "Transform.position: [3e+38,0,0] is outside -1e+06 to 1e+06"},
    {"Scale", R"("transform": { "scale": [1, 1e37, 1] })", "Transform.scale"},
    {"BoxSize", R"("components": [ { "type": "BoxCollider", "size": [3e38, 1, 1] } ])", "BoxCollider.size"},
    {"BoxCentre", R"("components": [ { "type": "BoxCollider", "center": [0, 0, 2147483647] } ])", "BoxCollider.center"},
    {"SphereRadius", R"("components": [ { "type": "SphereCollider", "radius": 3e38 } ])", "SphereCollider.radius"},
    {"CapsuleHeight", R"("components": [ { "type": "CapsuleCollider", "height": 3e38 } ])", "CapsuleCollider.height"},
    {"Anchor", R"("rectTransform": { "anchorMin": [3e38, 0] })", "RectTransform.anchorMin"},
    {"InsideOutRect", R"("rectTransform": { "anchorMin": [0, 0], "anchorMax": [-1, 1] })", "below anchorMin"},
    {"MaxParticles", R"("components": [ { "type": "ParticleSystem", "main": { "maxParticles": 2000000000 } } ])",
     "ParticleSystem.main.maxParticles: 2000000000 is outside 0 to 100000"},
    {"BurstCount", R"("components": [ { "type": "ParticleSystem", "emission": { "bursts": [ { "count": 2147483647 } ] } } ])",
     "count: 2147483647 is outside 0 to 100000"},
    {"Rate", R"("components": [ { "type": "ParticleSystem", "emission": { "rateOverTime": 3e38 } } ])", "rateOverTime"},
    {"Lifetime", R"("components": [ { "type": "ParticleSystem", "main": { "startLifetime": 1e39 } } ])", "startLifetime"},
    {"PoolSize", R"("components": [ { "type": "ObjectPooler", "Pools": [ { "Tag": "a", "Size": 100000000 } ] } ])",
     "Size: 100000000 is outside 0 to 10000"},
    {"SpawnCount", R"("components": [ { "type": "EnemySpawner", "_enemySpawnGroups": [ { "lowLevelEnemySpawnCount": 2147483647 } ] } ])",
     "lowLevelEnemySpawnCount"},
    {"TrackEnd", R"("components": [ { "type": "Scenery", "trackEnd": 2147483647 } ])", "Scenery.trackEnd"},
    {"StandingRunner", R"("components": [ { "type": "MoveRigidbodyVelocityStraight", "forwardSpeed": 0 } ])", "forwardSpeed"},
    {"BackwardsRunner", R"("components": [ { "type": "MoveRigidbodyVelocityStraight", "forwardSpeed": -1 } ])", "forwardSpeed"},
    {"EnemyHealth", R"("components": [ { "type": "LevelEndEnemy", "currentHp": 3e38 } ])", "currentHp"},
    {"AgentRadius", R"("components": [ { "type": "NavMeshAgent", "radius": 2147483647 } ])", "NavMeshAgent.radius"},
    {"AgentAcceleration", R"("components": [ { "type": "NavMeshAgent", "acceleration": -1 } ])", "NavMeshAgent.acceleration"},
    {"Border", R"("components": [ { "type": "StraightPathLimiterXAxis", "absoluteBorderX": -1 } ])", "absoluteBorderX"},
};

// Gives names such as Fields/ContentLimitsTest.IsRefusedNamingTheField/Position, so a failing row
// can be run alone by a filter.
INSTANTIATE_TEST_SUITE_P(Fields, ContentLimitsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LimitCase>& testCase) { return std::string(testCase.param.name); });

}  // namespace
