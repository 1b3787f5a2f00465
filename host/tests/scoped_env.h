// An environment variable set for one scope, then put back as it was.
#pragma once

#include <optional>
#include <string>

#include <glib.h>

namespace loomwell::testing {

// Set an environment variable (unset it for null) until the end of the scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = g_getenv(name)) old_ = old;
    if (value) g_setenv(name, value, TRUE);
    else g_unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_) g_setenv(name_, old_->c_str(), TRUE);
    else g_unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace loomwell::testing
