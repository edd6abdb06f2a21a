/*
 * Wraps a stage as a search space and hands it to SolveSpace together with decode, which turns the
 * 32-bit move codes back into moves. States travel as byte keys: expand unpacks one, tries the
 * four slides of each unlocked piece and emits the packed children.
 */
#include "puzzle/block_solver.h"

#include <vector>

#include "puzzle/bfs_search.h"
#include "puzzle/block_rules.h"

namespace tisa::puzzle {

namespace {

// Four codes per cell, indexed by kDirections: cell 7 going Up gives 7 * 4 + 2 = 30, and decode
// splits 30 into 7 and 2.
std::uint32_t encode(const BlockMove& m) {
  std::uint32_t sub = 0;
  for (std::uint32_t i = 0; i < 4; ++i)
    if (kDirections[i] == m.dir) sub = i;
  return static_cast<std::uint32_t>(m.cell) * 4 + sub;
}

BlockMove decode(std::uint32_t code) {
  return {static_cast<int>(code / 4), kDirections[code % 4]};
}

class BlockSpace {
 public:
  BlockSpace(const BlockStage& stage, const BlockState& from) : stage_(stage), from_(from) {
    // The start must be sorted like the children finish_slide returns, or the same position could
    // appear under two keys.
    stage_.canonicalize(from_);
  }

  std::size_t key_size() const { return from_.key_size(); }
  void initial_key(std::uint8_t* out) const { from_.write_key(out); }
  bool solved(const std::uint8_t* key) const {
    return stage_.heroine_on_goal(BlockState::from_key(key, stage_.pieces.size()));
  }

  template <class Emit>
  void expand(const std::uint8_t* key, Emit&& emit) const {
    BlockState s = BlockState::from_key(key, stage_.pieces.size());
    stage_.fill_occupancy(s, occ_);
    std::vector<std::uint8_t> child(key_size());
    for (std::size_t i = 0; i < stage_.pieces.size(); ++i) {
      if (stage_.pieces[i].locked) continue;
      for (Direction d : kDirections) {
        int target = slide_target(stage_, occ_, static_cast<int>(i), s.anchor[i], d);
        if (target < 0) continue;
        BlockMove m{s.anchor[i], d};
        BlockMoveResult r = finish_slide(stage_, s, static_cast<int>(i), target);
        // child is overwritten by the next slide, so emit must use or copy the bytes before it
        // returns.
        r.state.write_key(child.data());
        emit(encode(m), child.data(), r.outcome == MoveOutcome::Cleared);
      }
    }
  }

 private:
  const BlockStage& stage_;
  BlockState from_;
  mutable std::vector<char> occ_;  // reused occupancy buffer
};

}  // namespace

Solution<BlockMove> solve_blocks_from(const BlockStage& stage, const BlockState& from,
                                      const SolveLimits& limits) {
  BlockSpace space(stage, from);
  return SolveSpace<BlockMove>(space, limits, decode);
}

Solution<BlockMove> solve_blocks(const BlockStage& stage, const SolveLimits& limits) {
  return solve_blocks_from(stage, stage.initial, limits);
}

}  // namespace tisa::puzzle
