#include "report.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <set>
#include <sstream>

#include "generate.h"
#include "puzzle/block_stage_reader.h"
#include "puzzle/room_stage_reader.h"

namespace stagegen {

using namespace tisa::puzzle;

std::string read_file(const std::string& path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  if (!ok) return "";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

EvalOptions report_options(const Slot& slot) {
  EvalOptions o;
  o.max_states = 2'000'000;
  o.first_moves = true;
  std::size_t budget = slot.board == Board::Rooms ? room_state_budget(slot) : block_state_budget(slot);
  o.first_move_states = slot.board == Board::Rooms ? 1'000'000 : std::max<std::size_t>(60'000, budget * 2);
  o.solver_first_moves = true;
  return o;
}

StageInfo study_stage(const Slot& slot, const std::string& dir, const EvalOptions& o) {
  StageInfo s;
  s.slot = slot;
  s.path = dir + "/" + slot.code + ".xml";
  bool ok = false;
  std::string text = read_file(s.path, ok);
  if (!ok) {
    s.error = s.path + ": cannot be read";
    return s;
  }
  std::string name = "XML/" + slot.code;
  if (s.blocks()) {
    auto read = read_block_stage(text, name);
    if (!read.ok()) {
      s.error = read.error;
      return s;
    }
    std::string err;
    from_xml(text, s.block, err);
    s.eval = evaluate_blocks(*read.value, o);
    s.block_stage = *read.value;
  } else {
    auto read = read_room_stage(text, name);
    if (!read.ok()) {
      s.error = read.error;
      return s;
    }
    std::string err;
    from_xml(text, s.room, err);
    s.eval = evaluate_rooms(*read.value, o);
    s.room_stage = *read.value;
    // A tempting first move the solver gave up on (its budget ran out) is settled
    // by the bounded search the tests prove traps with.
    if (o.first_moves && s.eval.solvable() && slot.wants_trap()) settle_unknown_traps(*read.value, s.eval, 3'000'000);
    if (slot.lesson && s.eval.solvable())
      s.lesson_ok = slot.little_walls > 0 ? needs_double_press(*read.value, 60, 500'000)
                                          : needs_heroine_room(*read.value, 500'000);
  }
  return s;
}

std::vector<std::string> check_stage(const StageInfo& s, const std::vector<std::string>* recorded,
                                     bool check_traps) {
  std::vector<std::string> out;
  const std::string& code = s.slot.code;
  auto bad = [&](const std::string& what) { out.push_back(code + ": " + what); };
  if (!s.error.empty()) {
    bad(s.error);
    return out;
  }
  if (!s.eval.solvable()) {
    bad("not proved solvable");
    return out;
  }
  int L = s.eval.length;
  std::string shape = s.blocks() ? shape_problem(s.block, &s.slot) : shape_problem(s.room, &s.slot);
  if (!shape.empty()) bad(shape);
  if (recorded) {
    if (static_cast<int>(recorded->size()) != L)
      bad("the recorded solution has " + std::to_string(recorded->size()) + " moves, the shortest " +
          std::to_string(L));
    Replay r = s.blocks() ? replay_blocks(*s.block_stage, *recorded) : replay_rooms(*s.room_stage, *recorded);
    if (!r.parsed) bad("the recorded solution has a token that is not a cell and a letter");
    else if (!r.cleared || r.moves != static_cast<int>(recorded->size()))
      bad("the recorded solution does not replay to a clear in " + std::to_string(recorded->size()) + " moves");
    if (r.timing) bad("the recorded solution has a move whose turn rests on timing");
  }
  if (!s.blocks()) {
    if (L > s.room.start3 - 1) bad("Start3 " + std::to_string(s.room.start3) + " leaves no three stars for " + std::to_string(L) + " moves");
    if (s.room.start2 < 0) bad("Start2 below 0");
    if (s.room.weather != s.slot.weather) bad("weather \"" + s.room.weather + "\" is not the chapter's");
    bool late = s.slot.kind() == 'B' || s.slot.chapter() >= 4;
    bool after_first = s.slot.kind() == 'B' || s.slot.chapter() >= 2;
    if (after_first && L < 3) bad("shorter than 3 moves after chapter 1");
    if (late && L < 6) bad("shorter than 6 moves from chapter 4 on");
    if (!s.lesson_ok)
      bad(s.slot.little_walls ? "the lesson can be cleared without turning the little wall"
                              : "the lesson can be cleared without moving Tisa's room");
    if (check_traps && s.slot.wants_trap() && s.eval.traps() == 0) bad("no proved tempting wrong first move");
  }
  if (L < s.slot.min_length) bad("shorter than the slot's least length");
  return out;
}

std::vector<std::string> check_set(const std::vector<StageInfo>& set,
                                   const std::map<std::string, std::vector<std::string>>* solutions,
                                   bool check_traps) {
  std::vector<std::string> out;
  for (const StageInfo& s : set) {
    const std::vector<std::string>* rec = nullptr;
    if (solutions) {
      auto it = solutions->find(s.slot.code);
      if (it == solutions->end()) out.push_back(s.slot.code + ": no recorded solution");
      else rec = &it->second;
    }
    for (auto& p : check_stage(s, rec, check_traps)) out.push_back(p);
  }
  for (auto& p : check_set_rules(set)) out.push_back(p);
  return out;
}

std::vector<std::string> check_set_rules(const std::vector<StageInfo>& set) {
  std::vector<std::string> out;
  std::map<std::string, std::string> keys;
  for (const StageInfo& s : set) {
    if (!s.error.empty()) continue;
    std::string key = s.blocks() ? "D" + mirror_key(s.block) : "R" + mirror_key(s.room);
    auto [it, fresh] = keys.emplace(key, s.slot.code);
    if (!fresh) out.push_back(s.slot.code + ": the same board as " + it->second + " up to mirroring");
  }
  // Lengths rise within each chapter: the last four stages are longer on average than the first four.
  std::map<std::string, std::vector<int>> chapter;
  std::map<int, std::vector<int>> block_cells;
  for (const StageInfo& s : set) {
    if (!s.eval.solvable() || s.slot.stage() == 0) continue;
    chapter[s.slot.code.substr(0, 2)].push_back(s.eval.length);
    if (s.blocks()) block_cells[s.slot.chapter()].push_back(s.width() * s.height());
  }
  for (auto& [name, lengths] : chapter) {
    if (lengths.size() < 8) continue;
    double first = 0, last = 0;
    for (std::size_t i = 0; i < 4; ++i) first += lengths[i];
    for (std::size_t i = lengths.size() - 4; i < lengths.size(); ++i) last += lengths[i];
    if (last <= first) out.push_back(name + ": lengths do not rise within the chapter");
  }
  // Block-slide boards grow chapter by chapter.
  double prev_mean = 0;
  int prev_max = 0;
  for (auto& [ch, cells] : block_cells) {
    double mean = 0;
    for (int c : cells) mean += c;
    mean /= static_cast<double>(cells.size());
    int mx = *std::max_element(cells.begin(), cells.end());
    if (mean <= prev_mean || mx < prev_max)
      out.push_back("D" + std::to_string(ch) + ": the boards do not grow from the chapter before");
    prev_mean = mean;
    prev_max = mx;
  }
  return out;
}

namespace {

std::string bar(int n) { return std::string(static_cast<std::size_t>(std::max(0, n)), '#'); }

}  // namespace

std::string report_markdown(const std::vector<StageInfo>& set) {
  std::ostringstream o;
  o << "# The stage set\n\n"
    << "Generated by `stage-gen report` from resources/XML; do not edit by hand.\n\n"
    << "Columns: board size; what is on it; L, the shortest solution (moves, or slides on the\n"
    << "block-slide board); the star thresholds; first moves: accepted first moves, how many of\n"
    << "them begin a shortest solution (win), how many still allow a solution (alive), the\n"
    << "proved traps (after the move no solution exists, or the shortest is at least\n"
    << "3 moves longer) and the dead ends among them (no solution at all); the trap shown is a\n"
    << "tempting one when there is one (the heroine walks or her room moves, marked *); states,\n"
    << "what the solver explored to prove L (a measure of difficulty); the curve of L.\n\n";
  std::string chapter;
  std::map<std::string, std::vector<int>> lengths;
  for (const StageInfo& s : set) {
    std::string ch = s.slot.code.substr(0, 2);
    if (ch != chapter) {
      chapter = ch;
      o << "\n## " << (s.slot.kind() == 'C' ? "Story chapter " : s.slot.kind() == 'B' ? "Bonus chapter " : "Block-slide chapter ")
        << s.slot.chapter() << "\n\n";
      if (s.blocks())
        o << "| stage | size | pieces | L | first moves | win | states | curve |\n|---|---|---|---|---|---|---|---|\n";
      else
        o << "| stage | size | pieces | weather | L | Start3 | Start2 | first moves | win | alive | traps | dead | trap | states | curve |\n"
          << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    }
    if (!s.error.empty() || !s.eval.solvable()) {
      o << "| " << s.slot.code << " | | " << (s.error.empty() ? "not proved" : s.error) << " |\n";
      continue;
    }
    const Evaluation& e = s.eval;
    lengths[ch].push_back(e.length);
    o << "| " << s.slot.code << " | " << s.width() << " x " << s.height() << " | " << s.slot.mechanics() << " | ";
    if (s.blocks()) {
      o << e.length << " | " << e.first.size() << " | " << e.winning_first() << " | " << e.explored << " | `"
        << bar(e.length) << "` |\n";
    } else {
      std::string trap = e.trap_token();
      bool tempting = false;
      for (const auto& f : e.first)
        if (f.token == trap && f.tempting) tempting = true;
      o << (s.room.weather.empty() ? "-" : s.room.weather) << " | " << e.length << " | " << s.room.start3 << " | "
        << s.room.start2 << " | " << e.first.size() << " | " << e.winning_first() << " | " << e.alive_first()
        << " | " << e.traps() << " | " << e.dead_first() << " | " << (trap.empty() ? "-" : trap + (tempting ? "*" : ""))
        << " | " << e.explored << " | `" << bar(e.length) << "` |\n";
    }
  }
  o << "\n## Mean length by chapter\n\n| chapter | stages | mean L | first four | last four |\n|---|---|---|---|---|\n";
  for (const StageInfo& s : set) {
    std::string ch = s.slot.code.substr(0, 2);
    auto it = lengths.find(ch);
    if (it == lengths.end()) continue;
    const auto& v = it->second;
    double mean = 0, first = 0, last = 0;
    for (int x : v) mean += x;
    mean /= static_cast<double>(v.size());
    std::size_t k = std::min<std::size_t>(4, v.size());
    for (std::size_t i = 0; i < k; ++i) first += v[i];
    for (std::size_t i = v.size() - k; i < v.size(); ++i) last += v[i];
    o << "| " << ch << " | " << v.size() << " | " << std::fixed << std::setprecision(1) << mean << " | "
      << first / static_cast<double>(k) << " | " << last / static_cast<double>(k) << " |\n";
    lengths.erase(it);
  }
  return o.str();
}

std::string solutions_tsv(const std::vector<StageInfo>& set) {
  std::ostringstream o;
  for (const StageInfo& s : set) {
    if (!s.eval.solvable()) continue;
    o << s.slot.code << '\t' << s.eval.length << '\t' << join(s.eval.tokens) << '\n';
  }
  return o.str();
}

std::string traps_tsv(const std::vector<StageInfo>& set) {
  std::ostringstream o;
  for (const StageInfo& s : set) {
    std::string t = s.eval.trap_token();
    if (t.empty()) {
      // Wanted but not found: listed, so the gap stays visible.
      if (s.slot.wants_trap()) o << s.slot.code << "\t-\tnone\t-\n";
      continue;
    }
    for (const FirstMove& f : s.eval.first)
      if (f.token == t)
        o << s.slot.code << '\t' << t << '\t' << (f.dead ? "dead" : "longer") << '\t'
          << (f.tempting ? "tempting" : "-") << '\n';
  }
  return o.str();
}

std::map<std::string, std::string> parse_traps(const std::string& text) {
  std::map<std::string, std::string> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    auto cols = split(line);
    if (cols.size() >= 2) out[cols[0]] = cols[1];
  }
  return out;
}

std::map<std::string, std::vector<std::string>> parse_solutions(const std::string& text,
                                                                std::string& error) {
  std::map<std::string, std::vector<std::string>> out;
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    if (line.empty()) continue;
    std::size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) {
      error = "solutions.tsv line " + std::to_string(n) + ": not CODE<TAB>L<TAB>tokens";
      return {};
    }
    std::vector<std::string> tokens = split(line.substr(b + 1));
    if (std::to_string(tokens.size()) != line.substr(a + 1, b - a - 1)) {
      error = "solutions.tsv line " + std::to_string(n) + ": L is not the number of tokens";
      return {};
    }
    out[line.substr(0, a)] = tokens;
  }
  return out;
}

}  // namespace stagegen
