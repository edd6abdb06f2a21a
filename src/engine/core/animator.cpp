#include "engine/core/animator.h"

#include <pugixml.hpp>

#include <cmath>
#include <map>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {
// The frame a state has reached after `seconds` (0 first); time never runs backwards.
long long FrameNumber(float seconds, float fps) {
  return std::max(0LL, (long long)(std::floor(double(seconds) * double(fps))));
}

std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

bool UsesTransform(const AnimationFrame& f) {
  return f.offset.x != 0 || f.offset.y != 0 || f.rotation != 0 || f.scale.x != 1 || f.scale.y != 1;
}

AnimationFrame ParseFrame(const pugi::xml_node& node) {
  AnimationFrame f;
  if (auto image = node.attribute("image")) f.sprite = Sprite::Load(image.as_string());
  f.offset = {node.attribute("x").as_float(0), node.attribute("y").as_float(0)};
  f.rotation = node.attribute("rotation").as_float(0);
  float s = node.attribute("scale").as_float(1);
  f.scale = {node.attribute("scaleX").as_float(s), node.attribute("scaleY").as_float(s)};
  f.alpha = node.attribute("alpha").as_float(1);
  return f;
}

}  // namespace

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return int(i);
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::Parse(std::string_view xml, std::string_view path,
                                                             std::string* error) {
  pugi::xml_document doc;
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return std::shared_ptr<AnimatorController>();
  };
  if (!doc.load_buffer(xml.data(), xml.size())) return fail("not XML");
  pugi::xml_node root = doc.child("AnimatorController");
  if (!root) return fail("no AnimatorController element");
  auto c = std::make_shared<AnimatorController>();
  c->path = std::string(path);
  for (auto p : root.children("Parameter")) {
    std::string name = p.attribute("name").as_string();
    if (name.empty()) return fail("parameter without a name");
    if (std::string_view(p.attribute("type").as_string()) == "trigger")
      c->triggers.push_back(name);
    else
      c->boolDefaults[name] = p.attribute("default").as_bool(false);
  }
  for (auto s : root.children("State")) {
    AnimationState st;
    st.name = s.attribute("name").as_string();
    if (st.name.empty()) return fail("state without a name");
    st.fps = s.attribute("fps").as_float(10);
    if (!(st.fps > 0)) st.fps = 10;
    // Faster than any screen shows is a damaged file; it would also count frames past int.
    if (st.fps > AnimationState::kMaxFps) {
      LogWarning("animation state " + st.name + ": " + std::to_string(st.fps) + " frames a second, played at " +
                 std::to_string(int(AnimationState::kMaxFps)));
      st.fps = AnimationState::kMaxFps;
    }
    st.loop = s.attribute("loop").as_bool(true);
    for (auto f : s.children("Frame")) st.frames.push_back(ParseFrame(f));
    for (auto e : s.children("Event")) {
      std::string frame = e.attribute("frame").as_string("end");
      AnimationEvent ev{frame == "end" ? -1 : std::atoi(frame.c_str()), e.attribute("call").as_string(),
                        e.attribute("arg").as_string()};
      if (ev.method.empty()) return fail("event without a method in state " + st.name);
      st.events.push_back(ev);
    }
    if (s.attribute("default").as_bool(false)) c->defaultState = int(c->states.size());
    c->states.push_back(std::move(st));
  }
  if (c->states.empty()) return fail("no states");
  for (auto t : root.children("Transition")) {
    AnimationTransition tr;
    tr.from = t.attribute("from").as_string("Any");
    tr.to = t.attribute("to").as_string();
    if (c->FindState(tr.to) < 0) return fail("transition to unknown state '" + tr.to + "'");
    if (tr.from != "Any" && c->FindState(tr.from) < 0) return fail("transition from unknown state '" + tr.from + "'");
    if (auto b = t.attribute("bool")) tr.bools.emplace_back(b.as_string(), t.attribute("value").as_bool(true));
    // Further conditions as children: <Condition bool="Move" value="false"/>; all must hold.
    for (auto c : t.children("Condition"))
      if (auto b = c.attribute("bool")) tr.bools.emplace_back(b.as_string(), c.attribute("value").as_bool(true));
    tr.trigger = t.attribute("trigger").as_string();
    tr.exitTime = t.attribute("exit").as_bool(false);
    c->transitions.push_back(std::move(tr));
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view path) {
  auto& cache = Cache();
  if (auto it = cache.find(path); it != cache.end()) return it->second;
  auto text = LoadTextResource(path);
  if (!text) {
    LogWarning("animation controller not found: " + std::string(path));
    return nullptr;
  }
  std::string error;
  auto c = Parse(*text, path, &error);
  if (!c) {
    LogWarning("animation controller " + std::string(path) + " unreadable: " + error);
    return nullptr;
  }
  cache[std::string(path)] = c;
  return c;
}

// ------------------------------------------------------------------ Animator

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  bools_.clear();
  triggers_.clear();
  state_ = -1;
  if (!controller_) return;
  for (auto& [name, value] : controller_->boolDefaults) bools_[name] = value;
  Enter(controller_->defaultState);
}

void Animator::SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::SetTrigger(std::string_view name) { triggers_[std::string(name)] = true; }
void Animator::ResetTrigger(std::string_view name) { triggers_.erase(std::string(name)); }

std::string Animator::currentStateName() const {
  if (!controller_ || state_ < 0) return {};
  return controller_->states[size_t(state_)].name;
}

float Animator::normalizedTime() const {
  if (!controller_ || state_ < 0) return 0;
  auto& st = controller_->states[size_t(state_)];
  float length = float(std::max<size_t>(1, st.frames.size())) / st.fps;
  return time_ / length;
}

