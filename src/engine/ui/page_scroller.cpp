#include "engine/ui/page_scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/button.h"
#include "engine/core/game_object.h"
#include "engine/platform/input.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

namespace tisa::engine {
namespace {

std::vector<RectTransform*> Pages(RectTransform* content) {
  std::vector<RectTransform*> out;
  if (!content) return out;
  for (Transform* c : content->children())
    if (auto* rt = dynamic_cast<RectTransform*>(c); rt && c->gameObject()->activeSelf()) out.push_back(rt);
  return out;
}

}  // namespace

int HorizontalScrollSnap::pageCount() const { return int(Pages(content).size()); }

float HorizontalScrollSnap::PageWidth() const {
  auto* self = dynamic_cast<RectTransform*>(transform());
  return self ? self->size().x : 0;
}

int HorizontalScrollSnap::Clamp(int n) const { return std::clamp(n, 0, std::max(0, pageCount() - 1)); }

bool HorizontalScrollSnap::IsMoving() const {
  return dragging_ || std::abs(offset_ - float(current_) * PageWidth()) > 0.001f;
}

void HorizontalScrollSnap::SetPage(int n) {
  n = Clamp(n);
  bool changed = n != current_;
  current_ = n;
  UpdateButtons();
  if (!changed) return;
  auto handlers = onPageChanged;
  for (auto& h : handlers)
    if (h) h(n);
}

void HorizontalScrollSnap::GoToScreen(int n) { SetPage(n); }

void HorizontalScrollSnap::JumpToScreen(int n) {
  SetPage(n);
  offset_ = float(current_) * PageWidth();
  Place();
}

void HorizontalScrollSnap::UpdateButtons() {
  if (prevButton) prevButton->interactable = current_ > 0;
  if (nextButton) nextButton->interactable = current_ < pageCount() - 1;
}

void HorizontalScrollSnap::Start() {
  if (!bound_) {
    bound_ = true;
    // The buttons may outlive the scroller: their handlers hold a checked reference.
    Ref<HorizontalScrollSnap> self = this;
    if (prevButton) prevButton->AddListener([self] {
      if (auto* s = self.get()) s->PreviousScreen();
    });
    if (nextButton) nextButton->AddListener([self] {
      if (auto* s = self.get()) s->NextScreen();
    });
  }
  current_ = Clamp(startingScreen);
  offset_ = float(current_) * PageWidth();
  UpdateButtons();
  Place();
}

void HorizontalScrollSnap::Update() {
  if (useArrowKeys) {
    Input& input = gameObject()->world().input();
    if (input.GetKeyDown(SDLK_LEFT)) PreviousScreen();
    if (input.GetKeyDown(SDLK_RIGHT)) NextScreen();
  }
  if (dragging_) return;
  float target = float(current_) * PageWidth();
  float dt = gameObject()->world().time().unscaledDeltaTime;
  float share = std::min(1.0f, transitionSpeed * dt);
  offset_ += (target - offset_) * share;
  if (std::abs(target - offset_) < 0.5f) offset_ = target;
}

void HorizontalScrollSnap::Place() {
  if (!content) return;
  std::vector<RectTransform*> pages = Pages(content);
  float w = PageWidth();
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({w * float(pages.size()), 0});
  content->SetAnchoredPosition({-offset_, 0});
  for (size_t i = 0; i < pages.size(); ++i) {
    pages[i]->SetAnchors({0, 0}, {0, 1});
    pages[i]->SetPivot({0.5f, 0.5f});
    pages[i]->SetSizeDelta({w, 0});
    pages[i]->SetAnchoredPosition({w * (float(i) + 0.5f), 0});
  }
}

float HorizontalScrollSnap::PointerX(const PointerEventData& e, bool press) const {
  // Screen pixels to this object's units (interface scale).
  float scale = transform()->lossyScale().x;
  float x = press ? e.pressPosition.x : e.position.x;
  return scale != 0 ? x / scale : x;
}

void HorizontalScrollSnap::OnBeginDrag(PointerEventData&) {
  dragging_ = true;
  dragStartOffset_ = offset_;
  dragStartPage_ = current_;
}

void HorizontalScrollSnap::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  float moved = PointerX(e, false) - PointerX(e, true);
  float last = std::max(0.0f, float(pageCount() - 1) * PageWidth());
  offset_ = std::clamp(dragStartOffset_ - moved, 0.0f, last);
  Place();
}

void HorizontalScrollSnap::OnEndDrag(PointerEventData& e) {
  if (!dragging_) return;
  dragging_ = false;
  float moved = PointerX(e, false) - PointerX(e, true);
  float w = PageWidth();
  int nearest = w > 0 ? int(std::lround(offset_ / w)) : current_;
  int target = nearest;
  if (nearest == dragStartPage_ && std::abs(moved) >= swipeThreshold) target = dragStartPage_ + (moved < 0 ? 1 : -1);
  GoToScreen(target);
}

}  // namespace tisa::engine
