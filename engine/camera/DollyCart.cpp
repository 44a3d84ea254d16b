/*
 * Advances a position along a path and places the object there. The three update callbacks all
 * lead to Advance, but only the one chosen by updateMethod moves the cart.
 */
#include "engine/camera/DollyCart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

void DollyCart::Reflect(Reflector& r) {
  r("path", path);
  r("speed", speed);
  r("position", position);
  r("positionUnits", positionUnits);
  r("updateMethod", updateMethod);
}

void DollyCart::Update() {
  if (updateMethod == DollyCartUpdate::Update) Advance(Time::deltaTime());
}
void DollyCart::FixedUpdate() {
  if (updateMethod == DollyCartUpdate::FixedUpdate) Advance(Time::deltaTime());
}
void DollyCart::LateUpdate() {
  if (updateMethod == DollyCartUpdate::LateUpdate) Advance(Time::deltaTime());
}

void DollyCart::Advance(float dt) {
  SmoothPath* p = path.get();
  if (!p) return;
  // The standardised value is stored back, so it stays in range: on a loop of length 10, 9.5 plus
  // 1 becomes 0.5.
  position = p->Standardize(position + speed * dt, positionUnits);
  float pathPos = p->ToPathUnits(position, positionUnits);
  transform().SetPositionAndRotation(p->EvaluatePosition(pathPos), p->EvaluateOrientation(pathPos));
}

}  // namespace engine
