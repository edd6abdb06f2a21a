#pragma once
// Prepared saves for the menu tests: a record written with the game's own save writer into a
// fresh data folder, which a harness then opens.

#include <functional>
#include <string>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/save_file.h"
#include "game/user_data.h"
#include "harness/harness.h"

namespace tisa::menus::testing {

inline std::string PreparedSave(const std::function<void(game::UserData&)>& change) {
  std::string folder = tisa::testing::FreshFolder("menus-save");
  game::UserData data = game::UserData::NewRecord();
  if (change) change(data);
  game::SaveFile(folder).Save(data);
  return folder;
}

// Every stage of the first `chapters` story chapters at `stars`.
inline void StarsUpTo(game::UserData& d, int chapters, int stars) {
  for (int c = 0; c < chapters && c < int(d.chapterList.size()); ++c)
    for (auto& s : d.chapterList[size_t(c)].stageList) s.starCount = stars;
}

inline engine::Button* ButtonOf(tisa::testing::Harness& h, const std::string& name) {
  engine::GameObject* o = h.Find(name);
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

inline bool Pressable(tisa::testing::Harness& h, const std::string& name) {
  engine::Button* b = ButtonOf(h, name);
  return b && b->IsInteractable();
}

}  // namespace tisa::menus::testing
