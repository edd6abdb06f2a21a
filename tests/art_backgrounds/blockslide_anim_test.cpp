// The block-slide animation controllers and the background series, run through the engine's
// own reader and animator, so the data holds up the way the game will use it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/core/animator.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"
#include "engine/core/world.h"

using namespace tisa::engine;

namespace {

struct ResourceFolder {
  std::filesystem::path saved = ResourceRoot();
  ResourceFolder() { SetResourceRoot(TISA_RESOURCE_DIR); }
  ~ResourceFolder() { SetResourceRoot(saved); }
};

// Stands in for the heroine's DLCPlayer: records the methods her clips call by name.
struct Heroine : Component {
  int gameClear = 0;
  int sounds = 0;
  Heroine() {
    RegisterMethod("GameClear", [this] { ++gameClear; });
    RegisterMethod("PlaySound", [this] { ++sounds; });
  }
};

void StepSeconds(World& world, float seconds) {
  for (int i = 0; i < int(seconds * 60); ++i) world.Step(1.0f / 60);
}

struct Rig {
  ResourceFolder folder;
  World world;
  Heroine* heroine = nullptr;
  Animator* anim = nullptr;
  explicit Rig(const char* controller) {
    GameObject* o = world.CreateObject("Player");
    heroine = o->AddComponent<Heroine>();
    anim = o->AddComponent<Animator>();
    auto c = AnimatorController::Load(controller);
    EXPECT_TRUE(c) << controller;
    anim->SetController(c);
  }
};

}  // namespace

TEST(BlockSlideHeroine, EveryWalkTriggerLeadsWhereTheBoardExpects) {
  Rig rig("Anim/blockslide/tisa");
  ASSERT_EQ(rig.anim->currentStateName(), "Idle");
  // ShowAnimation's calls during play: a walk left, a turn down mid-walk, an arrival, a walk
  // up (the same clip, mirrored), an arrival.
  const struct {
    const char* trigger;
    const char* state;
  } steps[] = {{"SideMove", "SideMove"}, {"FrontMove", "FrontMove"}, {"MoveEnd", "Idle"},
               {"FrontMove", "FrontMove"}, {"MoveEnd", "Idle"}, {"SideMove", "SideMove"},
               {"MoveEnd", "Idle"}};
  for (const auto& s : steps) {
    rig.anim->SetTrigger(s.trigger);
    StepSeconds(rig.world, 0.5f);
    EXPECT_EQ(rig.anim->currentStateName(), s.state) << "after " << s.trigger;
  }
  EXPECT_GT(rig.heroine->sounds, 0) << "footsteps call PlaySound while she walks";
  EXPECT_EQ(rig.heroine->gameClear, 0);
}

TEST(BlockSlideHeroine, GoalClipEndsInGameClearEvenWhenTheArrivalComesLate) {
  Rig rig("Anim/blockslide/tisa");
  rig.anim->SetTrigger("SideMove");
  StepSeconds(rig.world, 0.2f);
  // The goal contact schedules GoalIn 0.5 s later while she is still walking in; her
  // arrival (MoveEnd) and even a stray walk trigger may come after it.
  rig.anim->SetTrigger("GoalIn");
  StepSeconds(rig.world, 0.1f);
  ASSERT_EQ(rig.anim->currentStateName(), "GoalIn");
  rig.anim->SetTrigger("MoveEnd");
  rig.anim->SetTrigger("SideMove");
  StepSeconds(rig.world, 3.0f);
  EXPECT_EQ(rig.anim->currentStateName(), "GoalIn") << "nothing may cut the goal clip short";
  EXPECT_EQ(rig.heroine->gameClear, 1) << "the goal clip calls GameClear once, at its end";
}

TEST(BlockSlideCloud, WobblesOnlyWhileItSlides) {
  Rig rig("Anim/blockslide/cloud");
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
  rig.anim->SetBool("isMoving", true);
  StepSeconds(rig.world, 0.1f);
  EXPECT_EQ(rig.anim->currentStateName(), "Move");
  rig.anim->SetBool("isMoving", false);
  StepSeconds(rig.world, 0.1f);
  EXPECT_EQ(rig.anim->currentStateName(), "Idle");
}

TEST(BlockSlideControllers, FramesNameTheirPicturesAndPetalLoopsRestartUnseen) {
  ResourceFolder folder;
  for (const char* path : {"Anim/blockslide/tisa", "Anim/blockslide/cloud", "Anim/blockslide/goal"}) {
    auto c = AnimatorController::Load(path);
    ASSERT_TRUE(c) << path;
    for (const auto& st : c->states) {
      ASSERT_FALSE(st.frames.empty()) << path << " " << st.name;
      for (size_t i = 0; i < st.frames.size(); ++i) {
        ASSERT_TRUE(st.frames[i].sprite) << path << " " << st.name << " frame " << i << " has no picture";
        EXPECT_EQ(st.frames[i].sprite->size().x, 256) << st.frames[i].sprite->path();
        EXPECT_EQ(st.frames[i].sprite->size().y, 256) << st.frames[i].sprite->path();
      }
    }
  }
  // The petal drifts move the petal sprite the scene gives them: no pictures of their own,
  // and invisible at both ends of the loop so the jump back to the start does not show.
  for (const char* path : {"Anim/blockslide/petal_fall_a", "Anim/blockslide/petal_fall_b",
                           "Anim/blockslide/petal_fall_c"}) {
    auto c = AnimatorController::Load(path);
    ASSERT_TRUE(c) << path;
    ASSERT_EQ(c->states.size(), 1u);
    const auto& frames = c->states[0].frames;
    ASSERT_GT(frames.size(), 2u);
    EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [](const AnimationFrame& f) { return bool(f.sprite); }));
    EXPECT_LT(frames.front().alpha, 0.05f) << path;
    EXPECT_LT(frames.back().alpha, 0.05f) << path;
    EXPECT_LT(frames.back().offset.y, -1000) << path << ": y is up, so a falling petal goes negative";
  }
}

TEST(Backgrounds, EachLostStarStepsToTheNextPictureOfTheChapter) {
  ResourceFolder folder;
  const char* chapters[] = {"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "b1", "b2", "b3"};
  std::vector<SpritePtr> table;  // the board scene's SpriteDataBase.backgrounds
  for (const char* ch : chapters) table.push_back(Sprite::Load(std::string("Image/backgrounds/bg_") + ch + "_a"));
  for (const char* ch : chapters)
    for (const char* v : {"_b", "_c"}) table.push_back(Sprite::Load(std::string("Image/backgrounds/bg_") + ch + v));
  for (const auto& s : table) {
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size().x, 1920);
    EXPECT_EQ(s->size().y, 1080);
  }
  auto lower = [](std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // The board's lookup: the name with its last letter stepped on, found by name in the table.
  auto next = [&](const SpritePtr& shown) -> SpritePtr {
    std::string name = shown->name();
    if (name.empty() || static_cast<unsigned char>(name.back()) <= 64) return shown;
    name.back() = char(name.back() + 1);
    for (const auto& s : table)
      if (lower(s->name()) == lower(name)) return s;
    return shown;
  };
  for (size_t i = 0; i < 12; ++i) {
    SpritePtr shown = table[i];
    std::string base = shown->name().substr(0, shown->name().size() - 1);
    SpritePtr second = next(shown);
    SpritePtr third = next(second);
    EXPECT_EQ(second->name(), base + "b");
    EXPECT_EQ(third->name(), base + "c");
    EXPECT_EQ(next(third), third) << "past the last variant the picture stays";
  }
}
