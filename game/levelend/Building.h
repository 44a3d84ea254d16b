#pragma once
// Building: something in the city to shoot down. Its pieces are what it is made of: each
// one knocked out costs it health, so bigger buildings last longer, and the money it pays
// comes in five bursts over its life rather than all at the end. When it falls it tells its
// city, which keeps the score across levels. What it has lost (health, missing pieces) goes
// to the store through the city, so the next level shows the same wreck.
//
// Layout: the first child is the breakable model (BuildingParts, SolidParts); an object with
// CompleteBuildingReference is the intact model; a FillBar under a canvas is the health
// panel, whose first label counts the enemies still to come out.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Layers.h"
#include "engine/core/Reflect.h"
#include "engine/tween/Tween.h"
#include "game/weapons/WeaponType.h"

namespace engine {
class BoxCollider;
class Canvas;
class Image;
class Label;
class OutlineEffect;
class Transform;
}  // namespace engine

namespace game {

class BuildingPart;
class CompleteBuildingReference;
class LevelEndCityReference;
class SolidPart;

class Building : public engine::Behaviour {
  ENGINE_COMPONENT(Building)

 public:
  static constexpr float kFirstCheckpoint = 80;  // percent of maxHp
  static constexpr float kCheckpointStep = 20;

  void Reflect(engine::Reflector& r) override;
  void Awake() override;

  // A bullet's short ray met the damage box: the ray from hitPoint along dir breaks the
  // pieces it meets, up to the type's hit count.
  void TakeBullet(WeaponType bulletType, const glm::vec3& hitPoint, const glm::vec3& dir, engine::LayerMask layerMask);
  void TakeDamage(float damageAmount);

  engine::Label* RemainingEnemyCountText();
  float currentHp() const { return _currentHp; }
  float maxHp() const { return _maxHp; }
  bool isCameApart() const { return _isCameApart; }
  const std::vector<engine::Ref<BuildingPart>>& BuildingParts() const { return _buildingParts; }
  // Stores this building's health and broken pieces where they differ from the store; a
  // fallen one keeps health 0 and no pieces. The city calls it for all its buildings at once.
  void SaveState();
  LevelEndCityReference* City() const { return _levelEndCityReference.get(); }

  int32_t id = 0;
  engine::Ref<engine::Transform> enemySpawnPosition;
  float collapseRate = 0.4f;

 private:
  void OpenUI();
  void Die();
  void FillFillbar(float amount);
  void ShowBrokenModel();
  engine::Routine DestroySolids();
  static bool PhaseIsOver();
  void SaveBuildingsHealths();
  void SaveHarmedBuildingPartsCount();

  float _maxHp = 0;
  float _currentHp = 0;
  bool _isCameApart = false;
  std::vector<engine::Ref<BuildingPart>> _buildingParts;
  std::vector<engine::Ref<SolidPart>> solidParts;
  std::vector<int32_t> weaponDamages;
  engine::Ref<engine::Canvas> canvas;
  glm::vec3 canvasScale{0};
  engine::Ref<engine::Image> _fillBar;
  engine::Ref<engine::Label> _remainingEnemyCountText;
  engine::Ref<LevelEndCityReference> _levelEndCityReference;
  engine::Ref<engine::BoxCollider> damageCollider;
  engine::Ref<CompleteBuildingReference> _completeBuildingReference;
  engine::Ref<engine::GameObject> building;
  engine::Ref<engine::OutlineEffect> _outline;
  float fillbarAmount = 0;
  float checkpoint = 0;
  float tempHealth = 0;
  engine::TweenHandle fillTween_;
};

}  // namespace game
