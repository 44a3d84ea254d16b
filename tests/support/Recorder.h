#pragma once
// A behaviour that writes its life-cycle calls into a shared journal, and a component with
// references, for engine tests and fixture scenes.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Reflect.h"

namespace testing_support {

// Registers Recorder and Linker by name (the test main does).
void RegisterSupportTypes();

// "<object>.<Callback>" lines, in call order.
std::vector<std::string>& Journal();

class Recorder : public engine::Behaviour {
  ENGINE_COMPONENT(Recorder)

 public:
  void Reflect(engine::Reflector& r) override {
    r("label", label);
    r("count", count);
  }
  std::string label;
  int count = 0;
  int updates = 0;

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (updates++ == 0) Note("Update");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { Journal().push_back(name() + "." + what); }
};

// Holds references of each kind, for reference and copy tests.
class Linker : public engine::Behaviour {
  ENGINE_COMPONENT(Linker)

 public:
  void Reflect(engine::Reflector& r) override {
    r("target", target);
    r("recorder", recorder);
    r("transformRef", transformRef);
    r("many", many);
    r("speed", speed);
    r("offset", offset);
  }
  engine::Ref<engine::GameObject> target;
  engine::Ref<Recorder> recorder;
  engine::Ref<engine::Transform> transformRef;
  std::vector<engine::Ref<engine::GameObject>> many;
  float speed = 2.5f;
  glm::vec3 offset{0, 1, 0};
};

}  // namespace testing_support
