#pragma once
// Engine: owns the objects, the scenes, the clocks and the frame loop.
//
// One frame runs the phases of FramePhase.h in their fixed order: advance clocks -> fixed
// steps (FixedUpdate, physics and its contacts, 2D triggers) -> input -> UI pointer events ->
// Update -> routines -> tweens -> animation -> navigation -> LateUpdate -> camera brain ->
// effects -> render -> end-of-frame destroys and scene activations -> end of frame.
//
// There is one current engine per process (tests make and drop their own); Current()
// aborts when there is none. What the engine loads from content lives in its AssetCache and
// goes with it.
//
// The engine makes its subsystems (physics, input, tweens, ...) when it is made, in one
// declared order (EngineSubsystems.cpp), and ends them, newest first, after its objects.
#include <array>
#include <filesystem>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/AssetCache.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/Object.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SessionState.h"
#include "engine/core/Subsystem.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;
class GameObject;
class Object;

class AdsBackend;
class AnalyticsBackend;
class AudioBackend;
class HapticsBackend;
class RemoteConfigBackend;
class SocialBackend;

// The outside services the engine talks to, owned by whoever runs it and outliving the
// engine. One left null is the engine's own stand-in, made when first asked for and gone
// with the engine: the simulated ad network, analytics that go nowhere, HeadlessAudio,
// DesktopHaptics, no remote values, DesktopSocial.
struct EngineServices {
  AdsBackend* ads = nullptr;
  AnalyticsBackend* analytics = nullptr;
  AudioBackend* audio = nullptr;  // read when the engine is made
  HapticsBackend* haptics = nullptr;
  RemoteConfigBackend* remoteConfig = nullptr;
  SocialBackend* social = nullptr;
};

// What whoever runs the engine tells it: the engine itself knows no app.
struct EngineSettings {
  std::filesystem::path contentDir;  // authored data: scenes/, prefabs/, resources/, fonts/
  std::filesystem::path dataDir;     // the player's data
  std::string appName;               // for people: window titles, messages
  std::optional<uint32_t> randomSeed;  // seeds the engine's Random; none: its fixed start
  EngineServices services;
  // Threads a physics step may use (Bullet's task scheduler); the results are the same for
  // any count. More than one needs a build with ENGINE_PHYSICS_THREADS.
  int physicsThreads = 1;
};

class Engine;
// The engine's own subsystems, in the order they run inside a phase (engine/EngineSubsystems.cpp).
void AddEngineSubsystems(Engine& engine);

class Engine {
 public:
  explicit Engine(EngineSettings settings, std::unique_ptr<Clock> clock = std::make_unique<SteadyClock>());
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* TryCurrent();

  void Frame();
  // For a ManualClock: advances it by dt and runs one frame.
  void StepFrame(double dt = 1.0 / 60.0);
  void StepFrames(int count, double dt = 1.0 / 60.0);
  void StepSeconds(double seconds, double dt = 1.0 / 60.0);

  const EngineSettings& settings() const { return settings_; }
  // Tests point a running engine at other content.
  EngineSettings& settings() { return settings_; }
  Clock& clock() { return *clock_; }
  ManualClock* manualClock() { return dynamic_cast<ManualClock*>(clock_.get()); }
  TimeState& time() { return time_; }
  SceneManager& scenes() { return *scenes_; }
  RoutineScheduler& routines() { return routines_; }
  AssetCache& assets() { return assets_; }
  // What the game session keeps (SessionState.h): it goes with this engine.
  SessionState& session() { return session_; }

  // The engine's own subsystems are made with it, in the order EngineSubsystems.cpp lists
  // them, which is also their order inside a phase. Whoever runs the engine may add its own
  // after those, between frames; a type is added once.
  template <class T>
  T& AddSubsystem() {
    const size_t id = SubsystemTypeId<T>();
    if (id < subsystemById_.size() && subsystemById_[id]) SubsystemFault("added twice", typeid(T).name());
    if (inFrame_) SubsystemFault("added during a frame", typeid(T).name());
    subsystems_.push_back(std::make_unique<T>());
    T& made = static_cast<T&>(*subsystems_.back());
    if (id >= subsystemById_.size()) subsystemById_.resize(id + 1, nullptr);
    subsystemById_[id] = &made;
    if constexpr (requires { T::kPhases; })
      for (FramePhase phase : T::kPhases) phaseSubsystems_[static_cast<size_t>(phase)].push_back(&made);
    return made;
  }
  // The one made; a type this engine has none of is a fault that stops the program.
  template <class T>
  T& GetSubsystem() {
    if (T* made = FindSubsystem<T>()) return *made;
    SubsystemFault("missing", typeid(T).name());
  }
  // The one made, or null (while the engine ends, once they are gone).
  template <class T>
  T* FindSubsystem() {
    const size_t id = SubsystemTypeId<T>();
    return id < subsystemById_.size() ? static_cast<T*>(subsystemById_[id]) : nullptr;
  }
  // Those that run in phase, in the order they run there.
  const std::vector<Subsystem*>& subsystemsIn(FramePhase phase) const {
    return phaseSubsystems_[static_cast<size_t>(phase)];
  }

