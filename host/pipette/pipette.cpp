/*
 * Keeps the pipette's shared state, the waiting pick's finisher and the screen picture, each
 * behind its own mutex, and tells whether the session allows a screen capture. open claims the
 * finisher slot before storing the picture, so a refused open changes nothing. finish empties the
 * slot before calling the finisher, so each pick is answered once.
 */
#include "pipette/pipette.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace loomwell::pipette {

bool Pipette::is_open() const {
  std::lock_guard lock(pending_lock_);
  return static_cast<bool>(pending_);
}

bool Pipette::open(Picture picture, Finisher finisher) {
  {
    std::lock_guard lock(pending_lock_);
    if (pending_) return false;
    pending_ = std::move(finisher);
  }
  std::lock_guard lock(picture_lock_);
  picture_ = std::move(picture);
  return true;
}

void Pipette::abandon() {
  drop_picture();
  std::lock_guard lock(pending_lock_);
  pending_ = nullptr;
}

void Pipette::finish(std::optional<std::string> colour) {
  Finisher pending;
  {
    std::lock_guard lock(pending_lock_);
    pending = std::exchange(pending_, nullptr);
  }
  // Answered outside the lock: the finisher closes the window, whose destruction finishes again.
  if (pending) pending(std::move(colour));
}

void Pipette::drop_picture() {
  std::lock_guard lock(picture_lock_);
  picture_.reset();
}

bool Pipette::with_picture(const std::function<void(const Picture&)>& read) const {
  std::lock_guard lock(picture_lock_);
  if (!picture_) return false;
  read(*picture_);
  return true;
}

bool available() {
  const char* session = std::getenv("XDG_SESSION_TYPE");
  // A wayland session type answers false even when DISPLAY is set.
  if (session && std::strcmp(session, "wayland") == 0) return false;
  return std::getenv("WAYLAND_DISPLAY") == nullptr && std::getenv("DISPLAY") != nullptr;
}

}  // namespace loomwell::pipette
