#pragma once
// SceneLoadSettingsSO: which scenes the game has - the fixed ones, the tutorial scenes of
// the first levels, and the game scenes that later levels cycle through.
#include <vector>

#include "engine/core/Resources.h"
#include "game/core/SceneReference.h"

namespace game {

class SceneLoadSettingsSO : public engine::DataAsset {
  ENGINE_ASSET(SceneLoadSettingsSO)

 public:
  void Reflect(engine::Reflector& r) override;

  SceneReference splashScene;
  SceneReference levelSelectScene;
  SceneReference loadingScene;
  // One per first level, in level order.
  std::vector<SceneReference> tutorialScenes;
  std::vector<SceneReference> gameSceneList;
  // Further scenes of the build; not read by the game.
  std::vector<SceneReference> otherScenes;
};

}  // namespace game
