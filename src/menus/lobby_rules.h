#pragma once
// The rules of the menus as plain functions of the saved record and the settings: which
// chapters, stages, gallery entries and pictures are open, where the chapter selects land,
// what the counters read, the music picked for a story or a board, the speed button's
// cycle and the loading screen's fade. The components only apply them.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/user_data.h"

namespace tisa::menus {

using game::UserData;

inline constexpr int kStoryChapters = 9;
inline constexpr int kBonusChapters = 3;
inline constexpr int kBlockChapters = 4;
inline constexpr int kStagesPerChapter = 9;
inline constexpr int kBlockStages = kBlockChapters * kStagesPerChapter;  // 36
inline constexpr int kMaxStars = 324;
// Stars that open the bonus chapters (GlobalValue.BonusOpenValueChapter1..3).
inline constexpr int BonusOpenValueChapter1 = 69;
inline constexpr int BonusOpenValueChapter2 = 119;
inline constexpr int BonusOpenValueChapter3 = 169;
inline constexpr int kBonusOpen[kBonusChapters] = {BonusOpenValueChapter1, BonusOpenValueChapter2,
                                                    BonusOpenValueChapter3};
inline constexpr int kExtraStageStars = 300;
inline constexpr int kTitleVariantStars = 323;

enum class SelectKind { Story, Bonus, Block };

// ---- chapter selects ----

// The player's current chapter as the scroll uses it: the chapter digit of clearStage
// (clearBonus), 0 while it is the first stage; for the block-slide select 4 - ceil(n / 9),
// never below 0 (after the last stage n is 37).
int StoryClearChapter(const UserData& data);
int BonusClearChapter(const UserData& data);
int BlockClearChapter(int currentDLCStage);

// Chapters whose buttons work: story 1 to the chapter of clearStage; block-slide 1 to
// ceil(n / 9), kept to the four that exist; a bonus chapter by its star threshold.
int OpenStoryChapters(const UserData& data);
int OpenBlockChapters(int currentDLCStage);
bool BonusChapterOpen(int stars, int chapterIndex);

// Stage buttons open in a chapter's pop-up (chapter index from 0), counted from stage 1.
// Story: all nine before the current chapter, up to the stage of clearStage in it, none
// after it. Bonus: stage 1, then each stage whose previous stage has stars.
int OpenStoryStages(const UserData& data, int chapterIndex);
int OpenBonusStages(const UserData& data, int chapterIndex);
// Block-slide stage buttons open over all chapters together: 1 to n, kept to the 36 that
// exist; the first one when n is 0.
int OpenBlockStages(int currentDLCStage);

// The story's last stage has been won: isEnd, clearStage "C9S9" and C9S9 holds stars.
bool EpilogueOpen(const UserData& data);
// The extra stage of chapter 9: the epilogue's condition and 300 stars.
bool ExtraStageOpen(const UserData& data, int stars);

// Stars of a stage (chapter and stage from 0) in a chapter list; 0 when it has no record.
int StarsOf(const std::vector<UserData::Chapter>& chapters, int chapterIndex, int stageIndex);
// Every stage of the chapter holds stars.
bool ChapterCleared(const std::vector<UserData::Chapter>& chapters, int chapterIndex);

// "N / 324"; the bonus requirement "N / 69"; the block-slide counter (stages cleared).
std::string StarCounterText(int stars);
std::string BonusNeedText(int stars, int chapterIndex);
int BlockCounter(int currentDLCStage);

// Where a select starts and how it steps to the player's chapter: `steps` page turns,
// backward or forward, 0.15 s apart.
struct ScrollPlan {
  int startPage = 0;
  int steps = 0;
  bool forward = false;
  int endPage() const { return forward ? startPage + steps : startPage - steps; }
};
// Story select: pages 0 (prologue), 1-9 (chapters), 10 (epilogue); it starts on 10 and
// steps back to the current chapter. Bonus select: pages 0 (cover) and 1-3, it starts on
// the last and lands on the page of the chapter being played. Block-slide select: pages
// chapter 4 to chapter 1, then the cover; it starts on 0 and steps forward.
ScrollPlan PlanScroll(SelectKind kind, const UserData& data);

// Name of a chapter's whole story: the kind letter ("C", "B", "D") + chapter + "AS".
std::string ChapterStoryName(SelectKind kind, int chapterNumber);

// ---- gallery ----

// A gallery picture: open by stars when needStar > 0; by progress for needStar 0 ("C" by
// clearStage, "B" by clearBonus); nothing decided (the scene's colour stays) otherwise.
std::optional<bool> IllustOpen(int needStar, std::string_view needStage, const UserData& data, int stars);
// A gallery story "C2S3,start" / "C2S3,end": an opening story opens once its stage is
// reached, a closing story once its stage has been won (block-slide: once it is passed).
// Nothing decided for another letter or a malformed entry.
std::optional<bool> StoryEntryOpen(std::string_view nameAndType, const UserData& data);
// Splits "name,type" at its first comma.
std::pair<std::string, std::string> SplitNameAndType(std::string_view nameAndType);

// ---- keys and buttons ----

// One key step of the gallery's scroll bar: the value to reach, or nothing when the bar is
// already at its end.
inline constexpr float kScrollStep = 0.06896552f;
inline constexpr float kScrollTick = 0.005f;
std::optional<float> ScrollStepTarget(float value, bool forward);

// The speed button's cycle from the stored "Speed": 7 -> 20 -> 200 -> 7.
struct SpeedStep {
  int next = 7;
  int icon = 0;          // SpeedSprites entry
  float animSpeed = 1;   // the heroine's animation speed
  bool walk = false;     // "RightWalk"
  bool run = false;      // "RightRun"
};
std::optional<SpeedStep> NextSpeed(int stored);
// SpeedSprites entry for a stored speed (nothing for another value).
std::optional<int> SpeedIcon(int stored);

// The control scheme of the run from the stored "Control": 1 to 3, else drag (3).
int ControlScheme(int stored);

// ---- loading screens ----

// One frame of the background fade: each channel moves toward 255 by dt x 0.0025 of the way.
float LoadingChannel(float channel, float deltaTime);

// ---- music ----

// One list of story names for a story clip: the clip's list name ("Title_BGM") and the
// names ("C1S1,C2AS").
struct StoryList {
  std::string name;
  std::string stories;
};
// The order the lists are examined in (the last match wins).
const std::vector<std::string>& StoryListOrder();
// The clip for `story` ("_Audio_" + the list's name), or `current` when no list has it.
std::string PickStoryClip(const std::vector<StoryList>& lists, std::string_view story, std::string current);
// Reads "list<TAB>stories" lines (# comments, blank lines skipped); unknown list names are
// reported in `unknown`.
std::vector<StoryList> ParseStoryLists(std::string_view text, std::vector<std::string>* unknown = nullptr);
// The board's clip slot name for a stage ("chapter3", "infinityMode", "Bonus", "DLC3"), or
// nothing (the clip is kept).
std::optional<std::string> BoardClipSlot(std::string_view stage);

}  // namespace tisa::menus
