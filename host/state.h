// The host's shared state: six objects created once at start-up, in this
// order, and reachable from every command and window event.
#pragma once

#include <atomic>

#include "closing.h"
#include "files.h"
#include "launches.h"
#include "pipette/pipette.h"
#include "publish/commands.h"
#include "shell.h"

namespace loomwell {

// Keeps the main window hidden until the page is ready; lifted at most once.
class Curtain {
 public:
  // Lift the curtain; true only for the one call that actually lifted it.
  bool lift() { return !lifted_.exchange(true); }
  bool lifted() const { return lifted_.load(); }

 private:
  std::atomic<bool> lifted_{false};
};

struct State {
  Allowed allowed;
  Incoming incoming;
  Curtain curtain;
  pipette::Pipette pipette;
  Closing closing;
  publish::Publishing publishing;
};

// What every command handler gets: the shared state and the desktop.
struct Context {
  State& state;
  Shell& shell;
};

}  // namespace loomwell
