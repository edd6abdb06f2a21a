// stage-gen: makes and checks the shipped stages (see README.md).
//   stage-gen generate [--seed N] [--effort N] [--jobs N] [--only C1S1,D2S3] [--dir DIR] [--keep-better]
//   stage-gen report   [--dir DIR] [--out DIR]     writes REPORT.md, solutions.tsv and traps.tsv
//   stage-gen check    [--dir DIR] [--solutions FILE] [--no-traps]
//   stage-gen order    [--dir DIR]                 shorter stages first within each group of like slots
//   stage-gen show     CODE [--dir DIR]
//   stage-gen read     FILE...                     the reader's verdict on each file
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "generate.h"
#include "hunt.h"
#include "report.h"

namespace {

using namespace stagegen;

struct Args {
  std::string command;
  std::string dir = "resources/XML";
  std::string out = "tools/stage-gen";
  std::string solutions;
  std::set<std::string> only;
  GenOptions gen;
  bool traps = true;
  bool keep_better = false;
  bool from_shipped = false;
  HuntOptions hunt;
  double minutes = 0;  // the hunt's time box, 0 = none
  std::vector<std::string> rest;
};

void usage() {
  std::fputs(
      "usage: stage-gen generate [--seed N] [--effort N] [--jobs N<=8] [--only CODES] [--dir DIR] [--keep-better]\n"
      "                          [--from-shipped]\n"
      "       stage-gen hunt [--only CODES] [--seed N] [--jobs N<=8] [--climbs N] [--steps N] [--minutes M]\n"
      "                      [--slot-minutes M] [--keep-length | --allow-shorter N]\n"
      "       stage-gen report [--dir DIR] [--out DIR] [--only CODES]\n"
      "       stage-gen check [--dir DIR] [--solutions FILE] [--no-traps] [--only CODES]\n"
      "       stage-gen order [--dir DIR]\n"
      "       stage-gen show CODE... [--dir DIR]\n"
      "       stage-gen read FILE...\n",
      stderr);
}

bool parse(int argc, char** argv, Args& a) {
  if (argc < 2) return false;
  a.command = argv[1];
  for (int i = 2; i < argc; ++i) {
    std::string s = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::runtime_error(s + " needs a value");
      return argv[++i];
    };
    if (s == "--dir") a.dir = value();
    else if (s == "--out") a.out = value();
    else if (s == "--solutions") a.solutions = value();
    else if (s == "--seed") a.gen.seed = static_cast<std::uint32_t>(std::stoul(value()));
    else if (s == "--effort") a.gen.effort = std::max(1, std::stoi(value()));
    else if (s == "--jobs") a.gen.jobs = std::stoi(value());
    else if (s == "--no-traps") a.traps = false;
    else if (s == "--climbs") a.hunt.climbs = std::max(1, std::stoi(value()));
    else if (s == "--steps") a.hunt.steps = std::max(1, std::stoi(value()));
    else if (s == "--minutes") a.minutes = std::stod(value());
    else if (s == "--keep-length") a.hunt.allow_shorter = 0;
    else if (s == "--allow-shorter") a.hunt.allow_shorter = std::max(0, std::stoi(value()));
    else if (s == "--slot-minutes") a.hunt.slot_seconds = 60 * std::stod(value());
    else if (s == "--keep-better") a.keep_better = true;
    else if (s == "--from-shipped") a.from_shipped = true;
    else if (s == "--only") {
      std::stringstream in(value());
      std::string code;
      while (std::getline(in, code, ',')) a.only.insert(code);
    } else a.rest.push_back(s);
  }
  if (a.from_shipped) a.gen.start_dir = a.dir;
  return true;
}

std::vector<Slot> chosen(const Args& a) {
  std::vector<Slot> out;
  for (const Slot& s : shipped_curve())
    if (a.only.empty() || a.only.count(s.code)) out.push_back(s);
  return out;
}

bool write_file(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  return static_cast<bool>(f);
}

