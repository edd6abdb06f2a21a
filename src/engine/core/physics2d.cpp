#include "engine/core/physics2d.h"

#include <algorithm>
#include <array>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace tisa::engine {

namespace {
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
// Half the length of the box's shadow on an axis.
float Radius(const OrientedBox& b, Vector2 axis) { return std::fabs(Dot(b.halfX, axis)) + std::fabs(Dot(b.halfY, axis)); }
}  // namespace

bool OrientedBox::Contains(Vector2 p) const {
  float det = Cross(halfX, halfY);
  if (det == 0) return false;
  Vector2 d = p - centre;
  // Coordinates of p in the box's own frame, -1..1 inside.
  float u = Cross(d, halfY) / det, v = Cross(halfX, d) / det;
  return std::fabs(u) <= 1 && std::fabs(v) <= 1;
}

bool OrientedBox::Overlaps(const OrientedBox& o) const {
  // Separating axes: the normals of the four sides.
  const Vector2 axes[4] = {{-halfX.y, halfX.x}, {-halfY.y, halfY.x}, {-o.halfX.y, o.halfX.x}, {-o.halfY.y, o.halfY.x}};
  Vector2 d = o.centre - centre;
  for (Vector2 a : axes) {
    if (a.x == 0 && a.y == 0) continue;
    if (std::fabs(Dot(d, a)) >= Radius(*this, a) + Radius(o, a)) return false;
  }
  return true;
}

float OrientedBox::RayEnter(Vector2 origin, Vector2 direction, float maxDistance) const {
  float det = Cross(halfX, halfY);
  if (det == 0) return -1;
  Vector2 o = origin - centre;
  // The ray in the box's frame, where the box is the square -1..1.
  Vector2 lo{Cross(o, halfY) / det, Cross(halfX, o) / det};
  Vector2 ld{Cross(direction, halfY) / det, Cross(halfX, direction) / det};
  float tmin = 0, tmax = maxDistance;
  for (int axis = 0; axis < 2; ++axis) {
    float p = axis == 0 ? lo.x : lo.y, v = axis == 0 ? ld.x : ld.y;
    if (std::fabs(v) < 1e-12f) {
      if (p < -1 || p > 1) return -1;
      continue;
    }
    float t1 = (-1 - p) / v, t2 = (1 - p) / v;
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return -1;
  }
  return tmin;
}

OrientedBox Collider2D::WorldBox() const {
  Rect r = WorldBounds();
  return {r.center(), {r.width / 2, 0}, {0, r.height / 2}};
}

OrientedBox BoxCollider2D::WorldBox() const {
  Matrix m = transform()->localToWorld();
  Vector3 c = m.MultiplyPoint({offset.x, offset.y, 0});
  Vector3 ax = m.MultiplyVector({size.x / 2, 0, 0});
  Vector3 ay = m.MultiplyVector({0, size.y / 2, 0});
  return {c.xy(), ax.xy(), ay.xy()};
}

Rect BoxCollider2D::WorldBounds() const {
  OrientedBox b = WorldBox();
  float hw = std::fabs(b.halfX.x) + std::fabs(b.halfY.x);
  float hh = std::fabs(b.halfX.y) + std::fabs(b.halfY.y);
  return {b.centre.x - hw, b.centre.y - hh, hw * 2, hh * 2};
}

namespace LayerMask {
namespace {
std::array<std::string, 32>& Names() {
  static std::array<std::string, 32> names = [] {
    std::array<std::string, 32> n;
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
    return n;
  }();
  return names;
}
}  // namespace

int NameToLayer(std::string_view name) {
  auto& names = Names();
  for (int i = 0; i < 32; ++i)
    if (names[size_t(i)] == name) return i;
  return -1;
}

void SetLayerName(int layer, std::string name) {
  if (layer >= 0 && layer < 32) Names()[size_t(layer)] = std::move(name);
}

int GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (auto n : names)
    if (int l = NameToLayer(n); l >= 0) mask |= 1 << l;
  return mask;
}
}  // namespace LayerMask

std::vector<Collider2D*> Physics2D::ActiveColliders() const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : world_.FindObjectsOfType<Collider2D>())
    if (c->enabled()) out.push_back(c);
  return out;
}

