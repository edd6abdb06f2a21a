#pragma once
// Cut scenes by picture key, enumerated in the order their keys were first added.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/cut_scene.h"

namespace tisa::game {

class CutSceneDict {
 public:
  using Entry = std::pair<std::string, CutScene>;

  CutScene* Find(std::string_view key);
  const CutScene* Find(std::string_view key) const;
  // Adds `scene` under a key not yet present; returns it.
  CutScene& Add(std::string key, CutScene scene);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // The cut scenes in dictionary order.
  std::vector<CutScene> Values() const;

  friend bool operator==(const CutSceneDict&, const CutSceneDict&) = default;

 private:
  std::vector<Entry> entries_;
};

}  // namespace tisa::game
