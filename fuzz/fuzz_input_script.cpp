// Any bytes as an --input script: parsed or refused with a short message, nothing else.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  auto script = engine::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt", error);
  // A refusal quotes at most a short excerpt of the line, whatever its length.
  if (!script && error.size() > 400) __builtin_trap();
  return 0;
}