void Animator::OnEnable() { gameObject()->world().RegisterAnimator(this); }
void Animator::OnDisable() { gameObject()->world().UnregisterAnimator(this); }
void Animator::OnDestroy() { gameObject()->world().UnregisterAnimator(this); }

void Animator::Enter(int state) {
  state_ = state;
  time_ = 0;
  lastFrame_ = -1;
  endFired_ = false;
  ApplyFrame();
}

void Animator::ApplyFrame() {
  if (!controller_ || state_ < 0) return;
  const AnimationState& st = controller_->states[size_t(state_)];
  if (st.frames.empty()) return;
  int count = int(st.frames.size());
  const long long frames = FrameNumber(time_, st.fps);
  const int index = int(st.loop ? frames % count : std::min<long long>(frames, count - 1));
  const AnimationFrame& frameRef = st.frames[size_t(index)];
  const AnimationFrame& f = frameRef;
  if (f.sprite) {
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->sprite = f.sprite;
    if (auto* img = gameObject()->GetComponent<Image>()) img->sprite = f.sprite;
  }
  bool moves = false;
  for (auto& fr : st.frames) moves = moves || UsesTransform(fr);
  if (moves || UsesTransform(applied_)) {
    const AnimationFrame& f = moves ? frameRef : AnimationFrame::Rest();
    // Offsets are applied as changes from the last frame's, so code that moves the object
    // while it animates (a walk) keeps its own motion.
    Transform* t = transform();
    Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x + f.offset.x - applied_.offset.x, p.y + f.offset.y - applied_.offset.y, p.z});
    Vector3 e = t->localEulerAngles();
    t->SetLocalEulerAngles({e.x, e.y, e.z + f.rotation - applied_.rotation});
    Vector3 sc = t->localScale();
    auto ratio = [](float now, float was) { return was == 0 ? now : now / was; };
    t->SetLocalScale({sc.x * ratio(f.scale.x, applied_.scale.x), sc.y * ratio(f.scale.y, applied_.scale.y), sc.z});
    applied_ = f;
  }
  bool fades = false;
  for (auto& fr : st.frames) fades = fades || fr.alpha != 1;
  if (fades) {
    if (auto* sr = gameObject()->GetComponent<SpriteRenderer>()) sr->color.a = f.alpha;
    if (auto* img = gameObject()->GetComponent<Image>()) img->color.a = f.alpha;
  }
}

void Animator::FireEvents(int fromFrame, int toFrame, const AnimationState& st) {
  for (auto& ev : st.events) {
    if (ev.frame < 0) continue;
    if (ev.frame > fromFrame && ev.frame <= toFrame) gameObject()->SendMessage(ev.method, ev.arg);
  }
}

bool Animator::TryTransition(bool clipEnded) {
  for (auto& tr : controller_->transitions) {
    int to = controller_->FindState(tr.to);
    bool fromAny = tr.from == "Any";
    if (fromAny) {
      if (to == state_) continue;
    } else if (controller_->FindState(tr.from) != state_) {
      continue;
    }
    if (tr.exitTime && !clipEnded) continue;
    bool ok = true;
    for (auto& [name, value] : tr.bools) ok = ok && GetBool(name) == value;
    if (!tr.trigger.empty()) ok = ok && triggers_.count(tr.trigger) && triggers_[tr.trigger];
    if (!ok) continue;
    if (!tr.trigger.empty()) triggers_.erase(tr.trigger);
    Enter(to);
    return true;
  }
  return false;
}

void Animator::Tick(float deltaTime) {
  if (!controller_ || state_ < 0) return;
  Ref<Animator> self(this);
  int before = state_;
  TryTransition(false);
  const AnimationState& st = controller_->states[size_t(state_)];
  if (state_ != before || lastFrame_ < 0) {
    // First frame of a state: events on frame 0.
    lastFrame_ = 0;
    for (auto& ev : st.events)
      if (ev.frame == 0) gameObject()->SendMessage(ev.method, ev.arg);
    if (!self) return;
  }
  int count = std::max<int>(1, int(st.frames.size()));
  float length = float(count) / st.fps;
  float prevTime = time_;
  time_ += deltaTime * speed;
  long long prevAbs = FrameNumber(prevTime, st.fps);
  const long long nowAbs = FrameNumber(time_, st.fps);
  if (st.loop) {
    // Events of every frame passed fire, up to a second's worth at the highest rate (a
    // longer tick, say a stalled frame, plays only that last second's).
    prevAbs = std::max(prevAbs, nowAbs - static_cast<long long>(AnimationState::kMaxFps));
    for (long long k = prevAbs + 1; k <= nowAbs && self; ++k) {
      int frame = int(k % count);
      FireEvents(frame - 1, frame, st);
      if (frame == 0) {
        // A loop ended.
        for (auto& ev : st.events)
          if (ev.frame < 0 && self) gameObject()->SendMessage(ev.method, ev.arg);
        if (self) FireEvents(-1, 0, st);
      }
    }
    if (!self) return;
    ApplyFrame();
    if (time_ >= length) TryTransition(true);
  } else {
    const long long last = count - 1;
    FireEvents(int(std::min(prevAbs, last)), int(std::min(nowAbs, last)), st);
    if (!self) return;
    ApplyFrame();
    if (time_ >= length && !endFired_) {
      endFired_ = true;
      for (auto& ev : st.events)
        if (ev.frame < 0 && self) gameObject()->SendMessage(ev.method, ev.arg);
    }
    if (self && time_ >= length) TryTransition(true);
  }
}

}  // namespace tisa::engine
