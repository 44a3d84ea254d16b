/*
 * Keeps carried money in one ordered list and makes each bundle trail the one before it. Pick-ups
 * and pooled bundles join at the end, and removals take from the end through DetachLast. Each
 * change is followed by SetMoneyIndexes, so stack indexes and the label match the list. Without a
 * pivot bundle the list stays empty, and adding, removing and following do nothing.
 */
#include "game/runner/MoneyStackManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Engine.h"
#include "game/core/InGameUI.h"
#include "game/core/Manager.h"
#include "game/framework/ObjectPooler.h"
#include "game/framework/Handler.h"
#include "game/runner/CollectableMoney.h"

namespace game {

namespace {

// Spherical interpolation of two points as vectors from the origin: direction and length
// are blended separately, as the chain's rope-like swing wants.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  float la = glm::length(a), lb = glm::length(b);
  // A vector of almost no length has no direction to turn, so the points are blended linearly.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  glm::vec3 da = a / la, db = b / lb;
  float dot = std::clamp(glm::dot(da, db), -1.0f, 1.0f);
  float theta = std::acos(dot) * t;
  // The part of db at right angles to da; the two span the plane of the turn. Halfway from (2,0,0)
  // to (0,0,4) the angle is 45 degrees and the length 3, giving about (2.12,0,2.12). For parallel
  // or opposite vectors this part vanishes and the direction stays da.
  glm::vec3 rel = db - da * dot;
  float relLen = glm::length(rel);
  glm::vec3 dir = relLen < 1e-6f ? da : da * std::cos(theta) + (rel / relLen) * std::sin(theta);
  return dir * (la + (lb - la) * t);
}

}  // namespace

void MoneyStackManager::Reflect(engine::Reflector& r) {
  r("smoothSpeed", smoothSpeed);
  r("distance", distance);
  r("mexicanWaveDelayRate", mexicanWaveDelayRate);
  r("stackDirection", stackDirection);
  r("stackPivot", stackPivot);
  r("moneyCountTextHolder", moneyCountTextHolder);
  r("moneyCountText", moneyCountText);
}

void MoneyStackManager::Awake() {
  stackList_.clear();
  CollectableMoney* pivotMoney = stackPivot ? stackPivot->GetComponent<CollectableMoney>() : nullptr;
  if (!pivotMoney) {
    engine::Log::Error("MoneyStackManager on \"" + name() + "\" needs a stack pivot with a CollectableMoney", this);
    return;
  }
  stackList_.emplace_back(pivotMoney);
  SetMoneyIndexes();
}

void MoneyStackManager::OnEnable() {
  if (auto* ui = engine::FindObjectOfType<InGameUI>(true)) ui->OnLevelStart.Add(Handler(this, &MoneyStackManager::SetMoneyTextActive));
}

void MoneyStackManager::FixedUpdate() {
  if (stackList_.empty() || !stackList_[0]) return;
  const glm::vec3 pivot = stackList_[0]->transform().position();
  const glm::vec3& d = stackDirection;
  const float t = smoothSpeed * engine::Time::fixedDeltaTime();
  // Runs front to back, so each bundle aims at the place its predecessor has just taken in this
  // step. With the default direction and distance the target is 2 behind it in z at the same x and
  // y. At smoothSpeed 10 and a 0.02 s step, a bundle covers 0.2 of the blend.
  for (size_t k = 1; k < stackList_.size(); ++k) {
    CollectableMoney* previous = stackList_[k - 1].get();
    CollectableMoney* current = stackList_[k].get();
    if (!previous || !current) continue;
    engine::Transform& p = previous->transform();
    engine::Transform& c = current->transform();
    glm::vec3 pp = p.position();
    glm::vec3 target(pp.x + d.x * distance, d.z > 0 ? pivot.y : pp.y + d.y * distance,
                     d.y > 0 ? pivot.z : pp.z + d.z * distance);
    c.SetPositionAndRotation(Slerp(c.position(), target, t), glm::slerp(c.rotation(), p.rotation(), t));
  }
}

