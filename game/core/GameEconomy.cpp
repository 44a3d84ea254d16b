/*
 * Keeps the balance and a won level's unpaid reward as two integers in engine::Prefs, with no copy
 * in memory, so each query reads the store again. AdjustPlayerMoney reads the balance, clamps the
 * sum, saves it and then tells the listeners; PayPendingReward goes through it too.
 */
#include "game/core/GameEconomy.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/Store.h"

namespace game {

int GameEconomy::PlayerMoney() {
  int money = engine::Prefs::GetInt("PlayerMoney", 0);
  if (money >= 0) return money;
  // The balance is never below 0; a damaged store is repaired rather than played with.
  engine::Log::Warning("Saved \"PlayerMoney\" was " + std::to_string(money) + ", below 0; repaired to 0");
  engine::Prefs::SetInt("PlayerMoney", 0);
  return 0;
}

// A cost above the balance is not refused: with 50 in hand, -80 sums to -30 and is stored as 0.
// Callers that spend must ask HasPlayerEnoughMoney first.
void GameEconomy::AdjustPlayerMoney(int amount) {
  const int old = PlayerMoney();
  // Summed wide: a large reward must not wrap around into a negative balance.
  const int64_t sum = static_cast<int64_t>(old) + amount;
  const int balance = static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int>::max()));
  engine::Prefs::SetInt("PlayerMoney", balance);
  if (!OnPlayerMoneyUpdate().empty()) OnPlayerMoneyUpdate().Invoke(balance, balance > old);
}

bool GameEconomy::HasPlayerEnoughMoney(int amount) { return PlayerMoney() >= amount; }

namespace {
constexpr const char* kPendingRewardKey = "PendingLevelReward";
}  // namespace

int GameEconomy::PendingReward() { return std::max(engine::Prefs::GetInt(kPendingRewardKey, 0), 0); }

void GameEconomy::SetPendingReward(int amount) {
  if (amount > 0) engine::Prefs::SetInt(kPendingRewardKey, amount);
  else ClearPendingReward();
}

void GameEconomy::ClearPendingReward() {
  if (engine::Prefs::HasKey(kPendingRewardKey)) engine::Prefs::DeleteKey(kPendingRewardKey);
}

bool GameEconomy::PayPendingReward() {
  if (!engine::Prefs::HasKey(kPendingRewardKey)) return false;
  const int amount = PendingReward();
  // Opened before both writes so that they belong together: a payment stored without the clearing
  // would be paid again at the next start.
  engine::StoreTransaction payment;
  AdjustPlayerMoney(amount);
  ClearPendingReward();
  engine::Log::Info("The reward of the last won level (" + std::to_string(amount) +
                    ") was not taken on its level-end screen; paid now");
  return true;
}

engine::Event<int, bool>& GameEconomy::OnPlayerMoneyUpdate() {
  static engine::Event<int, bool> event;
  return event;
}

}  // namespace game
