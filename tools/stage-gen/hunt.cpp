#include "hunt.h"

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "puzzle/room_stage_reader.h"

namespace stagegen {

using namespace tisa::puzzle;

namespace {

std::uint32_t hunt_seed(std::uint32_t seed, const std::string& code) {
  std::uint32_t h = 2166136261u ^ (seed * 2654435761u) ^ 0x7a11u;
  for (char c : code) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h;
}

// Solves the stage and each first move that tempts, from the file text as the
// game reads it. The first moves get three times the stage's budget: the way
// home after a trap is longer than the stage's own shortest solution.
// The made stage as the game reads its file.
ReadResult<RoomStage> read_made(const Made& m) { return read_room_stage(stage_file_text(m), "XML/" + m.slot.code); }

void hunt_evaluate(Made& m) {
  auto read = read_made(m);
  if (!read.ok()) throw std::runtime_error(read.error);
  EvalOptions o;
  o.max_states = room_state_budget(m.slot);
  o.first_moves = true;
  o.solver_first_moves = true;
  o.only_tempting = true;
  o.first_move_states = 3 * room_state_budget(m.slot);
  m.eval = evaluate_rooms(*read.value, o);
  // The thresholds follow the length: a second pass writes them for the proved length.
  m.lesson_ok = true;
}

// The tempting first moves proved traps by the tests' own bounded search
// (no clear within L + 1 moves after it); the first that proves, or "".
std::string proved_tempting_trap(const Made& m) {
  auto read = read_made(m);
  if (!read.ok()) return "";
  for (const FirstMove& f : m.eval.first)
    if (f.tempting && f.reach == Reach::Beyond &&
        prove_trap(*read.value, f.token, m.eval.length, 3'000'000) == Reach::Beyond)
      return f.token;
  return "";
}

bool has_tempting_trap(const Made& m) { return m.eval.first_known && m.eval.tempting_traps() > 0; }

// A tempting first move the solver gave up on (its budget ran out) may still be
// a trap: the tests' bounded search settles it. True when one proves.
bool settle_unknown(Made& m) {
  bool any = false;
  for (const FirstMove& f : m.eval.first) any |= f.tempting && !f.lost && f.reach == Reach::Unknown;
  if (!any) return false;
  auto read = read_made(m);
  return read.ok() && settle_unknown_traps(*read.value, m.eval, 1'000'000);
}

// A hole trades places with a room beside the heroine's (or two cells further),
// so her room can be pushed, or a room slid up to her door, on the first move:
// without such a move there is no tempting first move to make a trap of.
bool hole_near_heroine(const Slot& s, std::mt19937& rng, RoomDesign& d) {
  int h = -1;
  std::vector<int> holes;
  for (int c = 0; c < d.count(); ++c) {
    if (d.at(c).is_room() && d.at(c).piece == 1) h = c;
    if (d.at(c).kind == RoomCell::Kind::Empty) holes.push_back(c);
  }
  if (h < 0 || holes.empty()) return false;
  int hx = h % d.width, hy = h / d.width;
  std::vector<int> near;
  for (int c = 0; c < d.count(); ++c) {
    int dist = std::abs(c % d.width - hx) + std::abs(c / d.width - hy);
    if (dist >= 1 && dist <= 2 && d.at(c).is_room() && d.at(c).link < 0 && !d.at(c).goal) near.push_back(c);
  }
  if (near.empty()) return false;
  int a = holes[std::uniform_int_distribution<std::size_t>(0, holes.size() - 1)(rng)];
  int b = near[std::uniform_int_distribution<std::size_t>(0, near.size() - 1)(rng)];
  RoomDesign before = d;
  std::swap(d.at(a), d.at(b));
  if (!shape_problem(d, &s).empty()) {
    d = std::move(before);
    return false;
  }
  return true;
}

}  // namespace

double hunt_score(const Made& m, int start_length, int allow_shorter) {
  const Evaluation& e = m.eval;
  if (!e.solvable()) return -1e6;
  Made plain = m;
  plain.eval.first_known = false;
  double score = score_of(plain) + (m.slot.wants_trap() ? 30 : 0);
  int L = e.length;
  // The curve: never more than `allow_shorter` moves shorter than the stage the
  // hunt began from (one by default), never under the slot's least length.
  if (L < start_length - allow_shorter || L < m.slot.min_length) score -= 1000;
  if (L < start_length) score -= 6;
  if (!e.first_known) return score - 300;
  int grade = 0, traps = 0, win = 0, tempting = 0;
  for (const FirstMove& f : e.first) {
    if (!f.tempting || f.lost) continue;
    ++tempting;
    if (f.reach == Reach::Beyond) {
      ++traps;
      grade = 3;
    } else if (f.reach == Reach::Unknown) {
      grade = std::max(grade, 2);
    } else if (f.reach == Reach::Within) {
      grade = std::max(grade, std::min(2, f.total - L));
      win += f.total == L;
    }
  }
  if (grade >= 3) score += 300 + 5.0 * std::min(traps - 1, 3);
  else score += 40.0 * grade;
  score -= 3.0 * std::max(0, win - 1);
  // Something to walk towards when no first move tempts at all.
  if (tempting > 0) score += 20;
  return score;
}

Hunted hunt_slot(const Slot& s, const Made& start, const HuntOptions& o) {
  Hunted h;
  std::mt19937 rng(hunt_seed(o.seed, s.code));
  Made first = start;
  first.slot = s;
  hunt_evaluate(first);
  h.start_length = first.eval.length;
  double first_score = hunt_score(first, h.start_length, o.allow_shorter);
  Made best = first;
  double best_score = first_score;
  auto stop = o.deadline;
  if (o.slot_seconds > 0)
    stop = std::min(stop, std::chrono::steady_clock::now() +
                              std::chrono::milliseconds(static_cast<long long>(o.slot_seconds * 1000)));
  auto out_of_time = [&] { return std::chrono::steady_clock::now() >= stop; };
  int extra = -1;  // climbs left once a trap is in hand
  for (int climb = 0; climb < o.climbs && !out_of_time(); ++climb) {
    if (extra == 0) break;
    if (extra > 0) --extra;
    Made cur;
    bool fresh = std::uniform_real_distribution<double>(0, 1)(rng) < o.fresh_share && extra < 0;
    if (fresh) {
      bool have = false;
      for (int sample = 0; sample < 60 && !have; ++sample) {
        Made cand;
        cand.slot = s;
        bool ok = false;
        for (int tries = 0; tries < 200 && !ok; ++tries) ok = random_room_design(s, rng, cand.room);
        if (!ok) continue;
        hunt_evaluate(cand);
        ++h.tried;
        if (cand.eval.solvable() && cand.eval.length >= s.min_length) {
          cur = std::move(cand);
          have = true;
        }
      }
      if (!have) continue;
    } else {
      cur = extra >= 0 ? best : first;
    }
    double cur_score = hunt_score(cur, h.start_length, o.allow_shorter);
    for (int i = 0; i < o.steps && !out_of_time(); ++i) {
      Made next = cur;
      int changes = 1 + std::uniform_int_distribution<int>(0, 2)(rng);
      bool changed = false;
      for (int c = 0; c < changes; ++c)
        changed |= std::uniform_int_distribution<int>(0, 5)(rng) == 0 ? hole_near_heroine(s, rng, next.room)
                                                                       : mutate_room_design(s, rng, next.room);
      if (!changed) continue;
      hunt_evaluate(next);
      ++h.tried;
      double sc = hunt_score(next, h.start_length, o.allow_shorter);
      if (sc >= cur_score) {
        cur = std::move(next);
        cur_score = sc;
      }
      if (cur_score > best_score && !has_tempting_trap(cur) && settle_unknown(cur)) cur_score = hunt_score(cur, h.start_length, o.allow_shorter);
      if (cur_score > best_score) {
        // A trap only counts once the tests' own search proves it.
        if (has_tempting_trap(cur) && proved_tempting_trap(cur).empty()) {
          cur_score -= 300;
          continue;
        }
        best = cur;
        best_score = cur_score;
        if (has_tempting_trap(best) && extra < 0) extra = std::max(1, o.climbs / 8);
      }
    }
  }
  h.made = best;
  h.made.score = best_score;
  h.trap = has_tempting_trap(best) ? proved_tempting_trap(best) : "";
  h.improved = !h.trap.empty() && best_score > first_score;
  if (out_of_time()) h.note = "time box reached";
  // A start the hunt cannot solve within the slot's state budget (a stage made by hand, say)
  // gives it no length to keep: say so rather than print a length of -1 unexplained.
  if (!first.eval.solvable()) h.note += std::string(h.note.empty() ? "" : "; ") + "the start needs more than the state budget";
  return h;
}

std::vector<Hunted> hunt_slots(const std::vector<Slot>& slots, const std::vector<Made>& starts,
                               const HuntOptions& o, const std::function<void(const Hunted&)>& on_done) {
  std::vector<Hunted> out(slots.size());
  std::vector<std::string> errors(slots.size());
  std::atomic<std::size_t> next{0};
  std::mutex done_mutex;
  auto worker = [&] {
    for (std::size_t i; (i = next++) < slots.size();) {
      try {
        out[i] = hunt_slot(slots[i], starts[i], o);
        std::lock_guard<std::mutex> lock(done_mutex);
        if (on_done) on_done(out[i]);
      } catch (const std::exception& e) {
        errors[i] = e.what();
      }
    }
  };
  std::vector<std::thread> pool;
  for (int j = 0; j < std::clamp(o.jobs, 1, 8); ++j) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  for (const auto& e : errors)
    if (!e.empty()) throw std::runtime_error(e);
  return out;
}

}  // namespace stagegen
