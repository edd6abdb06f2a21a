#pragma once
// A component that places its object's children (grid layouts and the like); the layout
// pass calls Arrange after the object itself is placed and before its children are.

namespace tisa::engine {

class LayoutGroup {
 public:
  virtual ~LayoutGroup() = default;
  virtual void Arrange() = 0;
};

}  // namespace tisa::engine