void Physics2D::UpdateContacts() {
  auto colliders = ActiveColliders();
  std::erase_if(colliders, [](Collider2D* c) { return !c->isTrigger; });
  std::vector<OrientedBox> bounds;
  bounds.reserve(colliders.size());
  std::vector<uint64_t> ids;
  ids.reserve(colliders.size());
  for (auto* c : colliders) {
    bounds.push_back(c->WorldBox());
    ids.push_back(c->id());
  }
  std::set<std::pair<uint64_t, uint64_t>> now;
  struct Entered {
    Collider2D* a;
    Collider2D* b;
    std::pair<uint64_t, uint64_t> ids;
  };
  std::vector<Entered> entered;
  for (size_t i = 0; i < colliders.size(); ++i) {
    for (size_t j = i + 1; j < colliders.size(); ++j) {
      if (colliders[i]->gameObject() == colliders[j]->gameObject()) continue;
      // An area never touches the one on its own parent (a piece and the room it stands in).
      Transform* ti = colliders[i]->transform();
      Transform* tj = colliders[j]->transform();
      if (ti->parent() == tj || tj->parent() == ti) continue;
      if (!bounds[i].Overlaps(bounds[j])) continue;
      std::pair<uint64_t, uint64_t> key = std::minmax(colliders[i]->id(), colliders[j]->id());
      now.insert(key);
      if (!contacts_.count(key)) entered.push_back({colliders[i], colliders[j], {colliders[i]->id(), colliders[j]->id()}});
    }
  }
  std::vector<std::pair<uint64_t, uint64_t>> exited;
  for (auto& key : contacts_)
    if (!now.count(key)) exited.push_back(key);
  contacts_ = std::move(now);

  // A handler may destroy either area, or a component of its object, at once: everything is
  // checked by id before it is touched again.
  auto send = [&](Collider2D* self, Collider2D* other, bool enter) {
    uint64_t selfId = self->id(), otherId = other->id();
    std::vector<std::pair<uint64_t, Component*>> comps;
    for (Component* comp : self->gameObject()->GetComponents<Component>()) comps.emplace_back(comp->id(), comp);
    for (auto [compId, comp] : comps) {
      if (!world_.IsAlive(selfId) || !world_.IsAlive(otherId)) return;
      if (!world_.IsAlive(compId) || !comp->isActiveAndEnabled()) continue;
      if (enter)
        comp->OnTriggerEnter2D(other);
      else
        comp->OnTriggerExit2D(other);
    }
  };
  for (auto& [a, b, pair] : entered) {
    if (!world_.IsAlive(pair.first) || !world_.IsAlive(pair.second)) continue;
    send(a, b, true);
    if (world_.IsAlive(pair.first) && world_.IsAlive(pair.second)) send(b, a, true);
  }
  // Exits are only sent while both areas still exist.
  for (auto& [ida, idb] : exited) {
    if (!world_.IsAlive(ida) || !world_.IsAlive(idb)) continue;
    Collider2D *a = nullptr, *b = nullptr;
    for (size_t i = 0; i < colliders.size(); ++i) {
      if (ids[i] == ida) a = colliders[i];
      if (ids[i] == idb) b = colliders[i];
    }
    if (a && b) {
      send(a, b, false);
      if (world_.IsAlive(ida) && world_.IsAlive(idb)) send(b, a, false);
    }
  }
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) const {
  RaycastHit2D best;
  float len = direction.Length();
  if (len == 0) return best;
  Vector2 d = direction / len;
  float bestT = distance;
  for (Collider2D* c : ActiveColliders()) {
    if (!((1 << c->gameObject()->layer()) & layerMask)) continue;
    float tmin = c->WorldBox().RayEnter(origin, d, distance);
    bool miss = tmin < 0;
    if (miss || tmin > bestT || (best && tmin == bestT)) continue;
    bestT = tmin;
    best = {c, origin + d * tmin, tmin};
  }
  return best;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) const {
  Collider2D* hit = nullptr;
  for (Collider2D* c : ActiveColliders())
    if (((1 << c->gameObject()->layer()) & layerMask) && c->WorldBox().Contains(point)) hit = c;
  return hit;
}

void Physics2D::Forget(GameObject* /*object*/) {
  // The object's components are already gone from the living set: drop their contacts.
  std::erase_if(contacts_, [&](auto& key) { return !world_.IsAlive(key.first) || !world_.IsAlive(key.second); });
}

}  // namespace tisa::engine
