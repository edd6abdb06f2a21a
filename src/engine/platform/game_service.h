#pragma once
// Sign-in to a game service (achievements and the like on platforms that have one). This
// build has the local service: the local player is always signed in.

#include <functional>
#include <memory>
#include <string>

namespace tisa::engine {

class GameService {
 public:
  enum class State { SignedOut, SigningIn, SignedIn };
  struct Result {
    bool success = false;
    std::string errorMessage;
  };
  virtual ~GameService() = default;
  virtual State state() const = 0;
  // Asks to sign in; `done` is called with the result (maybe at once).
  virtual void SignIn(std::function<void(const Result&)> done) = 0;
  virtual std::string playerName() const = 0;

  // The service of this build.
  static GameService& Shared();
};

class LocalGameService : public GameService {
 public:
  State state() const override { return State::SignedIn; }
  void SignIn(std::function<void(const Result&)> done) override {
    if (done) done({true, ""});
  }
  std::string playerName() const override { return "Player"; }
};

}  // namespace tisa::engine
