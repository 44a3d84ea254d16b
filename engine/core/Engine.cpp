/*
 * Runs the frame loop and owns the objects, subsystems and session state behind it. Frame advances
 * the clocks, processes scene loads and pending starts, then runs as many fixed steps as are due
 * and the frame phases; RunPhase does the engine's own work for a phase before that of the
 * subsystems joined to it. Behaviours leave the callback and start lists by having their entry
 * nulled, so the lists can change while they are walked. Destroys are queued and carried out in
 * their own phase or at teardown. An engine is current from construction until its destructor
 * restores the previous one, so nested engines must end in reverse order.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {
namespace {
Engine* g_current = nullptr;
}

size_t subsystem_detail::NextTypeId() {
  // Atomic, so that engines on different threads asking for the first time still get distinct
  // numbers.
  static std::atomic<size_t> next{0};
  return next++;
}

size_t session_detail::NextSlot() {
  static std::atomic<size_t> next{0};
  return next++;
}

SessionState& CurrentSession() { return Engine::Current().session(); }

Engine::Engine(EngineSettings settings, std::unique_ptr<Clock> clock)
    : settings_(std::move(settings)), clock_(std::move(clock)) {
  // Made current before anything else is built, so that code run by the scene manager or the
  // subsystems already finds this engine through Current().
  previous_ = g_current;
  g_current = this;
  scenes_ = std::make_unique<SceneManager>(*this);
  if (settings_.randomSeed) Random::InitState(*settings_.randomSeed);
  AddEngineSubsystems(*this);
}

void Engine::SubsystemFault(const char* what, const char* type) {
  std::fprintf(stderr, "[fatal] subsystem %s: %s\n", what, type);
  std::abort();
}

Engine::~Engine() {
  tearingDown_ = true;
  // Queued destroys first: the unload frees objects the queue still points at.
  ProcessDestroys();
  scenes_->UnloadAll();
  ProcessDestroys();
  // Anything left (objects made without a scene) goes now.
  while (!objects_.empty()) DestroyImmediate(objects_.back().get());
  scenes_.reset();
  // Newest first: a subsystem may use those made before it until it ends; one that ended
  // is no longer found.
  while (!subsystems_.empty()) {
    Subsystem* last = subsystems_.back().get();
    std::replace(subsystemById_.begin(), subsystemById_.end(), last, static_cast<Subsystem*>(nullptr));
    for (std::vector<Subsystem*>& joined : phaseSubsystems_) std::erase(joined, last);
    subsystems_.pop_back();
  }
  // After everything that may still read it in its OnDestroy.
  session_.Clear();
  // Last: what the objects and subsystems used may be freed only when they are gone.
  assets_.Clear();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    std::fprintf(stderr, "[fatal] no current engine\n");
    std::abort();
  }
  return *g_current;
}

Engine* Engine::TryCurrent() { return g_current; }

GameObject* Engine::NewGameObject() {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject()));
  GameObject* go = objects_.back().get();
  // The object's own position in the store lets DeleteTree remove it without a search.
  go->storeIndex_ = static_cast<int>(objects_.size() - 1);
  go->componentIndex_ = &componentIndex_;
  return go;
}

void Engine::RegisterLive(Behaviour* b) {
  if (b->live_) return;
  b->live_ = true;
  ++liveCount_;
  // A mask of 5 joins lists 0 and 2 (FixedUpdate and LateUpdate) and leaves slot 1 at -1.
  const unsigned callbacks = b->frameCallbacks();
  for (size_t k = 0; k < kFrameCallbackCount; ++k) {
    if (!(callbacks & (1u << k))) continue;
    std::vector<Behaviour*>& members = live_[k].members;
    b->liveSlots_[k] = static_cast<int>(members.size());
    members.push_back(b);
  }
}

void Engine::UnregisterLive(Behaviour* b) {
  if (!b->live_) return;
  b->live_ = false;
  --liveCount_;
  for (size_t k = 0; k < kFrameCallbackCount; ++k) {
    int& slot = b->liveSlots_[k];
    if (slot < 0) continue;
    // Nulled, not erased: ForEachLive may be walking this list, and the other behaviours' slots
    // must stay right.
    live_[k].members[static_cast<size_t>(slot)] = nullptr;
    ++live_[k].holes;
    slot = -1;
  }
}

// Closes the holes while keeping the callback order: [A, null, B] becomes [A, B] and B's slot goes
// from 2 to 1. During a walk it does nothing, because moved entries would be skipped or called
// twice.
void Engine::CompactLive(size_t callback) {
  CallbackList& list = live_[callback];
  if (iterating_ > 0 || list.holes == 0) return;
  size_t w = 0;
  for (size_t r = 0; r < list.members.size(); ++r) {
    Behaviour* b = list.members[r];
    if (!b) continue;
    b->liveSlots_[callback] = static_cast<int>(w);
    list.members[w++] = b;
  }
  list.members.resize(w);
  list.holes = 0;
}

void Engine::QueueStart(Behaviour* b) {
  if (b->startQueued_) return;
  b->startQueued_ = true;
  pendingStart_.push_back(b);
}

void Engine::CancelStart(Behaviour* b) {
  // Nulled in place because RunPendingStarts may be going through the queue by index.
  std::replace(pendingStart_.begin(), pendingStart_.end(), b, static_cast<Behaviour*>(nullptr));
  b->startQueued_ = false;
}

void Engine::RunPendingStarts() {
  // Starts may enable more behaviours; those start in the same pass.
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Behaviour* b = pendingStart_[i];
    if (!b) continue;
    // The entry and its flag are cleared before Start runs, so the behaviour can be queued again
    // from inside it.
    pendingStart_[i] = nullptr;
    b->startQueued_ = false;
    if (b->started_ || !b->isActiveAndEnabled()) continue;  // queued again when next enabled
    // Set before the call, so that a behaviour queued again during its own Start is not started
    // twice.
    b->started_ = true;
    b->Start();
  }
  pendingStart_.clear();
}

template <class F>
void Engine::ForEachLive(FrameCallback bit, F&& f) {
  // The bit's position is the list's index: kLateUpdateCallback, 4, gives 2.
  const auto callback = static_cast<size_t>(std::countr_zero(static_cast<unsigned>(bit)));
  ++iterating_;
  // By index: the list may grow while it runs.
  std::vector<Behaviour*>& members = live_[callback].members;
  // The count is fixed up front, so behaviours that join during the walk are first called in the
  // next one.
  const size_t n = members.size();
  for (size_t i = 0; i < n; ++i) {
    Behaviour* b = members[i];
    if (b && b->started_) f(*b);
  }
  --iterating_;
  // Compacting waits until over a quarter of the entries are holes: 26 of 100, but a single one in
  // a list shorter than four.
  if (live_[callback].holes > members.size() / 4) CompactLive(callback);
}

void Engine::Frame() {
  TimeState& t = time_;
  double real = clock_->Now();
  // The first frame has no earlier reading to compare with, so its delta is zero.
  if (!t.started) {
    t.started = true;
    t.lastReal = real;
  }
  t.unscaledDeltaTime = std::max(0.0, real - t.lastReal);
  t.lastReal = real;
  t.unscaledTime += t.unscaledDeltaTime;
  // The cap applies before the scale: 0.5 s of real time with a maximum of 0.1 and a scale of 2
  // gives 0.2. The unscaled clock still advances by 0.5.
  t.deltaTime = std::min(t.unscaledDeltaTime, static_cast<double>(t.settings.maximumDeltaTime)) * t.timeScale;
  t.time += t.deltaTime;
  ++t.frameCount;
  routines_.clocks = {t.frameCount, t.time, t.unscaledTime};

  inFrame_ = true;
  scenes_->ProcessLoads();
  // Ahead of the fixed steps, so that Start comes before a behaviour's first FixedUpdate.
  RunPendingStarts();

  const double step = t.settings.fixedDeltaTime;
  // With a step of 0.02 and time going from 0 to 0.05, two steps run and 0.01 carries over to
  // later frames. The tolerance keeps rounding error from delaying a step that is just due. The
  // step must be positive for the loop to end.
  while (t.fixedTime + step <= t.time + 1e-9) {
    t.fixedTime += step;
    t.inFixedStep = true;
    for (FramePhase phase : kFixedStepPhases) RunPhase(phase);
    t.inFixedStep = false;
  }
  for (FramePhase phase : kFramePhases) RunPhase(phase);
  inFrame_ = false;
}

void Engine::RunPhase(FramePhase phase) {
  switch (phase) {
    case FramePhase::FixedUpdate:
      ForEachLive(kFixedUpdateCallback, [](Behaviour& b) { b.FixedUpdate(); });
      break;
    case FramePhase::Update:
      // Catches behaviours enabled during the fixed steps, which would otherwise miss this frame's
      // Update.
      RunPendingStarts();
      ForEachLive(kUpdateCallback, [](Behaviour& b) { b.Update(); });
      break;
    case FramePhase::Routines:
      routines_.Tick();
      break;
    case FramePhase::LateUpdate:
      ForEachLive(kLateUpdateCallback, [](Behaviour& b) { b.LateUpdate(); });
      break;
    case FramePhase::Destroys:
      ProcessDestroys();
      scenes_->ProcessActivations();
      // Again, so that what was queued while scenes were activated goes in this same frame.
      ProcessDestroys();
      break;
    default:
      break;
  }
  for (Subsystem* subsystem : phaseSubsystems_[static_cast<size_t>(phase)]) subsystem->Run(phase);
}

void Engine::StepFrame(double dt) {
  // With any other clock dt has no effect and the frame takes whatever time has passed.
  if (ManualClock* m = manualClock()) m->Advance(dt);
  Frame();
}

void Engine::StepFrames(int count, double dt) {
  for (int i = 0; i < count; ++i) StepFrame(dt);
}

void Engine::StepSeconds(double seconds, double dt) {
  // Rounds to the nearest count: 0.3 / 0.1 comes out just under 3 in floating point and would
  // otherwise lose a frame.
  int frames = static_cast<int>(seconds / dt + 0.5);
  StepFrames(frames, dt);
}

void Engine::QueueDestroy(Object* object) { destroyQueue_.emplace_back(object); }

void Engine::ProcessDestroys() {
  // OnDestroy may destroy more; keep going until the queue stays empty.
  while (!destroyQueue_.empty()) {
    std::vector<Ref<Object>> alive;
    // Callbacks that queue more destroys add to the emptied queue, not to the list being walked.
    // An object queued twice reads as null the second time.
    alive.swap(destroyQueue_);
    for (auto& ref : alive) {
      Object* o = ref.get();
      if (!o) continue;  // went with a parent already
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyImmediate(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        GameObject& owner = c->gameObject();
        if (c == &owner.transform()) continue;  // a transform goes only with its object
        if (c->enableCalled_) {
          c->enableCalled_ = false;
          c->InternalDisable();
        }
        if (auto* b = ComponentCast<Behaviour>(c)) routines_.StopAll(b);
        if (c->awoken_) c->InternalDestroy();
        auto& list = owner.components_;
        auto it = std::find_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; });
        if (it != list.end()) {
          list.erase(it);
          GameObject::NoteComponentsChanged();
        }
      }
    }
  }
}

void Engine::DestroyImmediate(GameObject* go) {
  // The callbacks below may destroy this object themselves; the reference then reads null and the
  // rest is skipped.
  Ref<GameObject> keep(go);
  go->destroyPending_ = true;
  // Disable callbacks first (the whole tree), then OnDestroy, then free.
  if (go->activeInHierarchy_) {
    go->activeSelf_ = false;
    go->RefreshActive(false);
  }
  if (!keep) return;
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    for (Transform* c : g->transform().children()) stack.push_back(&c->gameObject());
  }
  // Parents come before their children here, so OnDestroy runs from the top down, whereas
  // DeleteTree frees from the bottom up.
  for (GameObject* g : tree) {
    for (auto& c : g->components_) {
      if (auto* b = ComponentCast<Behaviour>(c.get())) routines_.StopAll(b);
      if (c->awoken_) {
        // Cleared before the call, so a destroy that reaches this component again from its own
        // OnDestroy does not repeat it.
        c->awoken_ = false;
        c->InternalDestroy();
      }
    }
  }
  if (!keep) return;
  go->transform().Detach();
  DeleteTree(go);
}

void Engine::DeleteTree(GameObject* go) {
  // A copy, since deleting a child may change the parent's own list.
  std::vector<Transform*> children = go->transform().children();
  for (Transform* c : children) DeleteTree(&c->gameObject());
  int index = go->storeIndex_;
  if (index < 0) return;
  auto last = static_cast<int>(objects_.size()) - 1;
  // The last object takes the freed place: deleting index 1 of five moves the object at 4 to 1 and
  // updates its storeIndex_.
  if (index != last) {
    std::swap(objects_[static_cast<size_t>(index)], objects_[static_cast<size_t>(last)]);
    objects_[static_cast<size_t>(index)]->storeIndex_ = index;
  }
  // Taken out of the store before it is freed, so that its destructor runs with objects_ already
  // consistent.
  std::unique_ptr<GameObject> dying = std::move(objects_.back());
  objects_.pop_back();
  dying->storeIndex_ = -1;
  dying.reset();
}

}  // namespace engine
