#pragma once
// The player's money: one stored balance that never goes below 0, and an event on change.
#include "engine/core/Event.h"

namespace game {

class GameEconomy {
 public:
  static int PlayerMoney();
  // amount may be negative; the balance stops at 0 (and at the largest int).
  static void AdjustPlayerMoney(int amount);
  static bool HasPlayerEnoughMoney(int amount);

  // A won level's plain reward, stored with the win until the level-end screen pays it (the
  // player's choice clears it in the same commit). A run that ends before the choice is paid
  // it at the next start.
  static int PendingReward();
  static void SetPendingReward(int amount);
  static void ClearPendingReward();
  // Pays and clears a reward left by an earlier run; true when there was one.
  static bool PayPendingReward();

  // (new balance, whether it grew); static, so it outlives scene loads. Handlers are
  // removed by their owners when disabled.
  static engine::Event<int, bool>& OnPlayerMoneyUpdate();
};

}  // namespace game
