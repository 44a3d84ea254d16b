#pragma once
// States of store items and tabs (the stored value is the number), and how a tab's random
// unlock is paid.
#include <cstdint>

#include "engine/core/Reflect.h"

namespace game {

enum class ContentStatus : int32_t {
  Locked = -1,
  Unlocked = 0,
  Selected = 1,
  NotAvailable = 2,
};

enum class UnlockableClusterType : int32_t {
  None = 0,              // no random unlock offered
  OnlyWithRewarded = 1,  // random unlock for a rewarded video
  OnlyWithCurrency = 2,  // random unlock for the store's unlockPrice
};

}  // namespace game

// ContentStatus starts at -1, so it is read and written by number, not by name.
template <>
struct engine::FieldIO<game::ContentStatus> {
  static bool Read(const Json& j, game::ContentStatus& v, ReadContext& c);
  static void Write(const game::ContentStatus& v, Json& out, WriteContext&);
};

ENGINE_ENUM_NAMES(game::UnlockableClusterType, "None", "OnlyWithRewarded", "OnlyWithCurrency");
