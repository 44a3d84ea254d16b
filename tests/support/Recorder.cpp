/*
 * Holds the one journal that all Recorders write to.
 */
#include "tests/support/Recorder.h"

#include "engine/core/TypeRegistry.h"

namespace testing_support {

std::vector<std::string>& Journal() {
  // Built on first call; lines stay across tests until a caller clears them.
  static std::vector<std::string> journal;
  return journal;
}

void RegisterSupportTypes() {
  engine::TypeRegistry::RegisterComponent<Recorder>();
  engine::TypeRegistry::RegisterComponent<Linker>();
}

}  // namespace testing_support
