/*
 * Creates, checks, completes and totals the progress record. The three chapter constants define
 * its full shape: NewRecord builds it, HasFullShape tests for it and PadToFullShape brings a
 * shorter record up to it. Lookups accept a record of any shape and yield null rather than adding
 * entries.
 */
#include "game/user_data.h"

#include <climits>

namespace tisa::game {
namespace {

constexpr std::size_t kStoryChapters = 9;
constexpr std::size_t kBonusChapters = 3;
constexpr std::size_t kStagesPerChapter = 9;

// New chapters start empty and are filled by the second loop, so the two loops must keep this
// order. Entries already there keep their values, and nothing is cut when there are more than
// `count`.
bool PadChapters(std::vector<UserData::Chapter>& chapters, std::size_t count) {
  bool changed = false;
  while (chapters.size() < count) {
    chapters.push_back(UserData::Chapter{});
    changed = true;
  }
  for (auto& chapter : chapters) {
    while (chapter.stageList.size() < kStagesPerChapter) {
      chapter.stageList.push_back({});
      changed = true;
    }
  }
  return changed;
}

bool ChaptersFull(const std::vector<UserData::Chapter>& chapters, std::size_t count) {
  if (chapters.size() < count) return false;
  for (const auto& chapter : chapters) {
    if (chapter.stageList.size() < kStagesPerChapter) return false;
  }
  return true;
}

}  // namespace

UserData::Chapter UserData::Chapter::New() {
  Chapter chapter;
  chapter.stageList.resize(kStagesPerChapter);
  return chapter;
}

UserData UserData::NewRecord() {
  UserData data;
  for (std::size_t i = 0; i < kStoryChapters; ++i) data.chapterList.push_back(Chapter::New());
  for (std::size_t i = 0; i < kBonusChapters; ++i) data.bonusChapterList.push_back(Chapter::New());
  return data;
}

const UserData::Chapter::Stage* UserData::FindStage(const StageCode& code) const {
  const std::vector<Chapter>* chapters = nullptr;
  if (code.kind == 'C') chapters = &chapterList;
  if (code.kind == 'B') chapters = &bonusChapterList;
  if (!chapters || code.chapter < 1 || code.stage < 1) return nullptr;
  // Codes count from 1 and the lists from 0: kind 'C', chapter 2, stage 3 reads
  // chapterList[1].stageList[2].
  auto a = static_cast<std::size_t>(code.chapter - 1);
  auto b = static_cast<std::size_t>(code.stage - 1);
  if (a >= chapters->size() || b >= (*chapters)[a].stageList.size()) return nullptr;
  return &(*chapters)[a].stageList[b];
}

UserData::Chapter::Stage* UserData::FindStage(const StageCode& code) {
  return const_cast<Chapter::Stage*>(static_cast<const UserData*>(this)->FindStage(code));
}

bool UserData::HasFullShape() const {
  return ChaptersFull(chapterList, kStoryChapters) && ChaptersFull(bonusChapterList, kBonusChapters);
}

bool UserData::PadToFullShape() {
  // Both lists are padded before the results are combined; calling inside the || would skip the
  // bonus list whenever the story list had changed.
  bool story = PadChapters(chapterList, kStoryChapters);
  bool bonus = PadChapters(bonusChapterList, kBonusChapters);
  return story || bonus;
}

int GetAllStarCount(const UserData& data) {
  // Summed in a wider type, so the clamping below sees the true total.
  long long sum = 0;
  for (const auto* chapters : {&data.chapterList, &data.bonusChapterList}) {
    for (const auto& chapter : *chapters) {
      for (const auto& stage : chapter.stageList) sum += stage.starCount;
    }
  }
  if (sum > INT_MAX) return INT_MAX;
  if (sum < INT_MIN) return INT_MIN;
  return static_cast<int>(sum);
}

}  // namespace tisa::game
