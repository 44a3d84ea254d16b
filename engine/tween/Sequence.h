#pragma once
// Sequence: tweens and callbacks on one timeline; itself a tween (delay, loops, callbacks,
// kill, complete). Append puts a tween after everything so far, Join runs it alongside the
// last appended or inserted one, Insert places it at a time. A tween in a sequence is
// driven by it only; its own delay counts as part of its span, endless loops count once,
// and its start value is read when the timeline reaches it; set its options (delay,
// loops, ease) before adding it, and a speed-based tween's value counts as seconds here.
// Sequences ease linearly unless told otherwise.
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence();

  Sequence& Append(Tween& tween);
  Sequence& Join(Tween& tween);
  Sequence& Insert(float atSeconds, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Callback f);
  Sequence& InsertCallback(float atSeconds, Callback f);

 protected:
  float Startup() override { return 0; }
  void Apply(float e, int loop, bool callbacks) override;

 private:
  friend class TweenManager;  // takes the tweens back when the sequence goes away

  struct Item {
    float at;
    std::shared_ptr<Tween> tween;  // or a callback
    Callback callback;
  };
  void Add(float at, std::shared_ptr<Tween> tween, Callback callback);
  void Render(float from, float to, bool callbacks);

  std::vector<Item> items_;  // by start time
  float lastStart_ = 0;
  float local_ = -1;         // position inside the current loop; -1 before it
  int loop_ = 0;
};

}  // namespace engine
