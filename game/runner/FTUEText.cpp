/*
 * Shows a label and switches named hint objects on and off. Trigger contacts drive the label, and
 * its flag stays set after the first showing, so later gate ranges don't bring it back. The
 * panel's hints are looked up once in Awake; until then, or when a name isn't found, switching
 * them does nothing.
 */
#include "game/runner/FTUEText.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/BaseWeaponUpgradeGate.h"
#include "game/weapons/GateRange.h"

namespace game {

void FTUEText::Reflect(engine::Reflector& r) {
  r("ftueText", ftueText);
  r("_isDisplaying", _isDisplaying);
}

void FTUEText::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject().GetComponent<GateRange>() && !_isDisplaying) {
    _isDisplaying = true;
    if (ftueText) ftueText->gameObject().SetActive(true);
  }
  // Tested for each entering collider and after the showing step, so a collider that meets both
  // conditions leaves the label hidden.
  engine::Rigidbody* body = other.attachedRigidbody();
  if (body && body->gameObject().GetComponent<BaseWeaponUpgradeGate>() && ftueText)
    ftueText->gameObject().SetActive(false);
}

namespace {

// The first object of that name below parent, depth first: a hint may sit inside the card
// it belongs with.
engine::GameObject* NamedChild(engine::Transform& parent, const char* name) {
  // A child is tested before its own subtree, and that subtree before the next sibling.
  for (engine::Transform* child : parent.children()) {
    if (child->gameObject().name() == name) return &child->gameObject();
    if (engine::GameObject* found = NamedChild(*child, name)) return found;
  }
  return nullptr;
}

void SetActive(engine::GameObject* hint, bool active) {
  if (hint) hint->SetActive(active);
}

}  // namespace

void FtueUI::Awake() {
  joystickFtue = NamedChild(transform(), "JoystickFtue");
  pathDragDropFtue = NamedChild(transform(), "PathDragDropFtue");
  dragFtue = NamedChild(transform(), "DragFtue");
}

void FtueUI::JoystickFtue(bool active) { SetActive(joystickFtue, active); }
void FtueUI::DragFtue(bool active) { SetActive(dragFtue, active); }
void FtueUI::DragDropFtue(bool active) { SetActive(pathDragDropFtue, active); }

}  // namespace game
