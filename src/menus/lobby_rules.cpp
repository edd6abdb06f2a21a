#include "menus/lobby_rules.h"

#include <algorithm>

#include "game/stage_code.h"

namespace tisa::menus {
using game::ParseStageCode;
using game::ProgressIndex;
using game::StageCode;

namespace {

int ChapterDigit(const std::string& code, const char* first) {
  if (code == first) return 0;
  auto c = ParseStageCode(code);
  return c ? c->chapter : 0;
}

int CeilNinths(int n) { return n <= 0 ? 0 : (n + kStagesPerChapter - 1) / kStagesPerChapter; }

}  // namespace

int StoryClearChapter(const UserData& data) { return ChapterDigit(data.clearStage, "C1S1"); }
int BonusClearChapter(const UserData& data) { return ChapterDigit(data.clearBonus, "B1S1"); }
int BlockClearChapter(int currentDLCStage) { return std::max(0, kBlockChapters - CeilNinths(currentDLCStage)); }

int OpenStoryChapters(const UserData& data) {
  auto c = ParseStageCode(data.clearStage);
  return c ? std::clamp(c->chapter, 1, kStoryChapters) : 1;
}

int OpenBlockChapters(int currentDLCStage) { return std::clamp(CeilNinths(currentDLCStage), 1, kBlockChapters); }

bool BonusChapterOpen(int stars, int chapterIndex) {
  if (chapterIndex < 0 || chapterIndex >= kBonusChapters) return false;
  return stars >= kBonusOpen[chapterIndex];
}

int OpenStoryStages(const UserData& data, int chapterIndex) {
  auto c = ParseStageCode(data.clearStage);
  if (!c) return chapterIndex == 0 ? 1 : 0;
  if (chapterIndex + 1 < c->chapter) return kStagesPerChapter;
  if (chapterIndex + 1 > c->chapter) return 0;
  return std::clamp(c->stage, 1, kStagesPerChapter);
}

int OpenBonusStages(const UserData& data, int chapterIndex) {
  if (chapterIndex < 0 || chapterIndex >= kBonusChapters) return 0;
  int n = 1;
  while (n < kStagesPerChapter && StarsOf(data.bonusChapterList, chapterIndex, n - 1) > 0) ++n;
  return n;
}

int OpenBlockStages(int currentDLCStage) { return std::clamp(currentDLCStage, 1, kBlockStages); }

bool EpilogueOpen(const UserData& data) {
  return data.isEnd && data.clearStage == "C9S9" && StarsOf(data.chapterList, 8, 8) > 0;
}

bool ExtraStageOpen(const UserData& data, int stars) { return EpilogueOpen(data) && stars >= kExtraStageStars; }

int StarsOf(const std::vector<UserData::Chapter>& chapters, int chapterIndex, int stageIndex) {
  if (chapterIndex < 0 || chapterIndex >= int(chapters.size())) return 0;
  const auto& stages = chapters[size_t(chapterIndex)].stageList;
  if (stageIndex < 0 || stageIndex >= int(stages.size())) return 0;
  return stages[size_t(stageIndex)].starCount;
}

bool ChapterCleared(const std::vector<UserData::Chapter>& chapters, int chapterIndex) {
  for (int s = 0; s < kStagesPerChapter; ++s)
    if (StarsOf(chapters, chapterIndex, s) <= 0) return false;
  return true;
}

std::string StarCounterText(int stars) { return std::to_string(stars) + " / " + std::to_string(kMaxStars); }

std::string BonusNeedText(int stars, int chapterIndex) {
  int need = chapterIndex >= 0 && chapterIndex < kBonusChapters ? kBonusOpen[chapterIndex] : 0;
  return std::to_string(stars) + " / " + std::to_string(need);
}

int BlockCounter(int currentDLCStage) { return std::max(0, currentDLCStage - 1); }

ScrollPlan PlanScroll(SelectKind kind, const UserData& data) {
  ScrollPlan plan;
  switch (kind) {
    case SelectKind::Story:
      plan.startPage = kStoryChapters + 1;
      plan.steps = plan.startPage - StoryClearChapter(data);
      break;
    case SelectKind::Bonus: {
      plan.startPage = kBonusChapters;  // the last of the four pages
      int target = std::clamp(BonusClearChapter(data), 1, kBonusChapters);
      plan.steps = plan.startPage - target;
      break;
    }
    case SelectKind::Block:
      plan.startPage = 0;
      plan.forward = true;
      plan.steps = data.currentDLCStage == 1 ? kBlockChapters : BlockClearChapter(data.currentDLCStage);
      break;
  }
  return plan;
}

std::string ChapterStoryName(SelectKind kind, int chapterNumber) {
  const char* letter = kind == SelectKind::Story ? "C" : kind == SelectKind::Block ? "D" : "B";
  return letter + std::to_string(chapterNumber) + "AS";
}

std::pair<std::string, std::string> SplitNameAndType(std::string_view nameAndType) {
  size_t comma = nameAndType.find(',');
  if (comma == std::string_view::npos) return {std::string(nameAndType), {}};
  return {std::string(nameAndType.substr(0, comma)), std::string(nameAndType.substr(comma + 1))};
}

std::optional<bool> IllustOpen(int needStar, std::string_view needStage, const UserData& data, int stars) {
  if (needStar > 0) return stars >= needStar;
  if (needStar < 0) return std::nullopt;
  auto need = ParseStageCode(needStage);
  if (!need) return std::nullopt;
  const std::string* saved = need->kind == 'C' ? &data.clearStage : need->kind == 'B' ? &data.clearBonus : nullptr;
  if (!saved) return std::nullopt;
  auto at = ParseStageCode(*saved);
  return at && ProgressIndex(*at) >= ProgressIndex(*need);
}

std::optional<bool> StoryEntryOpen(std::string_view nameAndType, const UserData& data) {
  auto [name, type] = SplitNameAndType(nameAndType);
  auto code = ParseStageCode(name);
  if (!code) return std::nullopt;
  bool closing = type == "end";
  int index = ProgressIndex(*code);
  switch (code->kind) {
    case 'C':
    case 'B': {
      const auto& chapters = code->kind == 'C' ? data.chapterList : data.bonusChapterList;
      if (closing) return StarsOf(chapters, code->chapter - 1, code->stage - 1) > 0;
      auto at = ParseStageCode(code->kind == 'C' ? data.clearStage : data.clearBonus);
      return at && ProgressIndex(*at) >= index;
    }
    case 'D':
      return closing ? data.currentDLCStage > index : data.currentDLCStage >= index;
    default:
      return std::nullopt;
  }
}

std::optional<float> ScrollStepTarget(float value, bool forward) {
  // In double: the limits sit a hair inside one step past the ends.
  double target = forward ? double(value) + 0.06896552 : double(value) - 0.06896552;
  if (forward && target > 1.068965518) return std::nullopt;
  if (!forward && target < -0.068965518) return std::nullopt;
  return float(target);
}

std::optional<SpeedStep> NextSpeed(int stored) {
  switch (stored) {
    case 7: return SpeedStep{20, 1, 2, true, false};
    case 20: return SpeedStep{200, 2, 3, true, true};
    case 200: return SpeedStep{7, 0, 1, true, false};
    default: return std::nullopt;
  }
}

std::optional<int> SpeedIcon(int stored) {
  switch (stored) {
    case 7: return 0;
    case 20: return 1;
    case 200: return 2;
    default: return std::nullopt;
  }
}

int ControlScheme(int stored) { return stored >= 1 && stored <= 3 ? stored : 3; }

float LoadingChannel(float channel, float deltaTime) { return channel + (255.0f - channel) * (deltaTime * 0.0025f); }

const std::vector<std::string>& StoryListOrder() {
  static const std::vector<std::string> order = {
      "Title_BGM",    "TitleInst_BGM", "dlc_gameplay",   "funny_daram_pelmora", "gameplay2",      "last_puzzle_pelmora",
      "main_final_1", "main_sad_ver",  "main_light_ver", "GamePlay_BGM",        "StageSelect_BGM"};
  return order;
}

std::string PickStoryClip(const std::vector<StoryList>& lists, std::string_view story, std::string current) {
  for (const std::string& name : StoryListOrder()) {
    for (const StoryList& list : lists) {
      if (list.name != name) continue;
      std::string_view rest = list.stories;
      while (true) {
        size_t comma = rest.find(',');
        if (rest.substr(0, comma) == story) {
          current = "_Audio_" + name;
          break;
        }
        if (comma == std::string_view::npos) break;
        rest = rest.substr(comma + 1);
      }
    }
  }
  return current;
}

std::vector<StoryList> ParseStoryLists(std::string_view text, std::vector<std::string>* unknown) {
  std::vector<StoryList> out;
  const auto& order = StoryListOrder();
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line[0] == '#') continue;
    size_t tab = line.find('\t');
    std::string name(line.substr(0, tab));
    std::string stories = tab == std::string_view::npos ? std::string() : std::string(line.substr(tab + 1));
    if (std::find(order.begin(), order.end(), name) == order.end()) {
      if (unknown) unknown->push_back(name);
      continue;
    }
    out.push_back({name, stories});
  }
  return out;
}

std::optional<std::string> BoardClipSlot(std::string_view stage) {
  if (stage.size() < 4) return std::nullopt;
  char kind = stage[0];
  int chapter = stage[1] - '0';
  if (kind == 'C') {
    if (chapter >= 1 && chapter <= 8) return "chapter" + std::to_string(chapter);
    if (chapter == 9) return stage[3] == '9' ? std::string("infinityMode") : std::string("chapter9");
    return std::nullopt;
  }
  if (kind == 'B') return std::string("Bonus");
  if (kind == 'D') {
    if (chapter == 1) return std::string("DLC1");
    if (chapter == 2) return std::string("DLC2");
    if (chapter == 3 || chapter == 4) return std::string("DLC3");
  }
  return std::nullopt;
}

}  // namespace tisa::menus
