/*
 * Ties a scene file on disk to an object's lifetime.
 */
#include "tests/support/TempScene.h"

#include <fstream>

#include "engine/core/Engine.h"

namespace testing_support {

TempScene::TempScene(const std::string& name, const std::string& json)
    : file_(std::filesystem::temp_directory_path() / ("citysiege_" + name + ".json")) {
  // The unnamed stream closes at the semicolon, so the JSON is flushed before the scene is
  // registered.
  std::ofstream(file_) << json;
  engine::Engine::Current().scenes().RegisterScene(name, file_.string());
}

TempScene::~TempScene() {
  // With an error code, a failed remove does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove(file_, ignored);
}

}  // namespace testing_support
