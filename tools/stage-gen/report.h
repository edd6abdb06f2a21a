#pragma once
// Reading the shipped set back: each file through the game's reader, proved by
// the solver, checked against its slot and the set's rules, and written up as
// tools/stage-gen/REPORT.md and solutions.tsv.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "analysis.h"
#include "block_design.h"
#include "curve.h"
#include "puzzle/block_stage.h"
#include "puzzle/room_stage.h"
#include "room_design.h"

namespace stagegen {

struct StageInfo {
  Slot slot;
  std::string path;
  std::string error;  // the reader's message, or why the file could not be studied
  RoomDesign room;
  BlockDesign block;
  std::optional<tisa::puzzle::RoomStage> room_stage;    // as the reader gave it
  std::optional<tisa::puzzle::BlockStage> block_stage;
  Evaluation eval;
  bool lesson_ok = true;

  bool blocks() const { return slot.board == Board::Blocks; }
  int width() const { return blocks() ? block.width : room.width; }
  int height() const { return blocks() ? block.height : room.height; }
};

// Reads and studies the stage of a slot from DIR/CODE.xml.
StageInfo study_stage(const Slot& slot, const std::string& dir, const EvalOptions& o);
// The options the report and the checks use: first moves looked at, traps followed to their end.
EvalOptions report_options(const Slot& slot);

// Everything wrong with the set, one line each ("" when nothing); `solutions`
// maps each code to its recorded tokens (solutions.tsv) when given.
std::vector<std::string> check_set(const std::vector<StageInfo>& set,
                                   const std::map<std::string, std::vector<std::string>>* solutions,
                                   bool check_traps);
// The rules over the whole set: no mirror twins, lengths rising within each
// chapter, block-slide boards growing chapter by chapter. Needs only the boards
// and each stage's length.
std::vector<std::string> check_set_rules(const std::vector<StageInfo>& set);
// Rules of one stage alone (used by check_set).
std::vector<std::string> check_stage(const StageInfo& s, const std::vector<std::string>* recorded,
                                     bool check_traps);

std::string report_markdown(const std::vector<StageInfo>& set);
std::string solutions_tsv(const std::vector<StageInfo>& set);
// traps.tsv: CODE<TAB>token<TAB>"dead" or "longer"<TAB>"tempting" or "-", one proved
// trap per stage that has one (tempting ones first); a stage from chapter 3 on
// without one is listed as CODE<TAB>-<TAB>none<TAB>-.
std::string traps_tsv(const std::vector<StageInfo>& set);
// Parses traps.tsv into code -> token.
std::map<std::string, std::string> parse_traps(const std::string& text);
// Parses solutions.tsv: CODE<TAB>L<TAB>tokens.
std::map<std::string, std::vector<std::string>> parse_solutions(const std::string& text,
                                                                std::string& error);

std::string read_file(const std::string& path, bool& ok);

}  // namespace stagegen
