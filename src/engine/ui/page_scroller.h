#pragma once
// A snapping horizontal page scroller: the active children of `content` are pages as wide
// as this object's rectangle, side by side; one page is shown at a time. GoToScreen glides
// to a page, a swipe (drag) moves the pages with the pointer and, on release, snaps to the
// nearest page or, after a swipe longer than `swipeThreshold`, to the next page in the
// swipe's direction. The previous and next buttons step one page and are pressable only
// where there is a page to go to. CurrentPage() is the page shown or being glided to.
//
//   HorizontalScrollSnap* pages = view->AddComponent<HorizontalScrollSnap>();
//   pages->content = pagesObject's RectTransform (a child of the view);
//   pages->prevButton = prev; pages->nextButton = next;
//   pages->startingScreen = 10;
//   pages->onPageChanged.push_back([](int page) { ... });

#include <functional>
#include <vector>

#include "engine/core/world.h"
#include "engine/core/component.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/pointer_events.h"

namespace tisa::engine {

class Button;
class RectTransform;

class HorizontalScrollSnap : public Component,
                             public LayoutGroup,
                             public IBeginDragHandler,
                             public IDragHandler,
                             public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<Button> prevButton;
  Ref<Button> nextButton;
  // The page shown when the scroller starts.
  int startingScreen = 0;
  // Share of the remaining way covered per second of a glide (a gliding page eases in).
  float transitionSpeed = 7.5f;
  // Design pixels a swipe must travel to turn the page.
  float swipeThreshold = 100;
  // Left and right arrow keys step the pages (off for scenes whose own code does it).
  bool useArrowKeys = false;
  std::vector<std::function<void(int)>> onPageChanged;

  // The page shown or being glided to, from 0.
  int CurrentPage() const { return current_; }
  // Number of pages (active children of the content).
  int pageCount() const;
  // Glides to page n (kept inside the pages); tells the handlers when the page changes.
  void GoToScreen(int n);
  // One page on or back (nothing past the ends).
  void NextScreen() { GoToScreen(current_ + 1); }
  void PreviousScreen() { GoToScreen(current_ - 1); }
  // Shows page n at once, without a glide.
  void JumpToScreen(int n);
  // How far the pages are scrolled (design pixels; page n rests at n x page width).
  float scrollOffset() const { return offset_; }
  // Still gliding or being dragged?
  bool IsMoving() const;

  void Start() override;
  void Update() override;
  void LateUpdate() override { Place(); }
  void Arrange() override { Place(); }
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  float PageWidth() const;
  float PointerX(const PointerEventData& e, bool press) const;
  int Clamp(int n) const;
  void SetPage(int n);
  void UpdateButtons();
  void Place();
  int current_ = 0;
  float offset_ = 0;
  bool dragging_ = false;
  bool bound_ = false;
  float dragStartOffset_ = 0;
  int dragStartPage_ = 0;
};

}  // namespace tisa::engine
