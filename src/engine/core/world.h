#pragma once
// The runtime that owns every scene object and runs the frame loop.
//
// Frame order (Step): start pass -> pointer events -> trigger contacts -> Update ->
// routines and delayed calls -> LateUpdate -> animation controllers -> tweens -> draw ->
// end-of-frame work (destruction, scene change).
//
// There is one current World (World::Current()); tests make a fresh one per case.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace tisa::engine {

class Physics2D;
class Tweens;
class EventSystem;
class Input;
class SceneRegistry;
class Animator;
class Scheduler;

// Builds an object tree under `parent` and returns its root; each call makes a fresh copy.
using Template = std::function<GameObject*(Transform* parent)>;

// Scaled frame time and frame count; the engine sets them, tests can fix them.
struct TimeState {
  float deltaTime = 1.0f / 60.0f;          // scaled
  float unscaledDeltaTime = 1.0f / 60.0f;
  float timeScale = 1.0f;
  double time = 0;                          // scaled seconds since start
  double unscaledTime = 0;
  int64_t frameCount = 0;
};

// Handle on a background scene load.
struct SceneLoad {
  std::string sceneName;
  bool allowSceneActivation = true;
  bool isDone = false;
  float progress = 0;
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static bool HasCurrent();

  // --- objects ---
  // Creates an active object (with an interface rectangle when `ui`) under `parent`.
  GameObject* CreateObject(std::string name, Transform* parent = nullptr, bool ui = false);
  // Builds a copy of a template; lifecycle calls wait until the whole tree is built.
  GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
  // Copies a live object and its children: name "Name(Clone)", tag, layer, active flags,
  // transforms and every component that opts in through Component::Clone(). Under `parent`
  // (null: a root) at the original's local place, or at `worldPosition`.
  GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr);
  GameObject* Instantiate(const GameObject* original, Vector3 worldPosition, Transform* parent);
  // Destroys at the end of this frame, or after `delaySeconds` of game time.
  void Destroy(GameObject* object, float delaySeconds = 0);
  void Destroy(Component* component);
  // Destroys now: OnDisable/OnDestroy run and the object is gone when this returns. For the
  // few places that must not wait for the end of the frame; the caller must not touch the
  // object (or, from its own routine, itself) afterwards.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  // The object (a root) survives scene changes.
  void DontDestroyOnLoad(GameObject* object);
  // While suspended, Awake and OnEnable wait; they run for the whole batch on resume.
  void SuspendLifecycle();
  void ResumeLifecycle();

  bool IsAlive(uint64_t id) const { return alive_.count(id) != 0; }
  // Changes whenever the tree changes shape: an object or component made or destroyed, an
  // object re-parented, reordered or switched on or off, a component enabled or disabled.
  // What depends only on the tree's shape (the draw order the pointer hits, the main camera,
  // the groups above a button) is kept until it changes.
  uint64_t treeVersion() const { return treeVersion_; }
  void MarkTreeChanged() { ++treeVersion_; }

  // --- finding (inactive objects are not found) ---
  // These walk every object: call them when a component starts (Awake, Start), not every
  // frame; keep what they find in a Ref.
  GameObject* Find(std::string_view name) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (GameObject* o : objects_)
      if (o && !o->destroyed() && o->activeInHierarchy() && !o->doomed())
        if (T* t = o->GetComponent<T>(); t && t->enabled()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (GameObject* o : objects_)
      if (o && !o->destroyed() && o->activeInHierarchy() && !o->doomed())
        for (T* t : o->GetComponents<T>()) out.push_back(t);
    return out;
  }
  std::vector<GameObject*> RootObjects() const;

  // --- scenes ---
  void SetSceneRegistry(SceneRegistry* registry) { registry_ = registry; }
  SceneRegistry* sceneRegistry() const { return registry_; }
  // Takes effect at the end of the frame.
  void LoadScene(std::string_view name);
  // Prepares the scene in the background while this one goes on (see SetScenePreparer) and
  // switches at the end of the first frame in which it is prepared and allowSceneActivation
  // is true. `progress` runs to 0.9 as the preparation goes, then 1 at the switch.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  // How a background load prepares the next scene: it is handed the scene's name, starts the
  // work (for example making the scene's pictures on worker threads) and returns a function
  // that tells how far it has come, 0 to 1. Without one a background load is ready at once.
  using ScenePreparer = std::function<std::function<float()>(const std::string& sceneName)>;
  void SetScenePreparer(ScenePreparer preparer) { preparer_ = std::move(preparer); }
  const std::string& activeSceneName() const { return activeScene_; }
  // Counts the scenes opened so far (a scene opened again counts again).
  uint64_t scenesOpened() const { return scenesOpened_; }
  // Runs a scene change now (used at launch and by tests between frames).
  void SwitchSceneNow(std::string_view name);

  // --- the frame ---
  void Step(float deltaTime);
  void SetDrawHook(std::function<void()> draw) { draw_ = std::move(draw); }
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }
  int64_t frameCount() const { return time_.frameCount; }

  // --- services ---
  Physics2D& physics() { return *physics_; }
  Tweens& tweens() { return *tweens_; }
  EventSystem& eventSystem() { return *eventSystem_; }
  Input& input() { return *input_; }
  std::mt19937& random() { return random_; }
  void SeedRandom(uint32_t seed) { random_.seed(seed); }

  // --- routines and delayed calls (components use their own wrappers) ---
  RoutineHandle StartRoutine(Component* owner, Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopRoutinesOf(const Component* owner);
  bool IsRoutineRunning(RoutineHandle handle) const;
  void ScheduleInvoke(Component* owner, std::string name, float delaySeconds, std::string arg = {});
  void CancelInvokes(const Component* owner, std::string_view name = {});
  bool IsInvoking(const Component* owner, std::string_view name) const;

  void RegisterAnimator(Animator* animator);
  void UnregisterAnimator(Animator* animator);

  // Internal: called by GameObject/Component.
  // Ids are unique across every world of the run, so a checked reference can never mistake
  // an object of a later world for the one it was made for.
  static uint64_t NextId();
  // Is `world` a world that exists now? (A reference may outlive its world in tests.)
  static bool IsLive(const World* world);
  void OnComponentAdded(Component* component);
  void RefreshActivation(GameObject* root);
  void OnEnabledChanged(Component* component);

 private:
  struct DelayedDestroy {
    uint64_t objectId;
    GameObject* object;
    double due;
  };

  void RunStartPass();
  void RunUpdate(bool late);
  void RunAnimators();
  void EndOfFrame();
  void DestroyNow(GameObject* object);
  GameObject* CopyTree(const GameObject* original, Transform* parent, std::string name);
  void DestroyComponentNow(Component* component);
  void ActivateTree(GameObject* object, bool parentActive);
  void SetOn(Component* component, bool on);
  void CompactLists();
  void ChangeScene(const std::string& name);

  static World* current_;
  World* previous_ = nullptr;
  std::vector<GameObject*> objects_;  // creation order; owned; null once deleted
  std::vector<Component*> components_;  // creation order; null once deleted
  std::unordered_set<uint64_t> alive_;
  // Queues hold ids beside the pointers: an entry may be destroyed at once meanwhile.
  std::vector<std::pair<uint64_t, GameObject*>> destroyQueue_;
  std::vector<std::pair<uint64_t, Component*>> componentDestroyQueue_;
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::pair<uint64_t, Component*>> startQueue_;
  std::vector<Animator*> animators_;
  int suspended_ = 0;
  // Objects whose activation waits for the lifecycle to resume, with their ids (an object may
  // be destroyed while it waits).
  std::vector<std::pair<uint64_t, GameObject*>> pendingActivation_;
  void QueueActivation(GameObject* object);
  bool listsDirty_ = false;
  uint64_t treeVersion_ = 1;
  uint64_t scenesOpened_ = 0;

  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> pendingAsync_;
  ScenePreparer preparer_;
  std::function<float()> asyncProgress_;  // of the pending background load, once started
  double asyncStarted_ = 0;               // unscaled time its preparation began
  void AdvanceBackgroundLoad();
  SceneRegistry* registry_ = nullptr;

  TimeState time_;
  std::mt19937 random_{12345};
  std::function<void()> draw_;
  std::unique_ptr<Physics2D> physics_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<EventSystem> eventSystem_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Scheduler> scheduler_;
};

