#include "tests/support/Recorder.h"

#include "engine/core/TypeRegistry.h"

namespace testing_support {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

ENGINE_REGISTER_COMPONENT(Recorder);
ENGINE_REGISTER_COMPONENT(Linker);

}  // namespace testing_support