std::vector<StageInfo> study(const std::vector<Slot>& slots, const std::string& dir, int jobs) {
  std::vector<StageInfo> out(slots.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> pool;
  for (int j = 0; j < std::clamp(jobs, 1, 8); ++j)
    pool.emplace_back([&] {
      for (std::size_t i; (i = next++) < slots.size();) out[i] = study_stage(slots[i], dir, report_options(slots[i]));
    });
  for (auto& t : pool) t.join();
  return out;
}

// Writes one made stage; with --keep-better only when it beats the file there.
// Returns false when the reader refuses it or it cannot be written.
bool write_made(const Args& a, const Made& m) {
  if (!m.eval.solvable()) {
    std::fprintf(stderr, "%s: %s (nothing written)\n", m.slot.code.c_str(), m.note.c_str());
    return true;
  }
  std::string text = stage_file_text(m);
  std::string problem = reader_problem(text, "XML/" + m.slot.code, m.slot.board == Board::Blocks);
  if (!problem.empty()) {
    std::fprintf(stderr, "stage-gen: the reader refuses %s: %s\n", m.slot.code.c_str(), problem.c_str());
    return false;
  }
  std::string path = a.dir + "/" + m.slot.code + ".xml";
  if (a.keep_better) {
    bool ok = false;
    std::string old_text = read_file(path, ok);
    Made old;
    if (ok && load_made(m.slot, old_text, old) && old.score >= m.score) {
      std::printf("%s kept (%.1f >= %.1f)\n", m.slot.code.c_str(), old.score, m.score);
      std::fflush(stdout);
      return true;
    }
  }
  if (!write_file(path, text)) {
    std::fprintf(stderr, "stage-gen: cannot write %s\n", path.c_str());
    return false;
  }
  std::printf("%s L=%d target=%d states=%zu win=%d traps=%d tempting=%d score=%.1f%s\n", m.slot.code.c_str(),
              m.eval.length, m.slot.target, m.eval.explored, m.eval.winning_first(), m.eval.traps(),
              m.eval.tempting_traps(), m.score, m.lesson_ok ? "" : " LESSON NOT NEEDED");
  std::fflush(stdout);
  return true;
}

int generate(const Args& a) {
  std::vector<Slot> slots = chosen(a);
  // A whole run is put in order of length before anything is written; a partial
  // or keep-better run writes each stage as soon as it is made.
  bool whole = a.only.empty() && !a.keep_better;
  bool failed = false;
  std::vector<Made> made = make_slots(slots, a.gen, whole ? std::function<void(const Made&)>() :
      [&](const Made& m) { failed |= !write_made(a, m); });
  if (whole) {
    order_by_length(made);
    for (const Made& m : made) failed |= !write_made(a, m);
  }
  int short_of = 0;
  for (const Made& m : made) short_of += !m.eval.solvable();
  return failed ? 1 : short_of ? 1 : 0;
}

// Looks for a proved tempting trap in each chosen stage from chapter 3 on that
// has none (all of them with --only), writing a stage only when one is found.
int hunt(const Args& a) {
  std::vector<std::pair<Slot, Made>> picked;
  for (const Slot& s : chosen(a)) {
    if (!s.wants_trap()) continue;
    bool ok = false;
    std::string text = read_file(a.dir + "/" + s.code + ".xml", ok);
    Made m;
    if (!ok || !load_made(s, text, m)) {
      std::fprintf(stderr, "stage-gen: %s does not read; nothing to hunt from\n", s.code.c_str());
      return 1;
    }
    if (a.only.empty() && m.eval.tempting_traps() > 0) continue;
    picked.emplace_back(s, std::move(m));
  }
  // The long stages are the slow ones: they go first, so the time box cuts the quick ones last.
  std::stable_sort(picked.begin(), picked.end(),
                   [](const auto& x, const auto& y) { return x.second.eval.length > y.second.eval.length; });
  std::vector<Slot> slots;
  std::vector<Made> starts;
  for (auto& [slot, made] : picked) {
    slots.push_back(slot);
    starts.push_back(std::move(made));
  }
  HuntOptions o = a.hunt;
  o.seed = a.gen.seed;
  o.jobs = a.gen.jobs;
  if (a.minutes > 0)
    o.deadline = std::chrono::steady_clock::now() +
                 std::chrono::milliseconds(static_cast<long long>(a.minutes * 60'000));
  bool failed = false;
  hunt_slots(slots, starts, o, [&](const Hunted& h) {
    std::printf("%s start L=%d -> L=%d trap=%s tried=%ld score=%.1f%s%s\n", h.made.slot.code.c_str(),
                h.start_length, h.made.eval.length, h.trap.empty() ? "-" : h.trap.c_str(), h.tried,
                h.made.score, h.improved ? " WRITTEN" : "", h.note.empty() ? "" : (" (" + h.note + ")").c_str());
    std::fflush(stdout);
    if (!h.improved) return;
    std::string text = stage_file_text(h.made);
    std::string problem = reader_problem(text, "XML/" + h.made.slot.code, false);
    if (!problem.empty()) {
      std::fprintf(stderr, "stage-gen: the reader refuses %s: %s\n", h.made.slot.code.c_str(), problem.c_str());
      failed = true;
      return;
    }
    failed |= !write_file(a.dir + "/" + h.made.slot.code + ".xml", text);
  });
  return failed ? 1 : 0;
}

// Reads the shipped files back as made stages (board and proved length).
int order(const Args& a) {
  std::vector<Made> made;
  for (const Slot& slot : shipped_curve()) {
    EvalOptions o;
    o.max_states = 2'000'000;
    o.first_moves = false;
    StageInfo s = study_stage(slot, a.dir, o);
    if (!s.error.empty() || !s.eval.solvable()) {
      std::fprintf(stderr, "stage-gen: %s: %s\n", slot.code.c_str(), s.error.empty() ? "not proved" : s.error.c_str());
      return 1;
    }
    Made m;
    m.slot = slot;
    m.room = s.room;
    m.block = s.block;
    m.eval = s.eval;
    made.push_back(std::move(m));
  }
  order_by_length(made);
  for (const Made& m : made) {
    std::string text = stage_file_text(m);
    std::string problem = reader_problem(text, "XML/" + m.slot.code, m.slot.board == Board::Blocks);
    if (!problem.empty()) {
      std::fprintf(stderr, "stage-gen: the reader refuses %s: %s\n", m.slot.code.c_str(), problem.c_str());
      return 1;
    }
    if (!write_file(a.dir + "/" + m.slot.code + ".xml", text)) return 1;
  }
  return 0;
}

int report(const Args& a) {
  std::vector<StageInfo> set = study(chosen(a), a.dir, a.gen.jobs);
  if (!write_file(a.out + "/REPORT.md", report_markdown(set)) ||
      !write_file(a.out + "/solutions.tsv", solutions_tsv(set)) ||
      !write_file(a.out + "/traps.tsv", traps_tsv(set))) {
    std::fprintf(stderr, "stage-gen: cannot write into %s\n", a.out.c_str());
    return 1;
  }
  for (const auto& p : check_set(set, nullptr, a.traps)) std::printf("%s\n", p.c_str());
  return 0;
}

int check(const Args& a) {
  std::vector<StageInfo> set = study(chosen(a), a.dir, a.gen.jobs);
  std::map<std::string, std::vector<std::string>> sol;
  bool have = false;
  if (!a.solutions.empty()) {
    bool ok = false;
    std::string text = read_file(a.solutions, ok), err;
    if (!ok) {
      std::fprintf(stderr, "stage-gen: cannot read %s\n", a.solutions.c_str());
      return 1;
    }
    sol = parse_solutions(text, err);
    if (!err.empty()) {
      std::fprintf(stderr, "%s\n", err.c_str());
      return 1;
    }
    have = true;
  }
  auto problems = check_set(set, have ? &sol : nullptr, a.traps);
  for (const auto& p : problems) std::printf("%s\n", p.c_str());
  std::printf("%zu stages, %zu problems\n", set.size(), problems.size());
  return problems.empty() ? 0 : 1;
}

int show(const Args& a) {
  for (const std::string& code : a.rest) {
    const Slot* slot = find_slot(code);
    if (!slot) {
      std::fprintf(stderr, "stage-gen: no slot %s\n", code.c_str());
      return 1;
    }
    StageInfo s = study_stage(*slot, a.dir, report_options(*slot));
    std::printf("%s  %s  (%s)\n", code.c_str(), slot->mechanics().c_str(), slot->line.c_str());
    if (!s.error.empty()) {
      std::printf("%s\n", s.error.c_str());
      continue;
    }
    std::printf("%s", s.blocks() ? block_board_text(s.block).c_str() : room_board_text(s.room).c_str());
    std::printf("L=%d states=%zu solution: %s\n", s.eval.length, s.eval.explored, join(s.eval.tokens).c_str());
    if (!s.blocks()) std::printf("Start3=%d Start2=%d weather=%s\n", s.room.start3, s.room.start2, s.room.weather.c_str());
    std::printf("first moves:");
    for (const FirstMove& f : s.eval.first) {
      std::printf(" %s=", f.token.c_str());
      if (f.lost) std::printf("lost");
      else if (f.reach == Reach::Within) std::printf("%d", f.total);
      else if (f.reach == Reach::Beyond) std::printf("%s", f.dead ? "dead" : ">L+2");
      else std::printf("?");
      if (f.tempting) std::printf("*");
    }
    std::printf("\n\n");
  }
  return 0;
}

int read_files(const Args& a) {
  int bad = 0;
  for (const std::string& path : a.rest) {
    bool ok = false;
    std::string text = read_file(path, ok);
    std::string name = path.substr(path.find_last_of('/') + 1);
    bool blocks = !name.empty() && name[0] == 'D';
    std::string problem = ok ? reader_problem(text, path, blocks) : path + ": cannot be read";
    if (problem.empty()) std::printf("%s: read\n", path.c_str());
    else {
      std::printf("%s\n", problem.c_str());
      ++bad;
    }
  }
  return bad ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  Args a;
  try {
    if (!parse(argc, argv, a)) {
      usage();
      return 2;
    }
    if (a.command == "generate") return generate(a);
    if (a.command == "report") return report(a);
    if (a.command == "hunt") return hunt(a);
    if (a.command == "check") return check(a);
    if (a.command == "order") return order(a);
    if (a.command == "show") return show(a);
    if (a.command == "read") return read_files(a);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "stage-gen: %s\n", e.what());
    return 1;
  }
  usage();
  return 2;
}
