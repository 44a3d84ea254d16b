#pragma once
// A table row's sentence as a test name: its words joined by underscores, other marks dropped.
#include <cctype>
#include <string>

namespace testing_support {

inline std::string CaseName(const char* sentence) {
  std::string name;
  for (const char* c = sentence; *c; ++c) {
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
    else if (*c == ' ') name += '_';
  }
  return name;
}

}  // namespace testing_support
