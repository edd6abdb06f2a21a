#pragma once
// Random play of the kind a curious player gives a game: clicks, drags, keys, scrolls, waits
// and, now and then, a change of window size, all drawn from one seeded stream, so the same
// seed on the same game plays the same turns. The soak and the long-session memory benchmark
// both play this way.

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"

namespace tisa::testing {

// Every stage code the game can open ("C1S1" .. "D4S9"), in order.
std::vector<std::string> PlayableStageCodes();

class RandomPlay {
 public:
  RandomPlay(app::Application& app, uint32_t seed) : app_(app), rng_(seed) {}

  // One turn: feeds its inputs and steps the frames it takes; nothing once the game quit
  // (a press on its quit button), as the program would have ended there.
  void Turn();
  bool quit() const { return quit_; }
  // Plays on after a quit (a long session that takes the quit button as one more press).
  void PlayOn() { quit_ = false; }
  long inputs() const { return inputs_; }
  long resizes() const { return resizes_; }
  std::mt19937& rng() { return rng_; }
  // One of the window sizes the play changes to.
  static std::pair<int, int> RandomWindowSize(std::mt19937& rng);

 private:
  engine::Vector2 RandomPoint();
  void Step(int frames);
  void Click();
  void Drag();
  void PressKey();

  app::Application& app_;
  std::mt19937 rng_;
  long inputs_ = 0;
  long resizes_ = 0;
  bool quit_ = false;
};

}  // namespace tisa::testing