  // Objects by type are found through the engine's index of live components, under one
  // name per use: FindObjectOfType (the first T, or the first T that accept(t) holds for),
  // FindObjectsOfType (every T), and T::Instance() for a scene's manager (Singleton.h), which
  // remembers its answer. All of them answer in the order a walk of the loaded scenes meets
  // the components: scene by scene in load order, each scene's roots in order, an object's
  // components before its children.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) {
    return FindObjectOfType<T>([](T&) { return true; }, includeInactive);
  }
  template <class T, class Accept>
  T* FindObjectOfType(Accept&& accept, bool includeInactive = false);
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);

  // Internal: object store and life-cycle bookkeeping.
  GameObject* NewGameObject();
  void QueueDestroy(Object* object);
  void DestroyImmediate(GameObject* go);
  void RegisterLive(Behaviour* b);
  void UnregisterLive(Behaviour* b);
  void QueueStart(Behaviour* b);
  void CancelStart(Behaviour* b);
  size_t objectCount() const { return objects_.size(); }
  size_t liveBehaviourCount() const { return liveCount_; }
  // Runs pending Starts now (scene loads call it so Start comes before the first frame).
  void RunPendingStarts();
  void ProcessDestroys();
  bool tearingDown() const { return tearingDown_; }

 private:
  void RunPhase(FramePhase phase);
  [[noreturn]] static void SubsystemFault(const char* what, const char* type);
  // f on every started behaviour on the list of that callback, in its order; those enabled
  // meanwhile wait for the next pass, those disabled meanwhile are skipped.
  template <class F>
  void ForEachLive(FrameCallback callback, F&& f);
  void CompactLive(size_t callback);
  void DeleteTree(GameObject* go);
  // The T there are, in the order a walk of the scenes finds them, when they are few (no walk
  // needed); false when there are more.
  template <class T>
  bool FewInSceneOrder(std::array<Component*, ComponentIndex::kFew>& few, size_t& count, bool includeInactive);
  template <class T, class Accept>
  static T* FirstInTree(const GameObject& go, Accept& accept, bool includeInactive);

  EngineSettings settings_;
  std::unique_ptr<Clock> clock_;
  TimeState time_;
  std::unique_ptr<SceneManager> scenes_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<Subsystem>> subsystems_;
  std::vector<Subsystem*> subsystemById_;  // by SubsystemTypeId; null for those not made
  std::array<std::vector<Subsystem*>, kFramePhaseCount> phaseSubsystems_;
  AssetCache assets_;
  SessionState session_;

  ComponentIndex componentIndex_;  // before objects_: it outlives them
  std::vector<std::unique_ptr<GameObject>> objects_;
  // Per frame callback (FrameCallback's bits), the enabled behaviours whose type has its
  // own version of it, in the order they were enabled; a disabled one leaves a hole.
  struct CallbackList {
    std::vector<Behaviour*> members;
    size_t holes = 0;
  };
  std::array<CallbackList, kFrameCallbackCount> live_;
  size_t liveCount_ = 0;
  int iterating_ = 0;
  std::vector<Behaviour*> pendingStart_;
  // Refs: a queued object may be deleted by other means (a scene unload) before its turn.
  std::vector<Ref<Object>> destroyQueue_;
  bool tearingDown_ = false;
  bool inFrame_ = false;
  Engine* previous_ = nullptr;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
bool Engine::FewInSceneOrder(std::array<Component*, ComponentIndex::kFew>& few, size_t& count, bool includeInactive) {
  if (!componentIndex_.CollectFew<T>(few.data(), count)) return false;
  ComponentIndex::KeepInSceneOrder(few.data(), count, scenes_->loadedScenes(), includeInactive);
  return true;
}

template <class T, class Accept>
T* Engine::FirstInTree(const GameObject& go, Accept& accept, bool includeInactive) {
  if (!includeInactive && !go.activeInHierarchy()) return nullptr;
  for (const auto& c : go.components())
    if (T* t = ComponentCast<T>(c.get()); t && accept(*t)) return t;
  for (Transform* child : go.transform().children())
    if (T* t = FirstInTree<T>(child->gameObject(), accept, includeInactive)) return t;
  return nullptr;
}

template <class T, class Accept>
T* Engine::FindObjectOfType(Accept&& accept, bool includeInactive) {
  std::array<Component*, ComponentIndex::kFew> few;
  size_t count = 0;
  if (FewInSceneOrder<T>(few, count, includeInactive)) {
    for (size_t i = 0; i < count; ++i)
      if (T* t = ComponentCast<T>(few[i]); accept(*t)) return t;
    return nullptr;
  }
  for (Scene* s : scenes_->loadedScenes())
    for (GameObject* root : s->roots())
      if (T* t = FirstInTree<T>(*root, accept, includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  std::array<Component*, ComponentIndex::kFew> few;
  size_t count = 0;
  if (FewInSceneOrder<T>(few, count, includeInactive)) {
    for (size_t i = 0; i < count; ++i) out.push_back(ComponentCast<T>(few[i]));
    return out;
  }
  for (Scene* s : scenes_->loadedScenes())
    for (GameObject* root : s->roots()) root->AppendComponentsInChildren(out, includeInactive);
  return out;
}

// Shorthands for game code.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T, class Accept>
T* FindObjectOfType(Accept&& accept, bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(std::forward<Accept>(accept), includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}
inline void DontDestroyOnLoad(GameObject& go) { Engine::Current().scenes().DontDestroyOnLoad(go); }

}  // namespace engine
