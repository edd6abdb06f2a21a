#pragma once
// Making the stages: random boards for a slot, solved and climbed by small
// changes while the score rises. Every candidate is written as a file and read
// back through the game's reader before it is solved, so what is scored is what
// ships. Deterministic for a seed: each slot has its own random stream.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "analysis.h"
#include "block_design.h"
#include "curve.h"
#include "room_design.h"

namespace stagegen {

struct Made {
  Slot slot;
  RoomDesign room;    // room-sliding slots
  BlockDesign block;  // block-slide slots
  Evaluation eval;
  double score = -1e18;
  bool lesson_ok = true;
  std::string note;   // why the slot fell short, if it did
};

struct GenOptions {
  std::uint32_t seed = 1;
  int effort = 1;  // scales restarts and climbing steps
  int jobs = 4;
  // When set, every climb starts from the stage already in DIR/CODE.xml (if it
  // reads) instead of a random board: small changes to a good stage, looking for a trap.
  std::string start_dir;
};

// The states the proof of one stage may take: the CI proof of the whole set
// must stay under 10 s on one core.
std::size_t room_state_budget(const Slot& s);
std::size_t block_state_budget(const Slot& s);

// The file text of a made stage (thresholds from its slot and length).
std::string stage_file_text(const Made& m);

// Reads a stage text with the game's reader; "" or the reader's message.
std::string reader_problem(const std::string& text, const std::string& name, bool blocks);

Made make_slot(const Slot& s, const GenOptions& o);
// Makes the slots on up to four threads; `on_made` (if given) sees each stage as
// soon as it is made, one at a time.
std::vector<Made> make_slots(const std::vector<Slot>& slots, const GenOptions& o,
                             const std::function<void(const Made&)>& on_made = nullptr);

// Within each group of slots with the same pieces, the shorter stage comes first.
void order_by_length(std::vector<Made>& made);

double score_of(const Made& m);

// A stage file read back as a made stage and scored as the climb scores it
// (for keeping the better of a new stage and the one already written).
bool load_made(const Slot& s, const std::string& text, Made& out);

}  // namespace stagegen