// Checked reference to an object or component: reads as null once it is destroyed (or once
// the world it lives in is gone). It asks the referenced object's own world, so references
// work the same in a scratch world, in tests and in the running game.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p) : ptr_(p), id_(p ? p->id() : 0), world_(p ? WorldOf(p) : nullptr) {}  // NOLINT: implicit like a pointer
  T* get() const { return ptr_ && World::IsLive(world_) && world_->IsAlive(id_) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  // Reads as a plain pointer where one is taken (null once the target is gone); keep the
  // Ref, not the pointer, in any field that lives longer than the call.
  operator T*() const { return get(); }  // NOLINT: implicit like a pointer
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  void Reset() { *this = Ref(); }

 private:
  static World* WorldOf(T* p) {
    if constexpr (std::is_base_of_v<GameObject, T>) {
      return &p->world();
    } else {
      // A component not yet attached belongs to the world it is being built in.
      if (p->gameObject()) return &p->gameObject()->world();
      return World::HasCurrent() ? &World::Current() : nullptr;
    }
  }
  T* ptr_ = nullptr;
  uint64_t id_ = 0;
  World* world_ = nullptr;
};

// Random numbers from the engine's generator (seeded; tests fix the seed).
namespace Random {
// Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
// Float in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
float value();
}  // namespace Random

// Frame time of the current world.
namespace Time {
float deltaTime();
float unscaledDeltaTime();
float timeScale();
void SetTimeScale(float scale);
double time();
int64_t frameCount();
}  // namespace Time

}  // namespace tisa::engine
