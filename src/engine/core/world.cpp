#include "engine/core/world.h"

#include <algorithm>
#include <atomic>

#include "engine/core/animator.h"
#include "engine/ui/event_system.h"
#include "engine/platform/input.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/rect_transform.h"
#include "engine/scene/scene_registry.h"
#include "engine/core/scheduler.h"
#include "engine/core/tween.h"

namespace tisa::engine {

World* World::current_ = nullptr;

namespace {
std::atomic<uint64_t> gNextId{1};
std::unordered_set<const World*>& LiveWorlds() {
  static std::unordered_set<const World*> worlds;
  return worlds;
}
}  // namespace

uint64_t World::NextId() { return gNextId.fetch_add(1, std::memory_order_relaxed); }
bool World::IsLive(const World* world) { return world && LiveWorlds().count(world) != 0; }

World::World()
    : physics_(std::make_unique<Physics2D>(*this)),
      tweens_(std::make_unique<Tweens>(*this)),
      eventSystem_(std::make_unique<EventSystem>(*this)),
      input_(std::make_unique<Input>()),
      scheduler_(std::make_unique<Scheduler>(*this)) {
  previous_ = current_;
  current_ = this;
  LiveWorlds().insert(this);
}

World::~World() {
  // Destroy every object (OnDisable/OnDestroy run) before the services go.
  for (GameObject* o : RootObjects()) DestroyNow(o);
  CompactLists();
  scheduler_.reset();
  if (current_ == this) current_ = previous_;
  LiveWorlds().erase(this);
}

World& World::Current() { return *current_; }
bool World::HasCurrent() { return current_ != nullptr; }

// ---------------------------------------------------------------- objects

GameObject* World::CreateObject(std::string name, Transform* parent, bool ui) {
  MarkTreeChanged();
  auto* object = new GameObject(*this, NextId(), std::move(name));
  objects_.push_back(object);
  alive_.insert(object->id());
  // The transform is attached before the object is in the tree, so no lifecycle runs yet.
  ++suspended_;
  if (ui)
    object->AddComponent<RectTransform>();
  else
    object->AddComponent<Transform>();
  if (parent) object->transform()->SetParent(parent, false);
  if (ui) object->rectTransform()->SetAnchoredPosition({});
  --suspended_;
  if (suspended_ == 0) {
    // Nothing else waits on this suspension: activate the new object now, not later.
    std::erase_if(pendingActivation_, [&](auto& p) { return p.second == object; });
  }
  RefreshActivation(object);
  return object;
}

GameObject* World::Instantiate(const Template& tmpl, Transform* parent) {
  if (!tmpl) return nullptr;
  SuspendLifecycle();
  GameObject* root = tmpl(parent);
  ResumeLifecycle();
  return root;
}

GameObject* World::Instantiate(const GameObject* original, Transform* parent) {
  if (!original || !IsAlive(original->id())) return nullptr;
  SuspendLifecycle();
  GameObject* copy = CopyTree(original, parent, original->name() + "(Clone)");
  ResumeLifecycle();
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, Vector3 worldPosition, Transform* parent) {
  if (!original || !IsAlive(original->id())) return nullptr;
  SuspendLifecycle();
  GameObject* copy = CopyTree(original, parent, original->name() + "(Clone)");
  copy->transform()->SetPosition(worldPosition);
  ResumeLifecycle();
  return copy;
}

GameObject* World::CopyTree(const GameObject* original, Transform* parent, std::string name) {
  const RectTransform* rect = original->rectTransform();
  GameObject* copy = CreateObject(std::move(name), parent, rect != nullptr);
  copy->SetTag(original->tag());
  copy->SetLayer(original->layer());
  const Transform* from = original->transform();
  Transform* to = copy->transform();
  if (rect) {
    RectTransform* r = copy->rectTransform();
    r->SetAnchors(rect->anchorMin(), rect->anchorMax());
    r->SetPivot(rect->pivot());
    r->SetSizeDelta(rect->sizeDelta());
  }
  to->SetLocalPosition(from->localPosition());
  to->SetLocalEulerAngles(from->localEulerAngles());
  to->SetLocalScale(from->localScale());
  for (const auto& component : original->components()) {
    if (component.get() == from || component->destroyed()) continue;
    if (auto clone = component->Clone()) copy->Attach(std::move(clone));
  }
  if (!original->activeSelf()) copy->SetActive(false);
  for (Transform* child : from->children())
    if (!child->gameObject()->destroyed()) CopyTree(child->gameObject(), to, child->gameObject()->name());
  return copy;
}

void World::SuspendLifecycle() { ++suspended_; }

void World::ResumeLifecycle() {
  if (suspended_ > 0) --suspended_;
  if (suspended_ > 0) return;
  auto pending = std::move(pendingActivation_);
  pendingActivation_.clear();
  for (auto& [id, o] : pending)
    if (IsAlive(id)) RefreshActivation(o);
}

void World::Destroy(GameObject* object, float delaySeconds) {
  if (!object || object->destroyQueued_) return;
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({object->id(), object, time_.time + delaySeconds});
    return;
  }
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object->id(), object);
}

