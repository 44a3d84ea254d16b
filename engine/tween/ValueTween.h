#pragma once
// ValueTween<T>: a tween of any value reached through a getter and a setter: floats,
// vectors, colours (glm::vec4) and rotations (glm::quat, the shortest way round).
// Tweens::To makes one; the shortcuts are built on it.
#include <cmath>
#include <functional>
#include <optional>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/tween/Tween.h"

namespace engine {

// How values mix, add up and measure distance (for speed-based tweens).
template <class T>
struct TweenMath {
  static T Mix(const T& a, const T& b, float e) { return a + (b - a) * e; }
  static T Add(const T& a, const T& b) { return a + b; }
  static T Step(const T& start, const T& end, int loops) { return (end - start) * static_cast<float>(loops); }
  static float Distance(const T& a, const T& b) {
    if constexpr (std::is_arithmetic_v<T>) return static_cast<float>(std::abs(b - a));
    else return glm::length(b - a);
  }
  static T Snap(const T& v) {
    if constexpr (std::is_arithmetic_v<T>) return std::round(v);
    else return glm::round(v);
  }
};

template <>
struct TweenMath<glm::quat> {
  static glm::quat Mix(const glm::quat& a, const glm::quat& b, float e) {
    glm::quat to = glm::dot(a, b) < 0 ? -b : b;  // the shortest way
    return glm::normalize(glm::slerp(a, to, e));
  }
  static glm::quat Add(const glm::quat& a, const glm::quat& b) { return a * b; }
  static glm::quat Step(const glm::quat& start, const glm::quat& end, int loops) {
    glm::quat delta = glm::inverse(start) * end, out(1, 0, 0, 0);
    for (int i = 0; i < loops; ++i) out = out * delta;
    return out;
  }
  static float Distance(const glm::quat& a, const glm::quat& b) {
    float d = std::min(1.0f, std::abs(glm::dot(a, b)));
    return glm::degrees(2 * std::acos(d));
  }
  static glm::quat Snap(const glm::quat& v) { return v; }
};

template <class T>
class ValueTween : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;

  ValueTween(Getter getter, Setter setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}
  // Another life for a pooled object, as if just made with these.
  void Reuse(Getter getter, Setter setter, T end, float duration) {
    ResetForReuse(duration);
    getter_ = std::move(getter);
    setter_ = std::move(setter);
    start_ = T{};
    end_ = end;
    from_.reset();
    snapping_ = false;
  }

  // Starts from this value instead of the current one.
  ValueTween& From(T start) {
    from_ = start;
    return *this;
  }
  // Rounds the value written (whole units).
  ValueTween& SetSnapping(bool snapping = true) {
    snapping_ = snapping;
    return *this;
  }
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void Release() override {
    Tween::Release();
    getter_ = nullptr;
    setter_ = nullptr;
  }
  float Startup() override {
    start_ = from_ ? *from_ : getter_();
    if (relative_) end_ = TweenMath<T>::Add(start_, end_);
    return TweenMath<T>::Distance(start_, end_);
  }
  void Apply(float e, int loop, bool) override {
    T v = TweenMath<T>::Mix(start_, end_, e);
    if (incremental() && loop > 0) v = TweenMath<T>::Add(v, TweenMath<T>::Step(start_, end_, loop));
    if (snapping_) v = TweenMath<T>::Snap(v);
    setter_(v);
  }

 private:
  Getter getter_;
  Setter setter_;
  T start_{};
  T end_;
  std::optional<T> from_;
  bool snapping_ = false;
};

}  // namespace engine