// Starts at the tail and ends with the pivot's bundle. With four entries and a rate of 40 the
// delays are 0, 0.025, 0.05 and 0.075 s.
void MoneyStackManager::DoMexicanWave() {
  const size_t n = stackList_.size();
  for (size_t k = 0; k < n; ++k) {
    if (CollectableMoney* money = stackList_[n - 1 - k].get())
      money->CollectAnimation(static_cast<float>(k) / mexicanWaveDelayRate);
  }
}

void MoneyStackManager::SetMoneyIndexes() {
  for (size_t k = 1; k < stackList_.size(); ++k)
    if (stackList_[k]) stackList_[k]->SetStackIndex(static_cast<int>(k));
  if (moneyCountText) moneyCountText->text = "$" + std::to_string(std::max(0, MoneyCount()) * kShownWorth);
}

void MoneyStackManager::AddMoney(int amount) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!pooler || stackList_.empty()) return;
  for (int i = 0; i < amount; ++i) {
    // New bundles appear on top of the current last one, and FixedUpdate then draws them apart. If
    // that entry is gone, the manager's own position serves.
    glm::vec3 at = stackList_.back() ? stackList_.back()->transform().position() : transform().position();
    engine::GameObject* go = pooler->Spawn("CollectableMoney", at, glm::quat(1, 0, 0, 0));
    CollectableMoney* money = go ? go->GetComponent<CollectableMoney>() : nullptr;
    // A failed spawn is skipped, so fewer than amount bundles may be added.
    if (!money) continue;
    money->SetCollectedByPlayer();
    stackList_.emplace_back(money);
  }
  SetMoneyIndexes();
  DoMexicanWave();
}

void MoneyStackManager::CollectMoney(CollectableMoney& collectableMoney) {
  if (stackList_.empty()) return;
  stackList_.emplace_back(&collectableMoney);
  collectableMoney.SetCollectedByPlayer();
  SetMoneyIndexes();
  DoMexicanWave();
  // Up a semitone a note, an octave at most: the taller the stack, the brighter the coin.
  const float steps = std::min(static_cast<float>(stackList_.size()), 12.0f);
  engine::Audio::PlayEffect("money_pickup", {.volume = 0.7f, .pitch = std::exp2(steps / 12)});
}

// The caller must make sure that a carried bundle is left, or the pivot would be taken, and must
// call SetMoneyIndexes afterwards. Returns null if the bundle no longer exists; its entry is
// removed all the same.
CollectableMoney* MoneyStackManager::DetachLast() {
  CollectableMoney* last = stackList_.back().get();
  stackList_.pop_back();
  if (last) last->SetDroppedByPlayer();
  return last;
}

void MoneyStackManager::RemoveFromLastIndex() {
  if (MoneyCount() < 1) return;
  if (CollectableMoney* last = DetachLast()) last->Pop();
  SetMoneyIndexes();
}

void MoneyStackManager::RemoveMoney(int amount) {
  // The cap keeps the pivot in the list; a zero or negative amount removes nothing.
  amount = std::min(amount, MoneyCount());
  for (int i = 0; i < amount; ++i) {
    engine::Log::Info("Removed money " + std::to_string(MoneyCount()));
    if (CollectableMoney* last = DetachLast()) last->Pop();
  }
  SetMoneyIndexes();
}

void MoneyStackManager::RemoveAtFromLastIndexOfList(int index) {
  if (index < 1 || index > MoneyCount()) return;
  if (index == MoneyCount()) {
    if (CollectableMoney* last = DetachLast()) last->Pop();
  } else {
    // MoneyCount falls with each detach, so this ends once index itself is off. With 5 carried and
    // a hit at 3, bundles 5, 4 and 3 come loose and 1 and 2 stay. A hit on the last bundle pops it
    // instead.
    while (MoneyCount() >= index) {
      if (CollectableMoney* loose = DetachLast()) loose->Sprink();
    }
  }
  SetMoneyIndexes();
}

void MoneyStackManager::SetMoneyTextActive() {
  if (moneyCountTextHolder) moneyCountTextHolder->gameObject().SetActive(true);
}

}  // namespace game
