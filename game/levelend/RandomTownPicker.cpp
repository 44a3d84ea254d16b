/*
 * Turns a city index into a name from the Town asset, shows it on the label and copies it to the
 * level-end screen. Awake uses the stored index; SetTownText takes the index from its caller.
 */
#include "game/levelend/RandomTownPicker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/PlayerPrefKeys.h"
#include "game/core/UIManager.h"
#include "game/ui/LevelEndUI.h"

namespace game {

void RandomTownPicker::Awake() {
  townText.Reset(GetComponent<engine::Label>());
  SetTownText(PlayerPrefKeys::GetLastCityIndex());
}

std::string RandomTownPicker::NameOf(int i) const {
  Town* names = town.get();
  // Negative values are refused before the size is compared; with 5 names, 0 to 4 pass.
  if (!names || i < 0 || i >= static_cast<int>(names->townNames.size())) {
    engine::Log::Error(name() + ": the town names have no entry " + std::to_string(i), this);
    return "";
  }
  return names->townNames[static_cast<size_t>(i)];
}

void RandomTownPicker::SetTownText(int lastCity) {
  // Covers a call that comes before Awake.
  if (!townText) townText.Reset(GetComponent<engine::Label>());
  townName_ = NameOf(lastCity);
  if (townText) townText->text = townName_;
  UIManager* ui = UIManager::Instance();
  if (LevelEndUI* screen = ui ? ui->GetLevelEndUI() : nullptr) screen->townName = townName_;
}

std::string RandomTownPicker::GetTownText() const { return NameOf(PlayerPrefKeys::GetLastCityIndex()); }

}  // namespace game
