#pragma once
// Pointer events delivered to components by the event system. A component receives an event
// by deriving from its handler interface. Events go to the first object, from the one under
// the pointer up through its parents, that has a handler for them.

#include "engine/core/math.h"

namespace tisa::engine {

class GameObject;

struct PointerEventData {
  int pointerId = -1;
  Vector2 position;       // screen position in design pixels (y up)
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // movement since the last event
  bool dragging = false;
  GameObject* pointerPress = nullptr;  // object that took the press
  GameObject* pointerCurrentRaycast = nullptr;  // object under the pointer
};

struct IPointerDownHandler { virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
struct IPointerUpHandler { virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
struct IPointerClickHandler { virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
struct IPointerEnterHandler { virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
struct IPointerExitHandler { virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
struct IBeginDragHandler { virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
struct IDragHandler { virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
struct IEndDragHandler { virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };
struct IScrollHandler { virtual ~IScrollHandler() = default; virtual void OnScroll(float amount) = 0; };

}  // namespace tisa::engine
