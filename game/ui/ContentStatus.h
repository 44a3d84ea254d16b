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
  static bool Read(const Json& j, game::ContentStatus& v, ReadContext& c) {
    if (j.is_string()) {
      const std::string s = j.get<std::string>();
      if (s == "Locked") v = game::ContentStatus::Locked;
      else if (s == "Unlocked") v = game::ContentStatus::Unlocked;
      else if (s == "Selected") v = game::ContentStatus::Selected;
      else if (s == "NotAvailable") v = game::ContentStatus::NotAvailable;
      else return c.Fail("unknown ContentStatus \"" + s + "\""), false;
      return true;
    }
    if (!j.is_number_integer() || j.get<int>() < -1 || j.get<int>() > 2)
      return c.Fail("expected Locked, Unlocked, Selected or NotAvailable"), false;
    v = static_cast<game::ContentStatus>(j.get<int>());
    return true;
  }
  static Json Write(const game::ContentStatus& v, WriteContext&) {
    switch (v) {
      case game::ContentStatus::Locked: return "Locked";
      case game::ContentStatus::Unlocked: return "Unlocked";
      case game::ContentStatus::Selected: return "Selected";
      case game::ContentStatus::NotAvailable: return "NotAvailable";
    }
    return static_cast<int>(v);
  }
};

ENGINE_ENUM_NAMES(game::UnlockableClusterType, "None", "OnlyWithRewarded", "OnlyWithCurrency");
