#include "game/tools/GeneratedLevel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/road/RoadGenerator.h"
#include "game/tools/LevelGeneratorAIScript.h"

namespace game {

namespace {

using engine::Json;

constexpr const char* kFinalGateRow = "prefabs/runner/FinalGateRow.json";
constexpr const char* kGateRow = "prefabs/runner/GateRow.json";
constexpr const char* kPlayer = "prefabs/runner/Player.json";
constexpr const char* kCameras = "prefabs/runner/Cameras.json";
// The base scene's own runner track content, replaced by the generated road.
const std::set<std::string> kTrackPrefabs{
    "prefabs/runner/MoneyBundle.json", "prefabs/runner/EnemySmall.json",    "prefabs/runner/EnemyMedium.json",
    "prefabs/runner/EnemyBig.json",    "prefabs/runner/BladeObstacle.json", "prefabs/runner/FireObstacle.json",
    kFinalGateRow};
constexpr const char* kBaseTrackName = "Track";
// Props laid along a straight track's verges would stand on a road that bends.
constexpr const char* kStraightTrackScenery = "Scenery";
// The runner starts this many steps after the road's start, so the view behind it is road too.
constexpr float kStepsBehindPlayer = 3;
// The runner keeps within the road's half width less this; the camera target within it plus this.
constexpr float kRunnerEdgeMargin = 1;
constexpr float kGrassMargin = 40;
// How far a gate row reaches along the road: its range trigger before it, its exit after.
constexpr float kGateRowBefore = 14;
constexpr float kGateRowAfter = 16;
constexpr float kDollySpeed = 10;  // m/s along the road, the runner's own pace
// The id of the track's last gate row, whose gates the level-end gates controller names.
constexpr const char* kLastGateRowId = "lastGateRow";
constexpr const char* kLevelEndGates = "LevelEndGatesController";

glm::vec3 ReadPosition(const Json& object) {
  glm::vec3 p(0);
  if (object.contains("transform") && object["transform"].contains("position")) {
    const Json& a = object["transform"]["position"];
    if (a.is_array() && a.size() == 3)
      for (int i = 0; i < 3; ++i) p[i] = a[static_cast<size_t>(i)].is_number() ? a[static_cast<size_t>(i)].get<float>() : 0;
  }
  return p;
}

void WritePosition(Json& object, const glm::vec3& p) { object["transform"]["position"] = {p.x, p.y, p.z}; }

bool HasComponent(const Json& object, const std::string& type) {
  if (!object.contains("components") || !object["components"].is_array()) return false;
  for (const Json& c : object["components"])
    if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}

std::string PrefabOf(const Json& object) {
  return object.contains("prefab") && object["prefab"].is_string() ? object["prefab"].get<std::string>() : "";
}

// The centre-line sample whose z is nearest (generated roads always run forward in z).
engine::RoadSample CentreAtZ(const engine::RoadGenerator& road, float z) {
  engine::RoadSample best;
  float bestGap = std::numeric_limits<float>::max();
  for (const engine::RoadSample& s : road.samples()) {
    glm::vec3 world = road.transform().TransformPoint(s.position);
    if (std::abs(world.z - z) < bestGap) {
      bestGap = std::abs(world.z - z);
      best = s;
      best.position = world;
    }
  }
  return best;
}

// Whether the road runs straight ahead (no sideways drift) from z0 to z1.
bool StraightBetween(const engine::RoadGenerator& road, float z0, float z1) {
  const float x = CentreAtZ(road, z0).position.x;
  for (const engine::RoadSample& s : road.samples()) {
    glm::vec3 w = road.transform().TransformPoint(s.position);
    if (w.z >= z0 && w.z <= z1 && std::abs(w.x - x) > 0.05f) return false;
  }
  return true;
}

Json Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size, const std::string& material) {
  return Json{{"name", name},
              {"transform", {{"position", {centre.x, centre.y, centre.z}}, {"scale", {size.x, size.y, size.z}}}},
              {"components", Json::array({Json{{"type", "MeshFilter"}, {"mesh", "Cube"}},
                                          Json{{"type", "MeshRenderer"}, {"materials", {material}}}})}};
}

// The ground under the roads: the collider of the "Ground" layer, and grass to the horizon.
Json Ground(const std::vector<engine::Ref<engine::RoadGenerator>>& roads) {
  glm::vec3 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const auto& road : roads) {
    for (const engine::RoadSample& s : road->samples()) {
      glm::vec3 w = road->transform().TransformPoint(s.position);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  lo -= glm::vec3(kGrassMargin, 0, kGrassMargin);
  hi += glm::vec3(kGrassMargin, 0, 2 * kGrassMargin);
  glm::vec3 centre = (lo + hi) * 0.5f, size = hi - lo;
  Json track{{"name", kBaseTrackName},
             {"layer", "Ground"},
             {"components",
              Json::array({Json{{"type", "BoxCollider"},
                                {"center", {centre.x, lo.y - 0.1f, centre.z}},
                                {"size", {size.x, 0.2f, size.z}}}})}};
  track["children"] = Json::array({Box("Grass", {centre.x, lo.y - 0.15f, centre.z}, {size.x, 0.1f, size.z},
                                       "materials/Grass")});
  return track;
}

// A road as written by the engine, with the template copies as prefab instances (so they
// follow later edits of their prefabs) instead of expanded trees.
Json WriteRoad(engine::RoadGenerator& road, const LevelGeneratorSO& data) {
  Json j = engine::WriteObjects({&road.gameObject()}, true, false)[0];
  Json children = Json::array();
  size_t index = 0;
  for (engine::Transform* child : road.transform().children()) {
    engine::GameObject& go = child->gameObject();
    if (go.GetComponent<engine::RoadPoint>()) {
      children.push_back(j["children"][index++]);
      continue;
    }
    ++index;
    // BuildRoad names its collectable and obstacle copies; the finish line keeps its own name.
    const engine::PrefabRef& templ = go.name() == "CollectableNode" ? data.collectableTemplate
                                     : go.name() == "ObstacleNode"  ? data.obstacleTemplate
                                                                    : data.finishlineTemplate;
    Json copy{{"prefab", templ.get()->path()}, {"name", go.name()}};
    WritePosition(copy, child->localPosition());
    children.push_back(copy);
  }
  j["children"] = children;
  return j;
}

// A camera path laid along the road when the level loads, and a dolly camera riding it
// (below the runner's cameras in priority: a designer raises it for a fly-over).
std::vector<Json> RoadCamera(float speed) {
  Json path{{"id", "roadCameraPath"},
            {"name", "RoadCameraPath"},
            {"components", Json::array({Json{{"type", "SmoothPath"}}, Json{{"type", "WaypointsHandler"}}})}};
  Json camera{{"name", "RoadDollyCamera"},
              {"transform", {{"position", {0, 6, -8}}, {"rotation", {20, 0, 0}}}},
              {"components", Json::array({Json{{"type", "VirtualCamera"}, {"priority", 0}}})}};
  Json cart{{"name", "RoadDollyCart"},
            {"components", Json::array({Json{{"type", "DollyCart"},
                                             {"path", {{"ref", "roadCameraPath"}, {"component", "SmoothPath"}}},
                                             {"speed", speed}}})},
            {"children", Json::array({camera})}};
  return {path, cart};
}

// Adds one component entry to a prefab instance (merged into the prefab's one of that type).
void AddComponent(Json& instance, Json component) {
  if (!instance.contains("components")) instance["components"] = Json::array();
  instance["components"].push_back(std::move(component));
}

void RemoveComponent(Json& instance, const std::string& type) {
  if (!instance.contains("components") || !instance["components"].is_array()) return;
  Json& list = instance["components"];
  for (size_t i = list.size(); i-- > 0;)
    if (list[i].is_object() && list[i].value("type", "") == type) list.erase(i);
  if (list.empty()) instance.erase("components");
}

// The level-end gates controller on the gate row with id kLastGateRowId.
Json LevelEndGates() {
  auto gate = [](const char* id, const char* type) {
    return Json{{"ref", std::string(kLastGateRowId) + "/" + id + "/body"}, {"component", type}};
  };
  return {{"type", kLevelEndGates},
          {"fireRateUpgradeGate", gate("rate", "FireRateUpgradeGate")},
          {"bulletBurstUpgradeGate", gate("burst", "BulletBurstUpgradeGate")},
          {"bulletCaliberUpgradeGate", gate("power", "BulletCaliberUpgradeGate")}};
}

}  // namespace

namespace {
// Whether a prefab (its nested prefabs included, 16 deep) holds a final gate: the runner's
// part of a level ends only there.
bool HoldsFinalGate(const Json& node, int nesting = 0) {
  if (nesting > 16) return false;
  if (node.is_object()) {
    if (auto it = node.find("isFinalGate"); it != node.end() && it->is_boolean() && it->get<bool>()) return true;
    if (auto it = node.find("prefab"); it != node.end() && it->is_string()) {
      std::shared_ptr<const engine::Prefab> nested = engine::Prefab::Load(it->get<std::string>());
      if (nested && HoldsFinalGate(nested->root(), nesting + 1)) return true;
    }
  }
  if (node.is_structured())
    for (const Json& child : node)
      if (HoldsFinalGate(child, nesting)) return true;
  return false;
}
}  // namespace

std::vector<std::string> LevelDataProblems(const LevelGeneratorSO& data) {
  std::vector<std::string> problems;
  auto need = [&](bool ok, const std::string& problem) {
    if (!ok) problems.push_back(problem);
  };
  need(data.numberOfRoadToBeGenerated >= 1 && data.numberOfRoadToBeGenerated <= GeneticAlgorithm::kBredSize,
       "numberOfRoadToBeGenerated must be 1 to 100");
  need(data.roadLenght >= 2, "roadLenght must be at least 2 (the finish line goes on the second-to-last step)");
  // What the game can load and the search can finish in seconds: a step writes about 25 KB
  // of scene, and every road of the search is built at every generation.
  need(data.roadLenght <= 1000, "roadLenght must be at most 1000 (a longer level is past what the game loads)");
  need(static_cast<int64_t>(data.roadLenght) * data.numberOfRoadToBeGenerated <= 20000,
       "numberOfRoadToBeGenerated x roadLenght must be at most 20000 (the search would take minutes and gigabytes)");
  need(data.flatStep <= 1000, "flatStep must be at most 1000");
  need(data.roadWidth > 0 && data.roadWidth <= 1000, "roadWidth must be above 0 and at most 1000");
  need(data.flatStep > 0, "flatStep must be above 0");
  need(std::isfinite(data.horizontalStepCurve) && std::isfinite(data.verticalStepCurve),
       "the step curves must be finite numbers");
  for (auto [count, field] : {std::pair{data.curveCount, "curveCount"}, std::pair{data.collectableCount, "collectableCount"},
                              std::pair{data.obstacleCount, "obstacleCount"}}) {
    need(count >= 0 && count <= data.roadLenght, std::string(field) + " must be 0 to roadLenght (" +
                                                     std::to_string(data.roadLenght) + ")");
  }
  need(static_cast<bool>(data.finishlineTemplate), "finishlineTemplate is not set: the level would have no end");
  need(!data.finishlineTemplate || HoldsFinalGate(data.finishlineTemplate.get()->root()),
       "finishlineTemplate holds no final gate (\"isFinalGate\": true): the level would have no end");
  need(data.collectableCount == 0 || data.collectableTemplate, "collectableTemplate is not set");
  need(data.obstacleCount == 0 || data.obstacleTemplate, "obstacleTemplate is not set");
  return problems;
}

GeneratedLevel GenerateLevel(const std::string& dataPath, const std::string& baseScene) {
  GeneratedLevel level;
  auto* data = engine::Resources::Load<LevelGeneratorSO>(dataPath);
  if (!data) {
    level.error = "no level generator data \"" + dataPath + "\"";
    return level;
  }
  std::string baseFile = (engine::ContentDir() / "scenes" / (baseScene + ".json")).string();
  auto base = engine::ReadJsonFile(baseFile, level.error);
  if (!base) return level;
  if (!base->is_object() || !(*base)["objects"].is_array()) {
    level.error = baseFile + ": not a scene (no \"objects\" list)";
    return level;
  }
  const Json* baseFinal = nullptr;
  for (const Json& o : (*base)["objects"])
    if (PrefabOf(o) == kFinalGateRow) baseFinal = &o;
  if (!baseFinal) {
    level.error = baseFile + ": no final gate row (" + kFinalGateRow + ") to put the finish line in place of";
    return level;
  }
  const glm::vec3 baseFinalAt = ReadPosition(*baseFinal);
  glm::vec3 basePlayerAt(0);
  for (const Json& o : (*base)["objects"])
    if (PrefabOf(o) == kPlayer) basePlayerAt = ReadPosition(o);

  engine::GameObject* generator = engine::GameObject::Create("LevelGenerator");
  generator->SetActive(false);
  auto* script = generator->AddComponent<LevelGeneratorAIScript>();
  script->levelGeneratorData.path = dataPath;
  generator->SetActive(true);
  script->GenerateRoad();
  if (script->roads().empty()) {
    level.error = "the generator built no road (see its data's counts and lengths)";
    return level;
  }
  engine::RoadGenerator& first = *script->roads().front();
  glm::vec3 finishAt(0);
  for (engine::Transform* child : first.transform().children()) {
    const std::string& n = child->gameObject().name();
    if (!child->gameObject().GetComponent<engine::RoadPoint>() && n != "CollectableNode" && n != "ObstacleNode")
      finishAt = child->position();
  }
  // Lay the roads so that the finish line stands where the base scene's final gate row
  // stood: what follows it there (the level end, with world positions of its own) fits
  // unchanged. The same as a generator placed at `origin` from the start.
  const glm::vec3 origin = baseFinalAt - finishAt;
  for (const auto& road : script->roads()) road->transform().SetPosition(road->transform().position() + origin);
  // The runner starts a few steps into the road, as far from the first gate row as before.
  glm::vec3 playerAt = CentreAtZ(first, origin.z + kStepsBehindPlayer * data->flatStep).position;
  playerAt.y = basePlayerAt.y;
  const float gateShift = playerAt.z - basePlayerAt.z;

  Json objects = Json::array();
  // The base's last gate row may not fit on this road: the last one kept gets the controller.
  std::optional<size_t> lastGateRow;
  float lastGateRowZ = std::numeric_limits<float>::lowest();
  for (Json o : (*base)["objects"]) {
    const std::string prefab = PrefabOf(o);
    if (kTrackPrefabs.count(prefab) || (prefab.empty() && o.value("name", "") == kBaseTrackName) ||
        HasComponent(o, kStraightTrackScenery))
      continue;
    glm::vec3 at = ReadPosition(o);
    if (prefab == kGateRow) {
      // A gate row needs the road straight from its range trigger to its exit trigger, or
      // the runner can pass beside the exit and stay in the gate's shooting state. Where the
      // road bends there, the row moves back along the road to where it runs straight.
      float z = std::min(at.z + gateShift, baseFinalAt.z - data->flatStep);
      while (z > playerAt.z + kGateRowBefore && !StraightBetween(first, z - kGateRowBefore, z + kGateRowAfter))
        z -= 1;
      if (z <= playerAt.z + kGateRowBefore) continue;  // no straight stretch for it on this road
      WritePosition(o, {CentreAtZ(first, z).position.x, at.y, z});
      if (o.value("id", "") == kLastGateRowId) o.erase("id");
      RemoveComponent(o, kLevelEndGates);
      if (z > lastGateRowZ) {
        lastGateRowZ = z;
        lastGateRow = objects.size();
      }
    }
    if (prefab == kPlayer) {
      WritePosition(o, playerAt);
      // The road's limit replaces the straight track's one.
      AddComponent(o, {{"type", "StraightPathLimiterXAxis"}, {"absoluteBorderX", 1.0e6}});
      AddComponent(o, {{"type", "RoadPathLimiter"}, {"border", data->roadWidth * 0.5f - kRunnerEdgeMargin}});
    } else if (prefab == kCameras) {
      o["overrides"]["follower"]["components"].push_back(
          {{"type", "RoadPathLimiter"}, {"border", data->roadWidth * 0.5f + kRunnerEdgeMargin}});
    }
    objects.push_back(std::move(o));
  }
  if (lastGateRow) {
    objects[*lastGateRow]["id"] = kLastGateRowId;
    AddComponent(objects[*lastGateRow], LevelEndGates());
  }
  objects.push_back(Ground(script->roads()));
  for (const auto& road : script->roads()) objects.push_back(WriteRoad(*road, *data));
  for (Json& o : RoadCamera(kDollySpeed)) objects.push_back(std::move(o));
  level.scene = Json{{"objects", objects}};
  return level;
}

}  // namespace game
