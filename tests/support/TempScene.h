#pragma once
// A scene written for one test: the JSON goes to a file in the temp folder, registered under
// name, and the file goes when the object does. For scenes that must name fixture files by
// their absolute path.
#include <filesystem>
#include <string>

namespace testing_support {

class TempScene {
 public:
  TempScene(const std::string& name, const std::string& json);
  ~TempScene();
  TempScene(const TempScene&) = delete;
  TempScene& operator=(const TempScene&) = delete;

 private:
  std::filesystem::path file_;
};

}  // namespace testing_support
