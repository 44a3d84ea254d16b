/*
 * Opens the store's first tab on a click and keeps the attention mark in step with the player's
 * money. Awake sets the mark once for the current balance, then subscribes to money changes, and
 * OnDestroy ends the subscription.
 */
#include "game/ui/ShopButton.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/core/GameEconomy.h"
#include "game/core/UIManager.h"
#include "game/ui/WarningIcon.h"
#include "game/ui/StoreSystem.h"

namespace game {

void ShopButton::Awake() {
  if (auto* button = GetComponent<engine::Button>()) {
    button->onClick.Add([] {
      engine::Audio::PlayEffect("ui_tap", {.volume = 0.7f});
      UIManager* ui = UIManager::Instance();
      if (StoreSystem* store = ui ? ui->GetStoreSystem() : nullptr) store->InitStore(0);
    });
  } else {
    engine::Log::Error("ShopButton: no Button on " + name() + "; the store cannot be opened", this);
  }
  // The search includes inactive children, as the mark may be switched off at this point.
  warningIcon.Reset(GetComponentInChildren<WarningIcon>(true));
  SetWarningIcon();
  moneyHandler_ = GameEconomy::OnPlayerMoneyUpdate().Add([this](int, bool) { SetWarningIcon(); });
}

void ShopButton::OnDestroy() {
  // The event is static and outlives the scene; the button does not.
  if (moneyHandler_) GameEconomy::OnPlayerMoneyUpdate().Remove(moneyHandler_);
  moneyHandler_ = 0;
}

void ShopButton::SetWarningIcon() {
  if (!warningIcon) return;
  if (GameEconomy::HasPlayerEnoughMoney(warningIconMoneyAmount)) {
    warningIcon->gameObject().SetActive(true);
    // Every money change lands here: a pulse already running keeps its rhythm.
    if (!markPlaying_) warningIcon->Play();
    // Remembers that the pulse runs; the branch below clears it, so the next time the player has
    // enough money Play is called afresh.
    markPlaying_ = true;
  } else {
    warningIcon->Stop();
    warningIcon->gameObject().SetActive(false);
    markPlaying_ = false;
  }
}

}  // namespace game
