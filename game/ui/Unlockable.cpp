/*
 * Keeps one store item's state in step between memory, the stored preferences and the look of its
 * button. Init settles the state and AssignButtonState draws it. A tap on an unlocked item runs
 * Select, which saves the choice, lets the cluster release the previous one and redraw both, then
 * raises the event shared by all items. Init has to come before any save, because it fills in an
 * empty id, the key the state is stored under.
 */
#include "game/ui/Unlockable.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/HapticManager.h"
#include "game/ui/StoreLayout.h"
#include "game/ui/UnlockableCluster.h"

namespace game {

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kFaded{1, 1, 1, 0.5f};
// A locked item shows itself in shadow: dark, but in its own colours, so nine sleeves of one
// shape still tell apart.
constexpr glm::vec4 kShadowed{0.4f, 0.4f, 0.48f, 1};
}  // namespace

void Unlockable::Reflect(engine::Reflector& r) {
  r("status", status);
  r("initStatus", initStatus);
  r("icon", icon);
  r("selectedBadge", selectedBadge);
  r("selectButton", selectButton);
  r("selectedStroke", selectedStroke);
  r("lockMark", lockMark);
}

void Unlockable::SetIncludedCluster(UnlockableCluster* cluster) { includedCluster_.Reset(cluster); }

int Unlockable::GetSelfNumber() const { return StoreLayout::DigitOf(gameObject().name()); }

void Unlockable::Init() {
  if (id.empty()) {
    // The key is built from object names, so changing a digit in one makes the item look under
    // another key and miss its stored state.
    const engine::Transform* panel = transform().parent();
    const int tab = panel ? StoreLayout::DigitOf(panel->gameObject().name()) : -1;
    id = std::to_string(tab) + "_" + std::to_string(GetSelfNumber());
  }
  using engine::Prefs;
  if (!Prefs::HasKey(id)) {
    Prefs::SetInt(id, static_cast<int>(status));
  } else {
    const int stored = Prefs::GetInt(id, static_cast<int>(status));
    // The accepted range is -1 to 2, so a stored 5 ends in the last branch: it is logged and
    // overwritten with the state in memory.
    const bool storedValid = stored >= -1 && stored <= 2;
    // A release can take an item out of the store or put it back: the authored state wins
    // over what an older version stored.
    if (initStatus == ContentStatus::Locked && status == ContentStatus::NotAvailable) {
      SaveStatus(ContentStatus::Locked);
    } else if (initStatus == ContentStatus::NotAvailable && status != ContentStatus::NotAvailable) {
      SaveStatus(ContentStatus::NotAvailable);
    } else if (storedValid) {
      status = static_cast<ContentStatus>(stored);
    } else {
      engine::Log::Error("Store: item " + id + " has the stored state " + std::to_string(stored) +
                             ", which is none; it keeps " + std::to_string(static_cast<int>(status)),
                         this);
      SaveStatus(status);
    }
  }
  AssignButtonState();
}

void Unlockable::SaveStatus(ContentStatus s) {
  status = s;
  engine::Prefs::SetInt(id, static_cast<int>(s));
}

void Unlockable::Select() {
  HapticManager::Haptic(HapticType::LightImpact);
  {
    // The new choice and the old one given up reach the store together.
    engine::StoreTransaction selection;
    // Saved before the cluster is called, because AssignNewSelected redraws this item from its
    // status.
    SaveStatus(ContentStatus::Selected);
    if (UnlockableCluster* cluster = IncludedCluster()) cluster->AssignNewSelected(this);
  }
  // Raised outside the block, when the transaction has ended and both items hold their new states.
  OnSelected().Invoke();
}

// One event serves the whole class and carries no item, so a listener has to look up what is
// selected now.
engine::Event<>& Unlockable::OnSelected() {
  static engine::Event<> event;
  return event;
}

void Unlockable::AssignButtonState() {
  if (!selectButton) {
    selectButton.Reset(GetComponent<engine::Button>());
    if (engine::Transform* stroke = transform().Find("SelectedStroke")) selectedStroke.Reset(&stroke->gameObject());
  }
  if (!selectButton) {
    engine::Log::Error("Store: item " + StoreLayout::AuthoredPath(gameObject()) + " has no Button", this);
    return;
  }
  engine::Button& button = *selectButton;
  // This runs again at each state change; without the clearing, an unlocked item would collect one
  // more Select per redraw.
  button.onClick.Clear();
  button.interactable = false;
  engine::Graphic* image = button.targetGraphic ? button.targetGraphic.get() : button.GetComponent<engine::Graphic>();
  const bool selected = status == ContentStatus::Selected;
  switch (status) {
    case ContentStatus::Unlocked:
      button.onClick.Add([this] { Select(); });
      button.interactable = true;
      [[fallthrough]];
    // Unlocked falls through to share the full colours. A selected item gets no handler and stays
    // untappable, since it is already worn.
    case ContentStatus::Selected:
      if (image) image->color = kWhite;
      if (icon) icon->color = kWhite;
      break;
    case ContentStatus::Locked:
    case ContentStatus::NotAvailable:
      if (image) image->color = kFaded;
      if (icon) icon->color = kShadowed;
      break;
  }
  if (selectedBadge) selectedBadge->SetActive(selected);
  if (selectedStroke) selectedStroke->SetActive(selected);
  if (lockMark) lockMark->SetActive(status == ContentStatus::Locked || status == ContentStatus::NotAvailable);
}

}  // namespace game
