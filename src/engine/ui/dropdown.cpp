#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/check_image.h"
#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/core/rect_transform.h"
#include "engine/ui/text.h"

namespace tisa::engine {
namespace {


}  // namespace

int Dropdown::Clamped(int v) const { return options.empty() ? 0 : std::clamp(v, 0, int(options.size()) - 1); }

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamped(v);
  RefreshShownValue();
}

void Dropdown::SetValue(int v) {
  int next = Clamped(v);
  if (next == value_) return;
  SetValueWithoutNotify(next);
  auto handlers = onValueChanged;
  for (auto& h : handlers)
    if (h) h(next);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  value_ = Clamped(value_);
  if (captionText) captionText->SetText(options.empty() ? std::string() : options[value_]);
}

void Dropdown::OnPress() {
  if (expanded_) Hide();
  else Show();
}

void Dropdown::OnDisable() {
  Hide();
  Button::OnDisable();
}

Transform* Dropdown::CanvasRoot() const {
  // The outermost canvas above the control, so the list is drawn over everything in it.
  Transform* root = nullptr;
  for (Transform* t = transform(); t; t = t->parent())
    if (t->gameObject()->GetComponent<Canvas>()) root = t;
  if (!root)
    for (root = transform(); root->parent(); root = root->parent()) {
    }
  return root;
}

void Dropdown::Show() {
  if (expanded_ || !gameObject()->activeInHierarchy()) return;
  auto* self = dynamic_cast<RectTransform*>(transform());
  Transform* root = CanvasRoot();
  auto* rootRect = dynamic_cast<RectTransform*>(root);
  if (!self || !rootRect || root == transform()) return;
  World& world = gameObject()->world();
  expanded_ = true;

  // A clear cover over the whole canvas catches clicks outside the list.
  GameObject* blocker = world.CreateObject("Dropdown Blocker", root, true);
  blocker->rectTransform()->Stretch();
  blocker->AddComponent<RaycastCollider>();
  auto* close = blocker->AddComponent<Button>();
  close->pressedScale = 1;
  close->AddListener([this] { Hide(); });
  blocker_ = blocker;

  // The control's rectangle in the canvas' space.
  Rect own = self->rect();
  Vector3 lo = root->InverseTransformPoint(self->TransformPoint({own.x, own.y, 0}));
  Vector3 hi = root->InverseTransformPoint(self->TransformPoint({own.x + own.width, own.y + own.height, 0}));
  float width = std::abs(hi.x - lo.x), pad = 4;
  float height = float(options.size()) * itemHeight + 2 * pad;
  float centreX = (lo.x + hi.x) / 2, bottom = std::min(lo.y, hi.y), top = std::max(lo.y, hi.y);
  bool below = bottom - height >= rootRect->rect().y;

  GameObject* list = world.CreateObject("Dropdown List", root, true);
  RectTransform* lr = list->rectTransform();
  lr->SetPivot({0.5f, below ? 1.0f : 0.0f});
  lr->SetSizeDelta({width, height});
  lr->SetLocalPosition({centreX, below ? bottom : top, 0});
  list->AddComponent<Image>()->color = listColor;
  list_ = list;
  items_.clear();
  for (int i = 0; i < int(options.size()); ++i) BuildItem(list->transform(), i, pad);
}

void Dropdown::BuildItem(Transform* list, int index, float pad) {
  World& world = gameObject()->world();
  GameObject* item = world.CreateObject("Item " + std::to_string(index) + ": " + options[index], list, true);
  RectTransform* ir = item->rectTransform();
  ir->SetAnchors({0, 1}, {1, 1});
  ir->SetPivot({0.5f, 1});
  ir->SetSizeDelta({-2 * pad, itemHeight});
  ir->SetAnchoredPosition({0, -pad - float(index) * itemHeight});
  item->AddComponent<Image>()->color = index == value_ ? selectedItemColor : itemColor;
  auto* button = item->AddComponent<Button>();
  button->AddListener([this, index] {
    SetValue(index);
    Hide();
  });
  items_.push_back(button);

  float markSize = itemHeight * 0.35f;
  GameObject* mark = world.CreateObject("Mark", item->transform(), true);
  mark->rectTransform()->Anchor({0, 0.5f}, {markSize, 0}, {markSize, markSize});
  auto* check = mark->AddComponent<CheckImage>();
  check->color = markColor;
  check->raycastTarget = false;
  check->SetChecked(index == value_);

  GameObject* label = world.CreateObject("Label", item->transform(), true);
  label->rectTransform()->Stretch(markSize * 3, 0, 8, 0);
  Text* text = label->AddComponent<Text>();
  text->SetText(options[index]);
  text->fontSize = itemFontSize;
  text->color = itemTextColor;
  text->alignment = Text::Anchor::MiddleLeft;
  text->wrap = false;
  text->raycastTarget = false;
}

void Dropdown::Hide() {
  if (!expanded_) return;
  expanded_ = false;
  items_.clear();
  World& world = gameObject()->world();
  if (GameObject* l = list_.get()) world.Destroy(l);
  if (GameObject* b = blocker_.get()) world.Destroy(b);
  list_ = {};
  blocker_ = {};
}

}  // namespace tisa::engine