void World::DestroyImmediate(GameObject* object) {
  if (!object || !IsAlive(object->id())) return;
  DestroyNow(object);
}

void World::DestroyImmediate(Component* component) {
  if (!component || component->destroyed_ || !IsAlive(component->id())) return;
  if (component == component->gameObject()->transform()) {
    DestroyNow(component->gameObject());
    return;
  }
  DestroyComponentNow(component);
}

void World::Destroy(Component* component) {
  if (!component || component->destroyed_) return;
  if (component == component->gameObject()->transform()) {
    Destroy(component->gameObject());
    return;
  }
  if (component->destroyQueued_) return;
  component->destroyQueued_ = true;
  componentDestroyQueue_.emplace_back(component->id(), component);
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  object->transform()->SetParent(nullptr);
  object->dontDestroyOnLoad_ = true;
}

std::vector<GameObject*> World::RootObjects() const {
  std::vector<GameObject*> roots;
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && !o->transform()->parent()) roots.push_back(o);
  return roots;
}

GameObject* World::Find(std::string_view name) const {
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && o->name() == name && o->activeInHierarchy() && !o->doomed()) return o;
  return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && o->tag() == tag && o->activeInHierarchy() && !o->doomed()) return o;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects_)
    if (o && !o->destroyed_ && o->tag() == tag && o->activeInHierarchy() && !o->doomed()) out.push_back(o);
  return out;
}

// ---------------------------------------------------------------- lifecycle

void World::OnComponentAdded(Component* component) {
  MarkTreeChanged();
  components_.push_back(component);
  alive_.insert(component->id());
  GameObject* o = component->gameObject();
  if (suspended_ > 0) {
    QueueActivation(o);
    return;
  }
  if (!o->activeInHierarchy()) return;
  component->awoken_ = true;
  component->Awake();
  SetOn(component, component->enabled_ && !component->destroyed_ && o->activeInHierarchy());
}

void World::QueueActivation(GameObject* object) {
  if (pendingActivation_.empty() || pendingActivation_.back().second != object)
    pendingActivation_.emplace_back(object->id(), object);
}

void World::RefreshActivation(GameObject* root) {
  MarkTreeChanged();
  if (suspended_ > 0) {
    QueueActivation(root);
    return;
  }
  Transform* parent = root->transform()->parent();
  ActivateTree(root, parent ? parent->gameObject()->activeInHierarchy() : true);
}

// Brings every component of the subtree in line with its object's activity: Awake on the
// first activation, OnEnable/OnDisable on changes. Routines stop when an object goes inactive.
void World::ActivateTree(GameObject* object, bool parentActive) {
  bool active = parentActive && object->active_ && !object->destroyed_;
  // Index loop: Awake may add components.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (c->destroyed_) continue;
    if (active && !c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    SetOn(c, active && c->enabled_ && !c->destroyed_ && object->activeInHierarchy());
    if (!active) StopRoutinesOf(c);
  }
  auto children = object->transform()->children();  // snapshot: handlers may re-parent
  for (Transform* child : children) ActivateTree(child->gameObject(), active);
}

void World::OnEnabledChanged(Component* c) {
  MarkTreeChanged();
  if (suspended_ > 0) {
    QueueActivation(c->gameObject());
    return;
  }
  bool shouldBeOn = c->enabled_ && c->gameObject()->activeInHierarchy() && !c->destroyed_;
  if (shouldBeOn && !c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  SetOn(c, shouldBeOn && !c->destroyed_);
}

// OnEnable (and a place in the next start pass) when a component comes on, OnDisable when
// it goes off.
void World::SetOn(Component* c, bool on) {
  if (on && !c->on_) {
    c->on_ = true;
    c->OnEnable();
    if (!c->started_ && !c->startQueued_) {
      c->startQueued_ = true;
      startQueue_.emplace_back(c->id(), c);
    }
  } else if (!on && c->on_) {
    c->on_ = false;
    c->OnDisable();
  }
}

void World::RunStartPass() {
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto [id, c] : queue) {
    // The id is checked first: a component destroyed at once meanwhile has been freed.
    if (!IsAlive(id) || c->destroyed_) continue;
    c->startQueued_ = false;
    if (c->started_) continue;
    if (!c->on_) continue;  // queued again when it is next enabled
    if (c->doomed()) continue;  // destroyed at the end of this frame: it never starts
    c->started_ = true;
    c->Start();
  }
}

