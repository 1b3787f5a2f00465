// Keeping calls in the order they arrived while their bodies are still being
// read: each call takes a place in line on arrival and runs once it is ready
// and every call before it has run.
#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace loomwell {

class ArrivalOrder {
 public:
  using Ticket = std::uint64_t;

  // Give an arriving call its place in line.
  Ticket arrive() { return next_ticket_++; }

  // Hand over what the call with `ticket` does, then run every call whose turn has come.
  void ready(Ticket ticket, std::function<void()> step) {
    waiting_.emplace(ticket, std::move(step));
    if (running_) return;  // the loop below, further up the stack, picks it up
    running_ = true;
    for (auto next = waiting_.find(next_to_run_); next != waiting_.end(); next = waiting_.find(next_to_run_)) {
      std::function<void()> run = std::move(next->second);
      waiting_.erase(next);
      ++next_to_run_;
      run();
    }
    running_ = false;
  }

 private:
  Ticket next_ticket_ = 0;
  Ticket next_to_run_ = 0;
  bool running_ = false;
  std::map<Ticket, std::function<void()>> waiting_;
};

}  // namespace loomwell
