#include "game/cut_scene_dict.h"

namespace tisa::game {

const CutScene* CutSceneDict::Find(std::string_view key) const {
  // Stories hold a handful of pictures; a scan is cheaper than a second index.
  for (const auto& entry : entries_) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

CutScene* CutSceneDict::Find(std::string_view key) {
  return const_cast<CutScene*>(static_cast<const CutSceneDict*>(this)->Find(key));
}

CutScene& CutSceneDict::Add(std::string key, CutScene scene) {
  if (CutScene* existing = Find(key)) return *existing;
  entries_.emplace_back(std::move(key), std::move(scene));
  return entries_.back().second;
}

std::vector<CutScene> CutSceneDict::Values() const {
  std::vector<CutScene> values;
  values.reserve(entries_.size());
  for (const auto& entry : entries_) values.push_back(entry.second);
  return values;
}

}  // namespace tisa::game
