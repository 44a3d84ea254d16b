#pragma once
// MoneyStackManager: the chain of carried money bundles trailing from a pivot on the
// player. Element 0 of the list is the pivot's own bundle, never counted or removed;
// elements 1..n are the carried bundles in pick-up order.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Label.h"

namespace game {

class CollectableMoney;

class MoneyStackManager : public engine::Behaviour {
  ENGINE_COMPONENT(MoneyStackManager)

 public:
  static constexpr int kShownWorth = 10;  // the label counts every bundle as $10


  void Reflect(engine::Reflector& r) override;
  void Awake() override;
  // Shows the label when the level starts and empties the stack whenever a gate is entered.
  void OnEnable() override;
  void FixedUpdate() override;

  // Carried bundles; 0 also for a stack whose pivot was missing.
  int MoneyCount() const { return stackList_.empty() ? 0 : static_cast<int>(stackList_.size()) - 1; }
  engine::Label* MoneyCountText() const { return moneyCountText.get(); }
  const std::vector<engine::Ref<CollectableMoney>>& StackList() const { return stackList_; }

  virtual void DoMexicanWave();
  virtual void SetMoneyIndexes();
  // Adds amount bundles from the pool at the end of the chain.
  virtual void AddMoney(int amount);
  virtual void CollectMoney(CollectableMoney& collectableMoney);
  // The last bundle leaves (it was paid into a gate).
  virtual void RemoveFromLastIndex();
  // Up to amount bundles leave from the end.
  virtual void RemoveMoney(int amount);
  // An obstacle hit the bundle at index: it and everything after it are lost or loose.
  virtual void RemoveAtFromLastIndexOfList(int index);
  void SetMoneyTextActive();
  void RemoveAllMoney() { RemoveMoney(MoneyCount()); }

  float smoothSpeed = 10;           // follow speed of the chain
  float distance = 2;               // spacing between neighbouring bundles
  float mexicanWaveDelayRate = 40;  // bundle k from the end starts k / rate s late
  glm::vec3 stackDirection{0, 0, -1};
  engine::Ref<engine::Transform> stackPivot;  // carries a CollectableMoney of its own
  engine::Ref<engine::Transform> moneyCountTextHolder;
  engine::Ref<engine::Label> moneyCountText;

 private:
  // Takes the last bundle off the list, marked not carried.
  CollectableMoney* DetachLast();

  std::vector<engine::Ref<CollectableMoney>> stackList_;
};

}  // namespace game
