#pragma once
// A component that writes each call it receives into a shared list, so tests can assert the
// order of lifecycle calls.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace tisa::engine::testing {

class Recorder : public Component {
 public:
  explicit Recorder(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* what) { log_->push_back(tag_.empty() ? what : tag_ + "." + what); }
  std::vector<std::string>* log_;
  std::string tag_;
};

}  // namespace tisa::engine::testing
