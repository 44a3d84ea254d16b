/*
 * Runs one store tab: finds its panel, items and 3D models, restores its state, and shows or hides
 * it. Init loads references and states first, then draws the tab button and the badge; a tap is
 * passed to the StoreSystem with this tab's index. The store keeps a tab only as locked or
 * unlocked; selected is a state in memory. Digits in object names tie the parts together, picking
 * the panel, the model group and each item's model by child position.
 */
#include "game/ui/UnlockableCluster.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/platform/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/Content3DRenderSystem.h"
#include "game/ui/StoreColors.h"
#include "game/ui/StoreLayout.h"
#include "game/ui/StoreSystem.h"
#include "game/ui/Unlockable.h"

namespace game {

namespace {
constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kFaded{1, 1, 1, 0.5f};
constexpr glm::vec4 kBlack{0, 0, 0, 1};
constexpr glm::vec4 kDimmedIcon{1, 1, 1, 0.7f};

// Callers pass a name's digit less one, so a name without a digit gives -1 - 1 = -2 and yields
// null here.
engine::GameObject* ChildObject(engine::Transform* parent, int index) {
  if (!parent || index < 0 || index >= parent->childCount()) return nullptr;
  return &parent->GetChild(index)->gameObject();
}
}  // namespace

void UnlockableCluster::Reflect(engine::Reflector& r) {
  r("id", id);
  // "type" names the component in scene files.
  r("unlockableClusterType", type);
  r("status", status);
  r("panel", panel);
  r("threeDPanel", threeDPanel);
  r("lockedIcon", lockedIcon);
  r("notificationBadge", notificationBadge);
  r("button", button);
  r("icon", icon);
}

int UnlockableCluster::Digit() const { return StoreLayout::DigitOf(gameObject().name()); }

// NotAvailable items do not count: two Locked and one NotAvailable give 2.
int UnlockableCluster::LockedCount() const {
  int n = 0;
  for (const auto& u : unlockables_) n += u && u->status == ContentStatus::Locked ? 1 : 0;
  return n;
}

void UnlockableCluster::OnEnable() { Init(); }

// The order matters: the button and badge are drawn from the id, state and references that the
// first call fills in.
void UnlockableCluster::Init() {
  CheckReferenceAssignments();
  AssignButtonState();
  CheckNotificationBadge();
}

// Init and Hide both call this, so it has to bear repeating: lookups fill in only what is empty,
// while the stored states of the tab and its items are read again each time.
void UnlockableCluster::CheckReferenceAssignments() {
  const int digit = Digit();
  if (id.empty()) {
    if (digit < 0)
      engine::Log::Error("Store: tab " + StoreLayout::AuthoredPath(gameObject()) +
                             " has no digit 1-9 after \"(\" in its name; its items cannot be found",
                         this);
    id = "Cluster_" + std::to_string(digit);
  }
  using engine::Prefs;
  if (Prefs::HasKey(id)) {
    const int stored = Prefs::GetInt(id);
    // Only -1 (locked) and 0 (unlocked) are valid for a tab. A stored 0 leaves a shown tab
    // Selected; a stored -1 locks it even then.
    if (stored == static_cast<int>(ContentStatus::Locked) || stored == static_cast<int>(ContentStatus::Unlocked)) {
      // Selected is only the shown tab's state in memory.
      if (!(status == ContentStatus::Selected && stored == 0)) status = static_cast<ContentStatus>(stored);
    } else {
      engine::Log::Error("Store: tab " + id + " has the stored state " + std::to_string(stored) +
                             ", which a tab cannot have; it is shown locked",
                         this);
      status = ContentStatus::Locked;
    }
  } else {
    // Any authored state but Locked is stored as 0, because Selected is not kept for a tab.
    Prefs::SetInt(id, status == ContentStatus::Locked ? -1 : 0);
  }
  if (!panel) {
    engine::Transform* parent = transform().parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    // The panels hang under a sibling of this tab's parent; the tab with digit 2 takes child 1.
    engine::Transform* contents = grand ? grand->Find("TabContents") : nullptr;
    panel.Reset(ChildObject(contents, digit - 1));
    if (!panel)
      engine::Log::Error("Store: tab " + StoreLayout::AuthoredPath(gameObject()) + " finds no panel " +
                             std::to_string(digit) + " under \"TabContents\"",
                         this);
  }
  if (!built_) BuildUnlockables();
  if (!button) {
    // The handler is added in the same block as the lookup, so once the button is found repeated
    // calls cannot add a second one.
    button.Reset(GetComponent<engine::Button>());
    if (engine::Transform* iconChild = transform().Find("Icon")) icon.Reset(iconChild->gameObject().GetComponent<engine::Image>());
    if (button) {
      button->onClick.Add([this] {
        ToggleNotificationBadge(false);
        // InitTab takes the position in the store's own list, which need not match the digit in
        // the name.
        if (auto* store = GetComponentInParent<StoreSystem>(true)) store->InitTab(store->IndexOf(this));
      });
    }
  }
  for (const auto& u : unlockables_)
    if (u) u->Init();
}

void UnlockableCluster::BuildUnlockables() {
  built_ = true;
  unlockables_.clear();
  if (!panel) return;
  const int digit = Digit();
  if (!threeDPanel) {
    // The model groups are children of the second child of the preview's first child. If no group
    // is found, every item fails the model check below and the tab stays empty.
    Content3DRenderSystem* preview = Content3DRenderSystem::Instance();
    engine::Transform* root = preview ? preview->transform().GetChild(0) : nullptr;
    engine::Transform* models = root && root->childCount() > 1 ? root->GetChild(1) : nullptr;
    threeDPanel.Reset(ChildObject(models, digit - 1));
  }
  const std::string where = StoreLayout::AuthoredPath(*panel);
  const auto& items = panel->transform().children();
  if (static_cast<int>(items.size()) > StoreLayout::kMaxItemsPerTab)
    engine::Log::Error("Store: " + where + " holds " + std::to_string(items.size()) + " items; a tab holds at most " +
                           std::to_string(StoreLayout::kMaxItemsPerTab) + ", the rest are left out",
                       this);
  for (size_t i = 0; i < items.size(); ++i) {
    engine::GameObject& go = items[i]->gameObject();
    // Goes by position in the panel, before names are looked at: with a limit of nine, the item at
    // index 9 is the first switched off.
    if (i >= static_cast<size_t>(StoreLayout::kMaxItemsPerTab)) {
      go.SetActive(false);
      continue;
    }
    auto* u = go.GetComponent<Unlockable>();
    std::string problem;
    if (!u) problem = "has no Unlockable";
    else if (u->GetSelfNumber() < 0) problem = "has no digit 1-9 after \"(\" in its name";
    if (problem.empty()) {
      // The model is matched by the digit in the item's name, not by its place in the panel: digit
      // 4 takes child 3 wherever the button stands.
      engine::GameObject* model =
          threeDPanel ? ChildObject(&threeDPanel->transform(), u->GetSelfNumber() - 1) : nullptr;
      if (!model) problem = "has no 3D model (child " + std::to_string(u->GetSelfNumber()) + " of the tab's model group)";
      u->objectModel.Reset(model);
    }
    if (!problem.empty()) {
      engine::Log::Error("Store: item " + StoreLayout::AuthoredPath(go) + " " + problem + "; it is left out", this);
      go.SetActive(false);
      continue;
    }
    // Select needs this link to reach AssignNewSelected; an item gets it only after passing all
    // the checks.
    u->SetIncludedCluster(this);
    unlockables_.emplace_back(u);
  }
}

void UnlockableCluster::AssignButtonState() {
  if (!button) return;
  engine::Graphic* image = button->targetGraphic ? button->targetGraphic.get() : button->GetComponent<engine::Graphic>();
  const StoreColors* colors = StoreColors::Instance();
  switch (status) {
    case ContentStatus::Locked:
      button->interactable = false;
      if (image) image->color = kFaded;
      if (icon) icon->color = kBlack;
      break;
    // The open tab cannot be tapped again; Hide makes it tappable by setting it back to Unlocked.
    case ContentStatus::Selected:
      button->interactable = false;
      if (image) image->color = colors ? colors->clusterSelectedColor : kWhite;
      if (icon) icon->color = kWhite;
      break;
    case ContentStatus::Unlocked:
      button->interactable = true;
      if (image) image->color = colors ? colors->clusterUnlockedColor : kWhite;
      if (icon) icon->color = kDimmedIcon;
      break;
    case ContentStatus::NotAvailable:
      engine::Log::Error("Store: tab " + id + " is NotAvailable, which a tab cannot be", this);
      // Leaves before the padlock line, so the icon stays as it was.
      return;
  }
  if (lockedIcon) lockedIcon->SetActive(status == ContentStatus::Locked);
}

void UnlockableCluster::CheckNotificationBadge() {
  // A badge never stored reads as 0 and stays off.
  if (notificationBadge) notificationBadge->SetActive(engine::Prefs::GetInt(BadgeKey(), 0) != 0);
}

void UnlockableCluster::ToggleNotificationBadge(bool isOn) {
  engine::Prefs::SetInt(BadgeKey(), isOn ? 1 : 0);
  if (notificationBadge) notificationBadge->SetActive(isOn);
}

void UnlockableCluster::ShowSelected3DContent() {
  for (const auto& u : unlockables_)
    if (u && u->objectModel) u->objectModel->SetActive(u->status == ContentStatus::Selected);
}

void UnlockableCluster::Show() {
  if (panel) panel->SetActive(true);
  // The models are set before their group is switched on, so the group appears with just the
  // selected one.
  ShowSelected3DContent();
  if (threeDPanel) threeDPanel->SetActive(true);
  isOn_ = true;
  // Changed in memory only. A locked tab stays Locked here, even though its panel is now on.
  if (status == ContentStatus::Unlocked) status = ContentStatus::Selected;
  AssignButtonState();
}

void UnlockableCluster::Hide() {
  // A tab may be hidden before it was ever enabled; its panel and model group must be found first
  // or they could not be switched off.
  CheckReferenceAssignments();
  if (panel) panel->SetActive(false);
  if (threeDPanel) threeDPanel->SetActive(false);
  isOn_ = false;
  if (status == ContentStatus::Selected) status = ContentStatus::Unlocked;
  AssignButtonState();
}

void UnlockableCluster::UnlockCluster() {
  status = ContentStatus::Unlocked;
  // Opened before the first write so that the unlocked state and the badge, written in
  // ToggleNotificationBadge, belong to one transaction.
  engine::StoreTransaction unlock;
  engine::Prefs::SetInt(id, 0);
  AssignButtonState();
  ToggleNotificationBadge(true);
}

// Writes the stored states only: status in memory, buttons and models stay as they are, unlike in
// AssignNewSelected.
void UnlockableCluster::StoreSelection(const Unlockable& u) const {
  engine::StoreTransaction selection;
  for (const auto& other : unlockables_)
    if (other && other.get() != &u && other->status == ContentStatus::Selected)
      engine::Prefs::SetInt(other->id, static_cast<int>(ContentStatus::Unlocked));
  engine::Prefs::SetInt(u.id, static_cast<int>(ContentStatus::Selected));
}

// The item must not be null and must already be Selected, as Select ensures, or its button would
// be redrawn in its old state. If item 2 was worn and 5 is tapped, 2 is saved as Unlocked and
// loses its model, then 5 shows its own.
void UnlockableCluster::AssignNewSelected(Unlockable* u) {
  for (const auto& other : unlockables_) {
    if (!other || other.get() == u || other->status != ContentStatus::Selected) continue;
    other->SaveStatus(ContentStatus::Unlocked);
    if (other->objectModel) other->objectModel->SetActive(false);
    other->AssignButtonState();
    // A tab has at most one earlier choice, so the search ends at the first one found.
    break;
  }
  // Refreshed even when no item was selected before, so the new choice always shows.
  if (u->objectModel) u->objectModel->SetActive(true);
  u->AssignButtonState();
}

}  // namespace game
