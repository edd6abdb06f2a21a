#pragma once
// The trap hunt: from a stage already made, small changes climbed with a score
// that puts a proved tempting wrong first move (one after which the heroine
// cannot be brought home in fewer than L + 2 further moves) far above
// everything else, while the stage keeps its slot's pieces, its lesson, its
// state budget and a length no shorter than one move under the stage it
// started from. Each slot has its own random stream, so a hunt run to its step
// count gives the same stage whatever the order the workers take the slots in.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "generate.h"

namespace stagegen {

struct HuntOptions {
  std::uint32_t seed = 1;
  int jobs = 6;
  int climbs = 40;        // climbs per slot, each from the stage it started from or a fresh board
  int steps = 400;        // changes tried per climb
  double fresh_share = 0.25;  // share of climbs that start from a random board
  // Stop the slot's hunt at this moment whatever it has reached (the run's time box).
  std::chrono::steady_clock::time_point deadline = std::chrono::steady_clock::time_point::max();
  // And each slot's hunt at most this long (0 = no limit), so one slow slot cannot take the run.
  double slot_seconds = 0;
  int allow_shorter = 1;  // how many moves shorter than the start the stage may become
};

struct Hunted {
  Made made;          // the best stage found (the start when nothing better turned up)
  bool improved = false;
  std::string trap;   // the proved tempting trap of `made`, "" when none
  int start_length = -1;
  long tried = 0;     // candidates evaluated
  std::string note;
};

// The hunt's score of a made stage evaluated with its tempting first moves.
double hunt_score(const Made& m, int start_length, int allow_shorter = 1);

// Hunts one slot from `start` (a made stage of that slot).
Hunted hunt_slot(const Slot& s, const Made& start, const HuntOptions& o);

// Hunts the slots on up to eight threads; `on_done` sees each result as it comes, one at a time.
std::vector<Hunted> hunt_slots(const std::vector<Slot>& slots, const std::vector<Made>& starts,
                               const HuntOptions& o, const std::function<void(const Hunted&)>& on_done);

}  // namespace stagegen
