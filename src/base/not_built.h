// Marks an operation that other code calls already but whose feature does not exist yet.
#pragma once

namespace base {
void logNotBuilt(const char* operation);
}  // namespace base

// Logs the enclosing operation the first time it runs.
#define NOT_BUILT(...) \
    [[maybe_unused]] static const bool logged = (::base::logNotBuilt(__PRETTY_FUNCTION__), true)
