#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/core/rect_transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {

Rect Overlap(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

struct Clip {
  bool on = false;
  Rect rect;
};

void CollectCanvas(GameObject* o, float alpha, bool blocks, Clip clip, std::vector<DrawItem>& out) {
  if (!o->activeSelf()) return;
  if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) {
    alpha *= group->alpha;
    blocks = blocks && group->blocksRaycasts;
  }
  if (auto* mask = o->GetComponent<RectMask>(); mask && mask->enabled())
    if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
      clip.rect = clip.on ? Overlap(clip.rect, rt->WorldRect()) : rt->WorldRect();
      clip.on = true;
    }
  for (auto* g : o->GetComponents<Graphic>())
    if (g->enabled()) out.push_back({nullptr, g, alpha, blocks, clip.on, clip.rect});
  for (Transform* child : o->transform()->children()) CollectCanvas(child->gameObject(), alpha, blocks, clip, out);
}

void LayoutTree(Transform* t) {
  if (auto* rt = dynamic_cast<RectTransform*>(t)) rt->ApplyLayout();
  for (auto& c : t->gameObject()->components())
    if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && c->enabled() && !c->destroyed()) group->Arrange();
  for (Transform* child : t->children())
    if (child->gameObject()->activeSelf()) LayoutTree(child);
}

}  // namespace

DrawList CollectDrawList(World& world) {
  DrawList list;
  std::vector<Canvas*> canvases;
  for (Canvas* c : world.FindObjectsOfType<Canvas>()) {
    // A canvas inside another canvas is part of that one.
    Transform* p = c->transform()->parent();
    if (p && p->gameObject()->GetComponentInParent<Canvas>()) continue;
    if (c->enabled()) canvases.push_back(c);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  auto parentAlpha = [](Canvas* c) {
    float a = 1;
    for (Transform* t = c->transform()->parent(); t; t = t->parent())
      if (auto* g = t->gameObject()->GetComponent<CanvasGroup>()) a *= g->alpha;
    return a;
  };
  size_t i = 0;
  for (; i < canvases.size() && canvases[i]->sortingOrder < 0; ++i)
    CollectCanvas(canvases[i]->gameObject(), parentAlpha(canvases[i]), true, {}, list.items);

  list.worldBegin = list.items.size();
  std::vector<SpriteRenderer*> sprites;
  for (SpriteRenderer* s : world.FindObjectsOfType<SpriteRenderer>())
    if (s->enabled()) sprites.push_back(s);
  std::vector<std::pair<SpriteRenderer*, float>> keyed;
  keyed.reserve(sprites.size());
  for (auto* s : sprites) keyed.emplace_back(s, s->transform()->position().z);
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
    if (a.first->sortingOrder != b.first->sortingOrder) return a.first->sortingOrder < b.first->sortingOrder;
    return a.second > b.second;  // farther (larger z) first
  });
  for (auto& [s, z] : keyed) list.items.push_back({s, nullptr, 1, true, false, {}});
  list.worldEnd = list.items.size();

  for (; i < canvases.size(); ++i)
    CollectCanvas(canvases[i]->gameObject(), parentAlpha(canvases[i]), true, {}, list.items);
  return list;
}

void RunLayout(World& world) {
  for (GameObject* root : world.RootObjects())
    if (root->activeSelf()) LayoutTree(root->transform());
}

}  // namespace tisa::engine
