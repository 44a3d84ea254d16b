/*
 * Moves the brain's object to the pose of the top virtual camera, easing over time when that
 * camera changes. UpdateCamera asks CameraSystem for the camera, starts a blend or a cut if it
 * differs from the last one, then writes the result to output_ and the transform. output_ carries
 * over between frames, so it also serves as the start of the next blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

void CameraBlend::Reflect(Reflector& r) {
  r("ease", ease);
  r("time", time);
}

void CameraBlendOverride::Reflect(Reflector& r) {
  r("from", from);
  r("to", to);
  r("blend", blend);
}

void CameraBrain::Reflect(Reflector& r) {
  r("defaultBlend", defaultBlend);
  r("customBlends", customBlends);
}

void CameraBrain::OnEnable() {
  // Seeds the output with the object's own place, which pose() reports until a virtual camera is
  // live.
  output_.position = transform().position();
  output_.rotation = transform().rotation();
  CameraSystem::Get().Add(*this);
}

void CameraBrain::OnDisable() {
  if (CameraSystem* cameras = Engine::Current().FindSubsystem<CameraSystem>()) cameras->Remove(*this);
}

CameraBlend CameraBrain::BlendBetween(const std::string& from, const std::string& to) const {
  const CameraBlendOverride* anyToTarget = nullptr;
  const CameraBlendOverride* sourceToAny = nullptr;
  for (const CameraBlendOverride& o : customBlends) {
    // An exact pair returns at once, wherever it stands in the list; wildcard matches are only
    // remembered, the first of each kind, until the scan ends.
    if (o.from == from && o.to == to) return o.blend;
    if (o.from == "*" && o.to == to && !anyToTarget) anyToTarget = &o;
    if (o.from == from && o.to == "*" && !sourceToAny) sourceToAny = &o;
  }
  if (anyToTarget) return anyToTarget->blend;
  if (sourceToAny) return sourceToAny->blend;
  return defaultBlend;
}

void CameraBrain::UpdateCamera(float dt) {
  VirtualCamera* top = CameraSystem::Get().TopCamera();
  VirtualCamera* live = top ? &top->Resolve() : nullptr;
  if (!live) return;  // nothing live: the camera stays where it is
  if (live != active_.get()) {
    VirtualCamera* previous = active_.get();
    // With no previous camera there is nothing to blend from, so the zero time makes this a cut.
    CameraBlend blend = previous ? BlendBetween(previous->name(), live->name()) : CameraBlend{Ease::Linear, 0};
    if (blend.time > 0) {
      // Blending from a blend: start from what is on screen now.
      fromPose_ = output_;
      // IsBlending still describes the old blend here, so this must precede the timer resets
      // below. Mid-blend, from_ stays empty and fromPose_ is frozen; otherwise the blend follows
      // the outgoing camera as it moves.
      from_.Reset(IsBlending() ? nullptr : previous);
      blend_ = blend;
      blendElapsed_ = 0;
      blendDuration_ = blend.time;
    } else {
      blendDuration_ = 0;
      from_.Reset();
    }
    active_.Reset(live);
  }
  CameraPose target = live->pose();
  if (IsBlending()) {
    blendElapsed_ += dt;
    // If the outgoing camera is gone or disabled, fromPose_ keeps its last value and the blend
    // carries on from there.
    if (VirtualCamera* source = from_.get(); source && source->isActiveAndEnabled()) fromPose_ = source->pose();
    if (blendElapsed_ >= blendDuration_) {
      blendDuration_ = 0;
      from_.Reset();
      output_ = target;
    } else {
      output_ = Blend(fromPose_, target, Evaluate(blend_.ease, blendElapsed_ / blendDuration_));
    }
  } else {
    output_ = target;
  }
  transform().SetPositionAndRotation(output_.position, output_.rotation);
}

}  // namespace engine
