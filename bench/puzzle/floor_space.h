#pragma once
// The floor the solver benchmarks measure against: the same search machinery walking a given
// number of states of a given key size, with rules that cost nothing (every state emits four
// fresh keys until `states` exist).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace tisa::puzzle::bench {

class FloorSpace {
 public:
  FloorSpace(std::size_t key_size, std::size_t states) : key_size_(key_size), states_(states) {}
  std::size_t key_size() const { return key_size_; }
  void initial_key(std::uint8_t* out) const { write(out, 0); }
  bool solved(const std::uint8_t*) const { return false; }
  template <class Emit>
  void expand(const std::uint8_t* key, Emit&& emit) const {
    std::uint64_t id;
    std::memcpy(&id, key, sizeof id);
    std::vector<std::uint8_t> child(key_size_);
    for (std::uint64_t j = 1; j <= 4; ++j) {
      std::uint64_t c = id * 4 + j;
      if (c >= states_) return;
      write(child.data(), c);
      emit(static_cast<std::uint32_t>(j), child.data(), false);
    }
  }

 private:
  void write(std::uint8_t* out, std::uint64_t id) const {
    std::memset(out, 0, key_size_);
    std::memcpy(out, &id, std::min(sizeof id, key_size_));
  }
  std::size_t key_size_;
  std::size_t states_;
};

}  // namespace tisa::puzzle::bench
