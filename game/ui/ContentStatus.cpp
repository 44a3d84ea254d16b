/*
 * Reads a ContentStatus from JSON by name or by whole number, and writes it by name. A failed read
 * reports through the context, returns false and leaves the value as it was.
 */
#include "game/ui/ContentStatus.h"

#include <nlohmann/json.hpp>

bool engine::FieldIO<game::ContentStatus>::Read(const Json& j, game::ContentStatus& v, ReadContext& c) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (s == "Locked") v = game::ContentStatus::Locked;
    else if (s == "Unlocked") v = game::ContentStatus::Unlocked;
    else if (s == "Selected") v = game::ContentStatus::Selected;
    else if (s == "NotAvailable") v = game::ContentStatus::NotAvailable;
    else return c.Fail("unknown ContentStatus \"" + s + "\""), false;
    return true;
  }
  // The enum's own range: -1 gives Locked, while 3 or 1.5 is refused.
  if (!j.is_number_integer() || j.get<int>() < -1 || j.get<int>() > 2)
    return c.Fail("expected Locked, Unlocked, Selected or NotAvailable"), false;
  v = static_cast<game::ContentStatus>(j.get<int>());
  return true;
}

void engine::FieldIO<game::ContentStatus>::Write(const game::ContentStatus& v, Json& out, WriteContext&) {
  switch (v) {
    case game::ContentStatus::Locked: out = "Locked"; return;
    case game::ContentStatus::Unlocked: out = "Unlocked"; return;
    case game::ContentStatus::Selected: out = "Selected"; return;
    case game::ContentStatus::NotAvailable: out = "NotAvailable"; return;
  }
  // Reached only by a value outside the four names, which goes out as a bare number.
  out = static_cast<int>(v);
}
