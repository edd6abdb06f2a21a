// Random play on random boards (fixed seed): whatever the rules decide, no
// room is ever lost or doubled, linked pairs stay side by side, and pieces only
// disappear the ways the rules allow.
#include <gtest/gtest.h>

#include <random>

#include "puzzle/room_rules.h"
#include "stage_builders.h"

namespace tisa::puzzle {
namespace {

using namespace test;

// Writes the map of a random w by h board. About four cells in five start as plain rooms, then
// pairs, pieces and markers are laid over them. Nothing here guarantees a playable map: decorate
// replaces a cell's whole text, so a later pair can wipe out one half of an earlier one and leave
// a one-sided link, which the reader refuses.
std::string random_board(std::mt19937& rng, int w, int h) {
  std::vector<std::string> cells(static_cast<std::size_t>(w * h));
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  for (auto& c : cells)
    if (pick(5) != 0) c = door(1 + pick(4));
  auto decorate = [&](int c, const std::string& extra) { cells[static_cast<std::size_t>(c)] = door(1 + pick(4)) + extra; };
  // Linked pairs: a few side by side and one above the other.
  for (int k = 0; k < 2; ++k) {
    int c = pick(w * h);
    // A side-by-side pair has to stay in one row. On a board 5 wide, c = 4 gives 4 + 1 = 5 and is
    // skipped, because cell 5 starts the next row.
    if (c % w + 1 < w) {
      decorate(c, link(c + 1));
      decorate(c + 1, link(c));
    }
  }
  // Needs at least two rows, since with one row pick would take a remainder by zero. On 5 x 4 the
  // largest v is 14, so its partner is at most 19, the last cell.
  int v = pick(w * (h - 1));
  decorate(v, link(v + w));
  decorate(v + w, link(v));
  const std::string extras[] = {kHeroine, kFox, kMonsterF, kMonsterB, kMonsterG, "<sticked/>",
                                "<oneway>1</oneway>", "<oneway>2</oneway>", kUp + kDown, "<goal/>"};
  for (const std::string& e : extras) {
    int c = pick(w * h);
    // Keeps two pieces out of one cell. The heroine comes first in the list, so she is always
    // placed, while a later extra that lands on a piece is dropped.
    if (cells[static_cast<std::size_t>(c)].find("character") != std::string::npos) continue;
    if (cells[static_cast<std::size_t>(c)].empty()) cells[static_cast<std::size_t>(c)] = door(1 + pick(4));
    cells[static_cast<std::size_t>(c)] += e;
  }
  std::string maps;
  for (int c = 0; c < w * h; ++c)
    if (!cells[static_cast<std::size_t>(c)].empty()) maps += cell(c, cells[static_cast<std::size_t>(c)]);
  return room_map(w, h, maps);
}

int room_count(const RoomState& s) {
  int n = 0;
  for (int c = 0; c < s.cell_count(); ++c) n += s.has_room(c);
  return n;
}

// The ASSERT leaves only this helper, but it must come before the partner's kind is looked up, as
// p may be off the board. Partners carry opposite offsets: rooms at 3 and 8 hold +5 and -5.
void expect_pairs_intact(const RoomStage& stage, const RoomState& s) {
  for (int c = 0; c < s.cell_count(); ++c) {
    if (!s.has_room(c) || !stage.kind_at(s, c).linked()) continue;
    int p = c + stage.kind_at(s, c).link_offset;
    ASSERT_TRUE(p >= 0 && p < s.cell_count() && s.has_room(p)) << "partner of " << c << " missing";
    EXPECT_EQ(stage.kind_at(s, p).link_offset, -stage.kind_at(s, c).link_offset);
  }
}

TEST(Invariants, RandomPlayKeepsRoomsAndPairs) {
  std::mt19937 rng(20261223);
  int boards = 0, moves = 0;
  // Only boards the reader accepts count towards the 600.
  while (boards < 600) {
    auto read = read_room_stage(random_board(rng, 5, 4), "random");
    if (!read.ok()) continue;
    ++boards;
    const RoomStage& stage = *read.value;
    RoomState s = stage.initial;
    const int rooms_at_start = room_count(s);
    for (int step = 0; step < 60; ++step) {
      std::vector<RoomMove> options = candidate_moves(stage, s);
      RoomMoveResult r = apply(stage, s, options[rng() % options.size()]);
      if (r.outcome == MoveOutcome::Refused) {
        EXPECT_EQ(r.state, s);
        continue;
      }
      ++moves;
      ASSERT_EQ(room_count(r.state), rooms_at_start) << "board " << boards << " step " << step;
      expect_pairs_intact(stage, r.state);
      // A cleared or lost stage ends the board, so the piece checks below apply only while play
      // goes on.
      if (r.outcome != MoveOutcome::Continues) break;
      EXPECT_NE(r.state.find_piece(Piece::Heroine), -1);
      // Only the talisman, the fox and monster F ever leave the board.
      for (Piece p : {Piece::MonsterB, Piece::MonsterG}) {
        int before = 0, after = 0;
        for (int c = 0; c < s.cell_count(); ++c) {
          before += s.has_room(c) && s.piece(c) == p;
          after += r.state.has_room(c) && r.state.piece(c) == p;
        }
        EXPECT_EQ(before, after) << to_string(p);
      }
      s = r.state;
    }
  }
  // Guards against a run that proves little because nearly every move was refused.
  EXPECT_GT(moves, 1000);
}

}  // namespace
}  // namespace tisa::puzzle