void World::RunUpdate(bool late) {
  size_t count = components_.size();  // components added now wait for their start
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (!c || c->destroyed_ || !c->on_ || !c->started_ || c->doomed()) continue;
    if (late)
      c->LateUpdate();
    else
      c->Update();
  }
}

// ---------------------------------------------------------------- routines and delayed calls

RoutineHandle World::StartRoutine(Component* owner, Routine routine) { return scheduler_->StartRoutine(owner, std::move(routine)); }
void World::StopRoutine(RoutineHandle handle) { scheduler_->StopRoutine(handle); }
void World::StopRoutinesOf(const Component* owner) { scheduler_->StopRoutinesOf(owner); }
bool World::IsRoutineRunning(RoutineHandle handle) const { return scheduler_->IsRoutineRunning(handle); }
void World::ScheduleInvoke(Component* owner, std::string name, float delaySeconds, std::string arg) {
  scheduler_->ScheduleInvoke(owner, std::move(name), delaySeconds, std::move(arg));
}
void World::CancelInvokes(const Component* owner, std::string_view name) { scheduler_->CancelInvokes(owner, name); }
bool World::IsInvoking(const Component* owner, std::string_view name) const { return scheduler_->IsInvoking(owner, name); }

void World::RegisterAnimator(Animator* animator) {
  if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void World::UnregisterAnimator(Animator* animator) {
  std::replace(animators_.begin(), animators_.end(), animator, static_cast<Animator*>(nullptr));
  listsDirty_ = true;
}

void World::RunAnimators() {
  size_t count = animators_.size();
  for (size_t i = 0; i < count; ++i)
    if (animators_[i]) animators_[i]->Tick(time_.deltaTime);
}

// ---------------------------------------------------------------- the frame

void World::Step(float deltaTime) {
  time_.unscaledDeltaTime = deltaTime;
  time_.deltaTime = deltaTime * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += deltaTime;
  ++time_.frameCount;

  RunStartPass();
  eventSystem_->Process();
  physics_->UpdateContacts();
  RunUpdate(false);
  scheduler_->RunRoutines();
  scheduler_->RunInvokes();
  RunUpdate(true);
  RunAnimators();
  tweens_->Update(time_.deltaTime);
  if (draw_) draw_();
  EndOfFrame();
  input_->EndFrame();
}

void World::EndOfFrame() {
  for (auto& d : delayedDestroys_)
    if (time_.time + 1e-6 >= d.due && IsAlive(d.objectId)) Destroy(d.object);
  std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) { return time_.time + 1e-6 >= d.due || !IsAlive(d.objectId); });

  auto components = std::move(componentDestroyQueue_);
  componentDestroyQueue_.clear();
  for (auto [id, c] : components)
    if (IsAlive(id)) DestroyComponentNow(c);
  // Destroying may queue more (OnDestroy handlers); drain until empty.
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto [id, o] : queue)
      if (IsAlive(id)) DestroyNow(o);
  }
  AdvanceBackgroundLoad();
  if (!pendingScene_.empty()) {
    std::string name = std::move(pendingScene_);
    pendingScene_.clear();
    ChangeScene(name);
  }
  CompactLists();
}

void World::DestroyComponentNow(Component* c) {
  MarkTreeChanged();
  if (c->on_) {
    c->on_ = false;
    c->OnDisable();
  }
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  StopRoutinesOf(c);
  CancelInvokes(c);
  alive_.erase(c->id());
  GameObject* o = c->gameObject();
  std::replace(components_.begin(), components_.end(), c, static_cast<Component*>(nullptr));
  auto& list = o->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
  if (it != list.end()) list.erase(it);
  listsDirty_ = true;
}

