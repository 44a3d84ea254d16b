/*
 * Clamps a level to a stage list, so the barrel looked up for a burst index belongs to the same
 * attachment that this index makes visible.
 */
#include "game/weapons/WeaponModel.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace game {

namespace {

// The stage shown for a level: -1 when there is nothing to show.
int StageIndex(int index, size_t count) {
  // With 4 stages, level 2 gives stage 2 and level 9 gives stage 3.
  if (count == 0 || index < 0) return -1;
  return std::min(index, static_cast<int>(count) - 1);
}

void ShowOnly(std::vector<engine::Ref<engine::Transform>>& list, int index) {
  int stage = StageIndex(index, list.size());
  // An empty list or a negative index leaves the current visibility untouched instead of hiding
  // everything.
  if (stage < 0) return;
  for (auto& entry : list)
    if (entry) entry->gameObject().SetActive(false);
  if (auto& shown = list[static_cast<size_t>(stage)]) shown->gameObject().SetActive(true);
}

}  // namespace

void WeaponModel::SetFireRateAttachment(int index) { ShowOnly(fireRateAttachments, index); }

void WeaponModel::SetFireBurstAttachment(int index) { ShowOnly(fireBurstAttachments, index); }

engine::Transform* WeaponModel::GetBarrel(int index) const {
  int stage = StageIndex(index, fireBurstAttachments.size());
  if (stage < 0) return nullptr;
  engine::Transform* attachment = fireBurstAttachments[static_cast<size_t>(stage)].get();
  // The muzzle point is read by position, so another child placed before it would become the
  // barrel.
  if (!attachment || attachment->childCount() == 0) return nullptr;
  return attachment->GetChild(0);
}

}  // namespace game
