/*
 * Runs one destructible building of the level-end city: its health, bar, parts and stored state.
 * Awake derives full health from the number of parts and then restores what was stored; OpenUI
 * shows the panel when the shooter phase begins. A strike enters through TakeBullet, which takes
 * parts apart and passes each hit to TakeDamage, and health at 0 leads on to Die. From then on
 * _isCameApart turns further strikes away and makes SaveState store a fallen building.
 */
#include "game/levelend/Building.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Store.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/OutlineEffect.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/Manager.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/framework/BetterWaitForSeconds.h"
#include "game/framework/HapticManager.h"
#include "game/framework/ParticlePooler.h"
#include "game/framework/SoundVariation.h"
#include "game/levelend/BuildingParts.h"
#include "game/levelend/CityMarkers.h"
#include "game/levelend/LevelEndCityReference.h"
#include "game/framework/Handler.h"
#include "game/ui/DiamondAnimationController.h"
#include "game/ui/FillBar.h"

namespace game {

namespace {
// In seconds. The solids' delay of 0.5 outlasts the panel's closing at 0.4, both of which start in
// Die.
constexpr float kFillDuration = 0.2f;
constexpr float kPanelOpenDuration = 0.3f;
constexpr float kPanelCloseDuration = 0.4f;
constexpr float kSolidsDelay = 0.5f;
// Where the money burst shows, from the building's foot: towards the player and up.
constexpr float kBurstForward = -6;
constexpr float kBurstUp = 8;
}  // namespace

// The id keys the stored health and part records, so changing it cuts the building off from its
// save. collapseRate is health per part: 2 with 30 parts gives 60.
void Building::Reflect(engine::Reflector& r) {
  r("id", id);
  r("enemySpawnPosition", enemySpawnPosition);
  r("collapseRate", collapseRate);
}

void Building::Awake() {
  _levelEndCityReference.Reset(GetComponentInParent<LevelEndCityReference>(true));
  _completeBuildingReference.Reset(GetComponentInChildren<CompleteBuildingReference>(true));
  if (engine::Camera* camera = engine::Camera::main()) {
    _outline.Reset(camera->GetComponentInChildren<engine::OutlineEffect>(true));
    if (_outline) _outline->SetEnabled(false);
  }

  // The broken model is taken to be the first child, so the order of the children matters.
  if (transform().childCount() > 0) building.Reset(&transform().GetChild(0)->gameObject());
  damageCollider.Reset(GetComponent<engine::BoxCollider>());
  _currentHp = _maxHp;

  if (FillBar* bar = GetComponentInChildren<FillBar>(true)) _fillBar = bar->fillImage;
  if (_fillBar) {
    canvas.Reset(_fillBar->GetComponentInParent<engine::Canvas>(true));
    _fillBar->SetFillAmount(1);
  }
  // Kept because OpenUI shrinks the panel to 0 and needs a size to grow back to.
  if (canvas) canvasScale = canvas->transform().localScale();
  fillbarAmount = 1;

  for (BuildingPart* part : gameObject().GetComponentsInChildren<BuildingPart>(true)) _buildingParts.emplace_back(part);
  for (SolidPart* solid : gameObject().GetComponentsInChildren<SolidPart>(true)) solidParts.emplace_back(solid);

  _maxHp = _currentHp = collapseRate * static_cast<float>(_buildingParts.size());
  FillFillbar(1);
  // Full health must be worked out first, as it is passed along for a building that has no record
  // yet.
  _currentHp = static_cast<float>(PlayerPrefKeys::GetBuildingHealth(id, _maxHp));
  FillFillbar(_maxHp > 0 ? std::clamp(_currentHp / _maxHp, 0.0f, 1.0f) : 0.0f);
  if (_currentHp <= 0) {
    // Fell earlier: the building is hidden, and the flag keeps Die from counting it again.
    gameObject().SetActive(false);
    _isCameApart = true;
  }

  // The city stores its buildings' state, all of them together (LevelEndCityReference).
  if (Manager* manager = Manager::Instance())
    manager->OnSwitchToLevelEndShooterGame.Add(Handler(this, &Building::OpenUI));

  // Records go by a part's place in _buildingParts, so reordering the parts under the building
  // would hide the wrong ones for an existing save.
  for (size_t p = 0; p < _buildingParts.size(); ++p) {
    if (PlayerPrefKeys::GetBuildingPartDestroyed(id, static_cast<int>(p)) == 1 && _buildingParts[p])
      _buildingParts[p]->gameObject().SetActive(false);
  }

  weaponDamages.clear();
  for (int32_t hits = 1; hits <= kWeaponTypeCount; ++hits) weaponDamages.push_back(hits);
  tempHealth = kFirstCheckpoint;
  checkpoint = _maxHp * kFirstCheckpoint / 100;
  // One point of slack, since stored health is cut to whole points: a full 12.5 loads as 12, which
  // is not below 11.5 and still counts as undamaged.
  if (_currentHp < _maxHp - 1) ShowBrokenModel();
}

engine::Label* Building::RemainingEnemyCountText() {
  if (!_remainingEnemyCountText) _remainingEnemyCountText.Reset(GetComponentInChildren<engine::Label>(true));
  return _remainingEnemyCountText.get();
}

void Building::ShowBrokenModel() {
  if (_completeBuildingReference) _completeBuildingReference->gameObject().SetActive(false);
  if (building) building->SetActive(true);
}

void Building::OpenUI() {
  if (canvas) {
    engine::Transform& panel = canvas->transform();
    // Shrunk before it is activated, so the panel does not flash at full size.
    panel.SetLocalScale(glm::vec3(0));
    canvas->gameObject().SetActive(true);
    // The bar's own set-up runs on its first activation; it shows the health again after.
    if (_fillBar) _fillBar->SetFillAmount(fillbarAmount);
    engine::DOScale(panel, canvasScale, kPanelOpenDuration).SetEase(engine::Ease::InSine);
  }
  if (_currentHp >= _maxHp - 1) {
    if (_completeBuildingReference) _completeBuildingReference->gameObject().SetActive(true);
    if (_outline) _outline->SetEnabled(true);
  }
}

void Building::TakeBullet(WeaponType bulletType, const glm::vec3& hitPoint, const glm::vec3& dir,
                          engine::LayerMask layerMask) {
  if (_isCameApart || PhaseIsOver()) return;
  const int type = static_cast<int>(bulletType);
  // The type is an index into weaponDamages below, so a number outside the table is dropped here.
  if (type < 0 || type >= static_cast<int>(weaponDamages.size())) return;
  // The first strike swaps the models before the ray is cast, so the broken one is switched on by
  // then.
  if (_completeBuildingReference && _completeBuildingReference->gameObject().activeSelf()) ShowBrokenModel();

  const std::vector<engine::RaycastHit> hits =
      engine::Physics::RaycastAll(hitPoint, dir, engine::Physics::kInfinity, layerMask);
  ParticlePooler* particles = ParticlePooler::Instance();
  for (size_t i = 0; i < hits.size(); ++i) {
    if (static_cast<int>(i) > weaponDamages[static_cast<size_t>(type)]) break;
    engine::Rigidbody* body = hits[i].rigidbody();
    if (!body) continue;  // counts towards the limit, takes nothing
    if (BuildingPart* part = body->GetComponent<BuildingPart>()) {
      if (particles) particles->Spawn("SmokeExplosion", part->transform().position());
      part->TakeApartBuildingPart();
      TakeDamage(1);
    } else {
      // A body that is no BuildingPart costs half: two such hits equal one broken part.
      TakeDamage(0.5f);
    }
    // A collapse in the middle of the line ends the strike: nothing is left to break.
    if (_isCameApart) break;
  }
}

void Building::TakeDamage(float damageAmount) {
  // After the phase a bullet still in flight changes nothing: the city was counted.
  if (PhaseIsOver()) return;
  if (_levelEndCityReference) _levelEndCityReference->MarkChanged();
  _currentHp -= damageAmount;
  // tempHealth is a percentage and checkpoint the same mark in health points: 60 with a maximum of
  // 200 stands at 120. Reaching the mark plays the diamonds and lowers it by kCheckpointStep
  // percent, one step per hit.
  if (_currentHp <= checkpoint) {
    DiamondAnimationController::DoDiamondAnimation(transform().position() + glm::vec3(0, kBurstUp, kBurstForward));
    tempHealth -= kCheckpointStep;
    checkpoint = tempHealth * _maxHp / 100;
  }
  if (_currentHp <= 0) {
    _currentHp = 0;
    Die();
    HapticManager::Haptic(HapticType::HeavyImpact);
    engine::Audio::PlayEffect("building_collapse", {.pan = SoundPan(transform().position())});
    FillFillbar(0);
  } else {
    FillFillbar(_maxHp > 0 ? _currentHp / _maxHp : 0);
    HapticManager::Haptic(HapticType::MediumImpact);
    engine::Audio::PlayEffect("building_break", {.volume = 0.8f, .pitch = VariedPitch(0.06f),
                                         .pan = SoundPan(transform().position())});
  }
}

void Building::FillFillbar(float amount) {
  // The running tween ends first, or two would write the bar at once. The new one starts from
  // fillbarAmount, the level shown at that moment, so quick hits do not make the bar jump.
  fillTween_.Kill();
  engine::Ref<engine::Image> bar = _fillBar;
  auto& tween = engine::Tweens::Float(fillbarAmount, amount, kFillDuration, [this, bar](float v) {
    fillbarAmount = v;
    if (bar) bar->SetFillAmount(v);
  });
  // The callback writes through this, so the tween is tied to the building's life.
  tween.SetLink(*this);
  fillTween_ = engine::TweenHandle(tween);
}

bool Building::PhaseIsOver() {
  const Manager* manager = Manager::Instance();
  // Without a manager the phase counts as still running, and damage applies.
  return manager && manager->IsLevelEndShooterGameOver();
}

void Building::Die() {
  if (_isCameApart) return;
  // Set before the event below, so that a call back into Die from there returns at once.
  _isCameApart = true;
  // The collapse, the city's count (and a town's fall) and a won level reach the store in
  // one commit.
  engine::StoreTransaction transaction;
  if (LevelEndCityReference* city = _levelEndCityReference.get(); city && !city->OnBuildingDestroyed.empty())
    city->OnBuildingDestroyed.Invoke();

  if (canvas) {
    // The callback runs after Die has returned, so it holds its own reference and tests it then.
    engine::Ref<engine::Canvas> panel = canvas;
    engine::DOScale(canvas->transform(), glm::vec3(0), kPanelCloseDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete([panel] {
          if (panel) panel->gameObject().SetActive(false);
        });
  }
  StartRoutine(DestroySolids());
  // Counts down on an unsigned index: 3 parts give 2, 1, 0, and an empty list gives none.
  for (size_t p = _buildingParts.size(); p-- > 0;) {
    // A fallen building needs no part records, since a stored health of 0 hides it whole at the
    // next load.
    PlayerPrefKeys::DeleteBuildingPartDestroyed(id, static_cast<int>(p));
    BuildingPart* part = _buildingParts[p].get();
    if (part && part->gameObject().activeInHierarchy()) part->TakeApartBuildingPart();
  }
  if (damageCollider) damageCollider->SetEnabled(false);
}

engine::Routine Building::DestroySolids() {
  co_await *BetterWaitForSeconds::Wait(kSolidsDelay);
  // A solid may have gone during the wait, so each reference is tested.
  for (auto& solid : solidParts)
    if (solid) solid->CloseIsKinematic();
}

void Building::SaveState() {
  if (_levelEndCityReference && _levelEndCityReference->isDestroyedAllBuildings) return;
  SaveBuildingsHealths();
  SaveHarmedBuildingPartsCount();
}

void Building::SaveBuildingsHealths() {
  // Whole points, cut toward zero; a building still standing keeps at least 1. Saved as 0 it
  // would load fallen without ever having been counted as destroyed: the city could then
  // never be finished, and a city left empty that way gave a level with nothing to fight.
  const int saved = static_cast<int>(std::trunc(_currentHp));
  // Standing at 7.5 it stores 7, standing at 0.5 it stores 1, and fallen it stores 0.
  const int value = _isCameApart ? 0 : std::max(saved, 1);
  // The first test gets an untouched building its record: at full health the comparison alone
  // could see no difference.
  if (!PlayerPrefKeys::HasBuildingHealth(id) || PlayerPrefKeys::GetBuildingHealth(id, _maxHp) != value)
    PlayerPrefKeys::SetBuildingHealth(id, value);
}

void Building::SaveHarmedBuildingPartsCount() {
  // Die has deleted the part records; writing them here would bring them back.
  if (_isCameApart) return;
  for (size_t p = 0; p < _buildingParts.size(); ++p) {
    const int part = static_cast<int>(p);
    if (_buildingParts[p] && _buildingParts[p]->isHitBullet() && PlayerPrefKeys::GetBuildingPartDestroyed(id, part) != 1)
      PlayerPrefKeys::SetBuildingPartDestroyed(id, part, 1);
  }
}

}  // namespace game
