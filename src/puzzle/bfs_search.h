#pragma once
// Breadth-first search over fixed-size state keys. States live packed in one
// arena, an open-addressing table of indices finds them, and each state keeps
// its parent and the move that reached it, so the first solved state found
// gives a shortest move list. A Space supplies:
//   std::size_t key_size() const;
//   void initial_key(std::uint8_t* out) const;
//   bool solved(const std::uint8_t* key) const;
//   template <class Emit> void expand(const std::uint8_t* key, Emit&& emit) const;
//     calling emit(std::uint32_t move_code, const std::uint8_t* child, bool solved).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "puzzle/hash_bytes.h"
#include "puzzle/solve_types.h"

namespace tisa::puzzle {

struct BfsResult {
  SolveStatus status = SolveStatus::Unknown;
  std::vector<std::uint32_t> moves;
  SearchStats stats;
  std::string reason;
};

template <class Space>
class BfsSearch {
 public:
  BfsSearch(const Space& space, const SolveLimits& limits)
      : space_(space), limits_(limits), key_size_(space.key_size()) {}

  BfsResult run() {
    auto t0 = std::chrono::steady_clock::now();
    BfsResult r = search();
    r.stats.stored = count_;
    r.stats.bytes = bytes();
    r.stats.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return r;
  }

 private:
  // A table entry holds the state's index and 32 bits of its hash, so most
  // probes are settled without comparing keys.
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
  static constexpr std::uint32_t kRoot = 0xffffffffu;

  BfsResult search() {
    BfsResult r;
    std::vector<std::uint8_t> start(key_size_);
    space_.initial_key(start.data());
    table_.assign(1024, kEmpty);
    insert(start.data(), kRoot, 0);
    if (space_.solved(start.data())) {
      r.status = SolveStatus::Solvable;
      return r;
    }
    std::vector<std::uint8_t> current(key_size_);
    for (std::size_t head = 0; head < count_; ++head) {
      if (count_ >= max_states() || bytes() >= limits_.max_memory_bytes) {
        r.reason = count_ >= max_states() ? "state limit reached" : "memory limit reached";
        return r;
      }
      std::memcpy(current.data(), key(head), key_size_);  // the arena may move while we add
      ++r.stats.explored;
      bool found = false;
      std::uint32_t found_parent = 0, found_move = 0;
      space_.expand(current.data(), [&](std::uint32_t move, const std::uint8_t* child, bool solved) {
        if (found) return;
        if (solved) {
          found = true;
          found_parent = static_cast<std::uint32_t>(head);
          found_move = move;
          return;
        }
        insert(child, static_cast<std::uint32_t>(head), move);
      });
      if (found) {
        r.status = SolveStatus::Solvable;
        r.moves = path(found_parent);
        r.moves.push_back(found_move);
        return r;
      }
    }
    r.status = SolveStatus::Unsolvable;
    return r;
  }

  // Indices are 32 bits wide; stay clear of the two reserved values.
  std::size_t max_states() const {
    return std::min<std::size_t>(limits_.max_states, 0xfffffff0u);
  }

  const std::uint8_t* key(std::size_t i) const { return keys_.data() + i * key_size_; }

  std::size_t bytes() const {
    return keys_.capacity() + parent_.capacity() * 4 + move_.capacity() * 4 + table_.size() * 8;
  }

  std::uint64_t hash_of(const std::uint8_t* k) const { return hash_bytes(k, key_size_); }
  static std::uint64_t entry(std::uint64_t h, std::size_t index) {
    return (h & 0xffffffff00000000ull) | static_cast<std::uint32_t>(index);
  }

  void insert(const std::uint8_t* k, std::uint32_t parent, std::uint32_t move) {
    std::size_t mask = table_.size() - 1;
    std::uint64_t h = hash_of(k);
    for (std::size_t s = static_cast<std::size_t>(h) & mask;; s = (s + 1) & mask) {
      std::uint64_t at = table_[s];
      if (at == kEmpty) {
        table_[s] = entry(h, count_);
        keys_.insert(keys_.end(), k, k + key_size_);
        parent_.push_back(parent);
        move_.push_back(move);
        ++count_;
        if (count_ * 2 > table_.size()) grow();
        return;
      }
      if ((at >> 32) == (h >> 32) &&
          std::memcmp(key(static_cast<std::uint32_t>(at)), k, key_size_) == 0)
        return;
    }
  }

  void grow() {
    std::vector<std::uint64_t> old;
    old.swap(table_);
    table_.assign(old.size() * 2, kEmpty);
    std::size_t mask = table_.size() - 1;
    for (std::size_t i = 0; i < count_; ++i) {
      std::uint64_t h = hash_of(key(i));
      std::size_t s = static_cast<std::size_t>(h) & mask;
      while (table_[s] != kEmpty) s = (s + 1) & mask;
      table_[s] = entry(h, i);
    }
  }

  std::vector<std::uint32_t> path(std::uint32_t node) const {
    std::vector<std::uint32_t> rev;
    while (parent_[node] != kRoot) {
      rev.push_back(move_[node]);
      node = parent_[node];
    }
    return {rev.rbegin(), rev.rend()};
  }

  const Space& space_;
  SolveLimits limits_;
  std::size_t key_size_;
  std::vector<std::uint8_t> keys_;
  std::vector<std::uint32_t> parent_;
  std::vector<std::uint32_t> move_;
  std::vector<std::uint64_t> table_;
  std::size_t count_ = 0;
};

// Searches `space` and turns the move codes of the result into moves with `decode`.
template <class Move, class Space, class Decode>
Solution<Move> SolveSpace(Space& space, const SolveLimits& limits, Decode decode) {
  BfsResult r = BfsSearch<Space>(space, limits).run();
  Solution<Move> out;
  out.status = r.status;
  out.stats = r.stats;
  out.reason = std::move(r.reason);
  for (std::uint32_t code : r.moves) out.moves.push_back(decode(code));
  return out;
}

}  // namespace tisa::puzzle
