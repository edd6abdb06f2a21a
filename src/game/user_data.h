#pragma once
// The player's saved progress: stars per story and bonus stage, the furthest stages
// opened, the block-slide progress and the end-of-story flag.

#include <cstdint>
#include <string>
#include <vector>

#include "game/stage_code.h"

namespace tisa::game {

class UserData {
 public:
  class Chapter {
   public:
    class Stage {
     public:
      std::int32_t starCount = 0;  // best stars reached, 0 to 3
      bool isFirstPlay = false;    // stored with the record; the game never uses it

      friend bool operator==(const Stage&, const Stage&) = default;
    };

    std::vector<Stage> stageList;

    // A chapter of nine stages at no stars.
    static Chapter New();

    friend bool operator==(const Chapter&, const Chapter&) = default;
  };

  std::vector<Chapter> chapterList;       // story chapters 1 to 9
  std::string clearStage = "C1S1";        // furthest story stage opened
  std::vector<Chapter> bonusChapterList;  // bonus chapters 1 to 3
  std::string clearBonus = "B1S1";        // furthest bonus stage opened
  bool isEnd = false;                     // the story's last chapter has been reached
  std::int32_t currentDLCStage = 1;       // first block-slide stage not yet cleared ("D1S1" = 1)

  // The record of a first run: 9 story and 3 bonus chapters of 9 stages, all at 0 stars.
  static UserData NewRecord();

  // The star record a "C" or "B" code addresses, or nullptr when there is none (another
  // kind, chapter or stage 0, or a list shorter than the code asks for).
  Chapter::Stage* FindStage(const StageCode& code);
  const Chapter::Stage* FindStage(const StageCode& code) const;

  // True when the record has every chapter and stage the game addresses.
  bool HasFullShape() const;
  // Adds the chapters and stages a short record lacks (at 0 stars). Returns true when
  // anything was added.
  bool PadToFullShape();

  friend bool operator==(const UserData&, const UserData&) = default;
};

// Sum of the stars of every story and bonus stage: 0 on a new record, 324 at most when
// every value is within 0 to 3. Saturates instead of overflowing on a hostile record.
int GetAllStarCount(const UserData& data);

}  // namespace tisa::game
