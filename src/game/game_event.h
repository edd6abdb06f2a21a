#pragma once
// Actions and events of the game manager. A handler may name the component it belongs to;
// once that component is destroyed (its scene closed) the handler is skipped and dropped,
// so an event raised in a later scene never reaches a component that is gone.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace tisa::game {

template <class... Args>
class GameEvent {
 public:
  using Handler = std::function<void(Args...)>;

  // Adds a handler (the += of an event).
  void Add(Handler handler, engine::Component* owner = nullptr) {
    entries_.push_back({std::move(handler), engine::Ref<engine::Component>(owner), owner != nullptr});
  }
  // Replaces every handler with this one (an action being set).
  void Set(Handler handler, engine::Component* owner = nullptr) {
    entries_.clear();
    if (handler) Add(std::move(handler), owner);
  }
  // Drops every handler (the event set to none).
  void Clear() { entries_.clear(); }

  // True when a live handler is subscribed.
  bool HasHandlers() const {
    for (const auto& entry : entries_) {
      if (Live(entry)) return true;
    }
    return false;
  }
  std::size_t size() const { return entries_.size(); }

  // Calls every live handler in the order they were added; handlers of destroyed owners are
  // dropped. Returns whether any handler ran. Handlers may change the event while it runs.
  bool Invoke(Args... args) {
    std::vector<Entry> snapshot = entries_;
    bool ran = false;
    for (auto& entry : snapshot) {
      if (!Live(entry) || !entry.handler) continue;
      entry.handler(args...);
      ran = true;
    }
    Prune();
    return ran;
  }

 private:
  struct Entry {
    Handler handler;
    engine::Ref<engine::Component> owner;
    bool owned = false;
  };

  static bool Live(const Entry& entry) { return !entry.owned || static_cast<bool>(entry.owner); }

  void Prune() {
    std::vector<Entry> kept;
    for (auto& entry : entries_) {
      if (Live(entry)) kept.push_back(std::move(entry));
    }
    entries_ = std::move(kept);
  }

  std::vector<Entry> entries_;
};

// An action without arguments.
using GameAction = GameEvent<>;

}  // namespace tisa::game
