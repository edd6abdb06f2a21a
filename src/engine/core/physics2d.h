#pragma once
// 2D trigger areas and ray casts. A box area is turned, scaled and moved with its object.
// Each frame after the updates, pairs of trigger areas (isTrigger) that begin to overlap get
// OnTriggerEnter2D(other) on every component of both objects, once per contact; pairs that
// part get OnTriggerExit2D. Areas that are not triggers (pointer hit areas) touch nothing,
// and an area never touches the one on its object's parent or on a child. Ray casts and
// point tests see every active area.

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace tisa::engine {

class World;
class GameObject;

// A box in the world: its centre and the half-extent vectors of its two sides.
struct OrientedBox {
  Vector2 centre, halfX, halfY;
  bool Contains(Vector2 p) const;
  // Overlap with some area (touching edges do not overlap).
  bool Overlaps(const OrientedBox& o) const;
  // Where the ray from `origin` along the unit `direction` first enters the box (0 when it
  // starts inside), or a negative value when it misses.
  float RayEnter(Vector2 origin, Vector2 direction, float maxDistance) const;
};

class Collider2D : public Component {
 public:
  Vector2 offset;
  bool isTrigger = true;
  // The area in world units (axis-aligned bounds of the turned area).
  virtual Rect WorldBounds() const = 0;
  // The area itself; by default its bounds.
  virtual OrientedBox WorldBox() const;
};

class BoxCollider2D : public Collider2D {
 public:
  std::unique_ptr<Component> Clone() const override { return CloneAs(*this); }
  Vector2 size{1, 1};
  Rect WorldBounds() const override;
  OrientedBox WorldBox() const override;
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

// Layers by name (0 "Default", 5 "UI"); masks are bit sets of layers.
namespace LayerMask {
constexpr int kEverything = ~0;
int NameToLayer(std::string_view name);
void SetLayerName(int layer, std::string name);
int GetMask(std::initializer_list<std::string_view> names);
}  // namespace LayerMask

class Physics2D {
 public:
  explicit Physics2D(World& world) : world_(world) {}
  // Computes this frame's contacts and sends enter and exit calls.
  void UpdateContacts();
  // First area hit by the ray from `origin` along `direction` within `distance` on a layer of
  // `layerMask` (an area that holds the origin is hit at distance 0).
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = std::numeric_limits<float>::infinity(),
                       int layerMask = LayerMask::kEverything) const;
  // Topmost active area that holds `point` (the last created wins), or null.
  Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::kEverything) const;
  // Forgets the contacts of a destroyed object.
  void Forget(GameObject* object);

 private:
  std::vector<Collider2D*> ActiveColliders() const;
  World& world_;
  std::set<std::pair<uint64_t, uint64_t>> contacts_;
};

}  // namespace tisa::engine