void World::DestroyNow(GameObject* object) {
  MarkTreeChanged();
  if (!IsAlive(object->id())) return;
  // Children first, so a parent's OnDestroy sees its children already gone.
  auto children = object->transform()->children();
  for (Transform* child : children) DestroyNow(child->gameObject());
  for (auto& c : object->components_) {
    if (c->on_) {
      c->on_ = false;
      c->OnDisable();
    }
  }
  for (auto& c : object->components_) {
    if (c->awoken_ && !c->destroyed_) c->OnDestroy();
    c->destroyed_ = true;
    StopRoutinesOf(c.get());
    CancelInvokes(c.get());
    alive_.erase(c->id());
    std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
  }
  tweens_->KillTarget(object);
  physics_->Forget(object);
  eventSystem_->Forget(object);
  object->destroyed_ = true;
  object->transform()->SetParent(nullptr, false);
  alive_.erase(object->id());
  std::replace(objects_.begin(), objects_.end(), object, static_cast<GameObject*>(nullptr));
  delete object;
  listsDirty_ = true;
}

void World::CompactLists() {
  if (!listsDirty_) return;
  std::erase(objects_, nullptr);
  std::erase(components_, nullptr);
  std::erase(animators_, nullptr);
  listsDirty_ = false;
}

// ---------------------------------------------------------------- scenes

void World::LoadScene(std::string_view name) {
  // An unknown name is refused here, where the caller can still be found in the log, rather
  // than leaving the player on an empty screen after the switch.
  if (registry_ && !registry_->Has(name)) {
    LogError("refused to load scene '" + std::string(name) + "': no scene of that name");
    return;
  }
  pendingScene_ = std::string(name);
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(std::string_view name) {
  auto load = std::make_shared<SceneLoad>();
  load->sceneName = std::string(name);
  asyncProgress_ = nullptr;  // a new background load replaces one still preparing
  if (registry_ && !registry_->Has(name)) {
    LogError("refused to load scene '" + std::string(name) + "' in the background: no scene of that name");
    load->isDone = true;
    return load;
  }
  pendingAsync_ = load;
  return load;
}

void World::SwitchSceneNow(std::string_view name) { ChangeScene(std::string(name)); }

void World::AdvanceBackgroundLoad() {
  if (!pendingAsync_) return;
  if (!asyncProgress_ && preparer_) {
    asyncProgress_ = preparer_(pendingAsync_->sceneName);
    asyncStarted_ = time_.unscaledTime;
  }
  float prepared = asyncProgress_ ? std::clamp(asyncProgress_(), 0.0f, 1.0f) : 1.0f;
  // A preparation that never finishes (a picture that cannot be made) must not keep the
  // player on the loading screen: after 5 s the switch makes what is missing itself.
  constexpr double kGiveUpSeconds = 5;
  if (prepared < 1 && time_.unscaledTime - asyncStarted_ > kGiveUpSeconds) prepared = 1;
  pendingAsync_->progress = 0.9f * prepared;
  if (prepared < 1 || !pendingAsync_->allowSceneActivation) return;
  auto load = pendingAsync_;
  pendingAsync_.reset();
  asyncProgress_ = nullptr;
  ChangeScene(load->sceneName);
  load->progress = 1;
  load->isDone = true;
}

void World::ChangeScene(const std::string& requested) {
  std::string name = registry_ ? registry_->CanonicalName(requested) : requested;
  if (registry_ && !registry_->Has(name)) {
    LogError("no scene named '" + requested + "'");
    return;
  }
  for (GameObject* o : RootObjects())
    if (!o->dontDestroyOnLoad_) DestroyNow(o);
  CompactLists();
  std::erase_if(startQueue_, [&](const auto& entry) { return !IsAlive(entry.first); });
  activeScene_ = name;
  ++scenesOpened_;
  Log("scene: " + name);
  if (!registry_) return;
  SuspendLifecycle();
  registry_->Build(name, *this);
  ResumeLifecycle();
}

// ---------------------------------------------------------------- Random, Time

namespace Random {
int Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(World::Current().random());
}
float Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(World::Current().random());
}
float value() { return Range(0.0f, 1.0f); }
}  // namespace Random

namespace Time {
float deltaTime() { return World::Current().time().deltaTime; }
float unscaledDeltaTime() { return World::Current().time().unscaledDeltaTime; }
float timeScale() { return World::Current().time().timeScale; }
void SetTimeScale(float scale) { World::Current().time().timeScale = std::max(0.0f, scale); }
double time() { return World::Current().time().time; }
int64_t frameCount() { return World::Current().time().frameCount; }
}  // namespace Time

}  // namespace tisa::engine
