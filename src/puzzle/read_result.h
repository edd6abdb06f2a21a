#pragma once
// The outcome of reading a stage file: the stage, or a message that names the
// file and the problem.
#include <optional>
#include <string>
#include <utility>

namespace tisa::puzzle {

template <class T>
struct ReadResult {
  std::optional<T> value;
  std::string error;  // "FILE: problem" when value is empty

  bool ok() const { return value.has_value(); }
  static ReadResult failure(const std::string& name, const std::string& problem) {
    ReadResult r;
    r.error = name + ": " + problem;
    return r;
  }
  static ReadResult success(T v) {
    ReadResult r;
    r.value = std::move(v);
    return r;
  }
};

}  // namespace tisa::puzzle
