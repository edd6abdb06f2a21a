#include "board/game_window.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace tisa::board {
using namespace engine;

void GameWindow::Awake() {
  if (!gridGroup) gridGroup = gameObject()->GetComponent<BoardGrid>();
  originWidth = 1400;
  originHeight = 660;
}

void BoardGrid::Arrange() {
  const auto& children = transform()->children();
  const int n = int(children.size());
  if (n == 0) return;
  int columns = n;
  if (constraint == Constraint::FixedColumnCount) columns = std::max(1, constraintCount);
  else if (constraint == Constraint::FixedRowCount) columns = (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount);
  const int rows = (n + columns - 1) / columns;
  const float w = cellSize.x * float(columns), h = cellSize.y * float(rows);
  for (int i = 0; i < n; ++i) {
    const int c = i % columns, r = i / columns;
    // Whole design pixels, so the cells' edges meet without seams.
    float x = std::round(-w / 2 + cellSize.x * (float(c) + 0.5f));
    float y = std::round(h / 2 - cellSize.y * (float(r) + 0.5f));
    Vector3 p = children[size_t(i)]->localPosition();
    children[size_t(i)]->SetLocalPosition({x, y, p.z});
  }
}

}  // namespace tisa::board
