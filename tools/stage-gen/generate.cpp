#include "generate.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "puzzle/block_stage_reader.h"
#include "puzzle/room_stage_reader.h"

namespace stagegen {

using namespace tisa::puzzle;

namespace {

std::uint32_t slot_seed(std::uint32_t seed, const std::string& code) {
  std::uint32_t h = 2166136261u ^ seed;
  for (char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

std::string comment_of(const Made& m) {
  return m.slot.code + ": " + m.slot.mechanics() + "; shortest solution " +
         std::to_string(m.eval.length) + " (made by tools/stage-gen)";
}

// Evaluates a made stage from its file text, as the game would read it.
void evaluate(Made& m, bool with_first_moves) {
  std::string text = stage_file_text(m);
  std::string name = "XML/" + m.slot.code;
  EvalOptions o;
  o.first_moves = with_first_moves;
  if (m.slot.board == Board::Rooms) {
    auto read = read_room_stage(text, name);
    if (!read.ok()) throw std::runtime_error(read.error);
    o.max_states = room_state_budget(m.slot);
    o.first_move_states = room_state_budget(m.slot);
    o.solver_first_moves = true;
    o.only_tempting = false;
    m.eval = evaluate_rooms(*read.value, o);
    m.lesson_ok = true;
    if (m.slot.lesson && m.eval.solvable()) {
      if (m.slot.little_walls > 0)
        m.lesson_ok = needs_double_press(*read.value, 60, 200'000);
      else
        m.lesson_ok = needs_heroine_room(*read.value, 200'000);
    }
  } else {
    auto read = read_block_stage(text, name);
    if (!read.ok()) throw std::runtime_error(read.error);
    o.max_states = block_state_budget(m.slot);
    o.first_move_states = 30'000;
    m.eval = evaluate_blocks(*read.value, o);
  }
  m.score = score_of(m);
}

bool promising(const Made& m) {
  return m.eval.solvable() && m.eval.length >= std::max(m.slot.min_length, m.slot.target - 2);
}

}  // namespace

std::size_t room_state_budget(const Slot& s) {
  if (s.kind() == 'C' && s.chapter() <= 2) return 20'000;
  if (s.kind() == 'C' && s.chapter() <= 5) return 50'000;
  return 100'000;
}

std::size_t block_state_budget(const Slot&) { return 80'000; }

std::string stage_file_text(const Made& m) {
  if (m.slot.board == Board::Blocks) return to_xml(m.block, comment_of(m));
  RoomDesign d = m.room;
  int length = std::max(1, m.eval.length);
  d.start3 = start3_for(m.slot, length);
  d.start2 = start2_for(m.slot, length);
  d.weather = m.slot.weather;
  return to_xml(d, comment_of(m));
}

std::string reader_problem(const std::string& text, const std::string& name, bool blocks) {
  if (blocks) {
    auto r = read_block_stage(text, name);
    return r.ok() ? "" : r.error;
  }
  auto r = read_room_stage(text, name);
  return r.ok() ? "" : r.error;
}

double score_of(const Made& m) {
  const Slot& s = m.slot;
  const Evaluation& e = m.eval;
  if (!e.solvable()) return -1e6;
  int L = e.length;
  double score = 0;
  if (L < s.target) score -= 10.0 * (s.target - L);
  else score -= 3.0 * (L - s.target) + 8.0 * std::max(0, L - s.target - 1);
  if (L < s.min_length) score -= 100;
  std::size_t budget = s.board == Board::Rooms ? room_state_budget(s) : block_state_budget(s);
  if (e.explored > budget) score -= 500;
  score -= 3.0 * static_cast<double>(e.explored) / static_cast<double>(budget);
  for (std::size_t i = 1; i < e.tokens.size(); ++i)
    if (e.tokens[i] == e.tokens[i - 1]) score -= 5;  // the same press twice in a row is dull
  if (s.board == Board::Rooms) {
    const Features& f = e.features;
    if (s.lesson) score += m.lesson_ok ? 60 : -300;
    if (!(s.lesson && s.little_walls == 0) && f.heroine_walks >= 2) score += 4;
    if (s.little_walls > 0 && f.double_press) score += 6;
    if (s.monster_b + s.monster_f + s.monster_g > 0 && f.monster_walked) score += 3;
    if (s.monster_b > 0 && s.monster_f > 0 && f.f_eaten) score += 4;
    if (s.portal && f.warp) score += 6;
    if (s.linked > 0 && f.linked_moved) score += 5;
    if (s.clouds > 0 && f.cloud_moved) score += 5;
    if (s.oneway > 0 && f.oneway_moved) score += 4;
  }
  if (e.first_known) {
    int win = e.winning_first();  // among the first moves looked at
    score -= 3.0 * std::max(0, win - 1);
    if (s.wants_trap()) {
      // Graded, so the climb can walk towards a trap: a first move that costs
      // one or two moves more is on the way to one that costs three.
      int grade = 0;
      for (const FirstMove& f : e.first) {
        if (f.reach == Reach::Beyond) grade = 3;
        else if (f.reach == Reach::Within) grade = std::max(grade, std::min(3, f.total - L));
      }
      score += grade >= 3 ? 25 : 3.0 * grade;
      if (e.tempting_traps() > 0) score += 10;
    } else if (s.board == Board::Rooms && e.traps() > 0) {
      score += 2;
    }
  } else if (s.wants_trap()) {
    score -= 30;  // not looked at yet: counts as no trap
  }
  return score;
}

Made make_slot(const Slot& s, const GenOptions& o) {
  std::mt19937 rng(slot_seed(o.seed, s.code));
  Made best;
  best.slot = s;
  const int restarts = 3 * o.effort;
  const int steps = 120 * o.effort;
  for (int r = 0; r < restarts; ++r) {
    Made cur;
    cur.slot = s;
    // Start from a solvable board when one turns up among a few random ones:
    // the climb has nothing to follow among boards that cannot be cleared.
    bool have = false;
    if (!o.start_dir.empty()) {
      std::ifstream in(o.start_dir + "/" + s.code + ".xml", std::ios::binary);
      std::ostringstream text;
      text << in.rdbuf();
      Made start;
      if (in && load_made(s, text.str(), start)) {
        cur = std::move(start);
        have = true;
      }
    }
    for (int sample = 0; sample < 40 && !(have && cur.eval.solvable()); ++sample) {
      Made cand;
      cand.slot = s;
      bool ok = false;
      for (int tries = 0; tries < 200 && !ok; ++tries)
        ok = s.board == Board::Rooms ? random_room_design(s, rng, cand.room)
                                     : random_block_design(s, rng, cand.block);
      if (!ok) continue;
      evaluate(cand, false);
      if (!have || cand.eval.solvable()) cur = std::move(cand);
      have = true;
    }
    if (!have) continue;
    if (promising(cur)) evaluate(cur, true);
    for (int i = 0; i < steps; ++i) {
      Made next = cur;
      int changes = 1 + std::uniform_int_distribution<int>(0, 1)(rng);
      bool changed = false;
      for (int c = 0; c < changes; ++c)
        changed |= s.board == Board::Rooms ? mutate_room_design(s, rng, next.room)
                                           : mutate_block_design(s, rng, next.block);
      if (!changed) continue;
      evaluate(next, false);
      if (promising(next)) evaluate(next, true);
      if (next.score >= cur.score) cur = std::move(next);
    }
    if (cur.score > best.score) best = cur;
  }
  if (!best.eval.solvable()) best.note = "no solvable board found";
  return best;
}

bool load_made(const Slot& s, const std::string& text, Made& out) {
  Made m;
  m.slot = s;
  std::string error;
  bool ok = s.board == Board::Rooms ? from_xml(text, m.room, error) : from_xml(text, m.block, error);
  if (!ok || !reader_problem(text, "XML/" + s.code, s.board == Board::Blocks).empty()) return false;
  if ((s.board == Board::Rooms ? shape_problem(m.room, &s) : shape_problem(m.block, &s)) != "") return false;
  evaluate(m, false);
  if (promising(m)) evaluate(m, true);
  out = std::move(m);
  return true;
}

std::vector<Made> make_slots(const std::vector<Slot>& slots, const GenOptions& o,
                             const std::function<void(const Made&)>& on_made) {
  std::vector<Made> out(slots.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::string> errors(slots.size());
  std::mutex done_mutex;
  auto worker = [&] {
    for (;;) {
      std::size_t i = next++;
      if (i >= slots.size()) return;
      try {
        out[i] = make_slot(slots[i], o);
        if (on_made) {
          std::lock_guard<std::mutex> lock(done_mutex);
          on_made(out[i]);
        }
        std::fprintf(stderr, "made %s: L=%d states=%zu score=%.1f\n", slots[i].code.c_str(),
                     out[i].eval.length, out[i].eval.explored, out[i].score);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  int jobs = std::clamp(o.jobs, 1, 8);
  for (int j = 0; j < jobs; ++j) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  for (const auto& e : errors)
    if (!e.empty()) throw std::runtime_error(e);
  return out;
}

void order_by_length(std::vector<Made>& made) {
  std::map<std::string, std::vector<std::size_t>> groups;
  for (std::size_t i = 0; i < made.size(); ++i)
    if (!made[i].slot.lesson) groups[made[i].slot.group()].push_back(i);
  for (auto& [name, idx] : groups) {
    if (idx.size() < 2) continue;
    std::vector<Made> items;
    for (std::size_t i : idx) items.push_back(made[i]);
    std::stable_sort(items.begin(), items.end(), [](const Made& a, const Made& b) {
      if (a.eval.length != b.eval.length) return a.eval.length < b.eval.length;
      return a.eval.explored < b.eval.explored;
    });
    for (std::size_t k = 0; k < idx.size(); ++k) {
      Slot slot = made[idx[k]].slot;
      made[idx[k]] = items[k];
      made[idx[k]].slot = slot;
    }
  }
}

}  // namespace stagegen
