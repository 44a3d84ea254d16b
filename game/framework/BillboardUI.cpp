/*
 * Finds the main camera once in Awake and copies its orientation every Update. Using the camera's
 * own axes, not the direction towards it, keeps canvases off to the side parallel to the screen
 * too.
 */
#include "game/framework/BillboardUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"

namespace game {

void BillboardUI::Awake() {
  engine::Component* cam = engine::FindMainCamera();
  if (!cam) {
    engine::Log::Error("Main Camera is empty!", this);
    return;
  }
  camTransform = &cam->transform();
  engine::Canvas* canvas = GetComponent<engine::Canvas>();
  // A camera already assigned to the canvas is kept.
  if (canvas && !canvas->worldCamera) canvas->worldCamera = cam;
}

void BillboardUI::Update() {
  engine::Transform* cam = camTransform.get();
  if (!cam) return;
  transform().SetRotation(engine::LookRotation(cam->forward(), cam->up()));
}

}  // namespace game
