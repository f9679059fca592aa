// The trail of what the client did last, kept in a rotating file for whoever looks into a crash. Thread-safe.
#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class CrashLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Opens "logs/client.log" below `folder`. From then on the developer's log is copied there too. Lines
// written before the start are dropped.
void startCrashLog(std::string_view applicationId, const std::string& folder);

// Never pass a password or a session token.
void crashLog(std::string_view tag, std::string_view text = {}, CrashLevel level = CrashLevel::Info);

// A user value such as "lastFunUI". All of them head every new file, so rotation loses none.
void setCrashValue(std::string_view key, std::string_view value);
std::string crashValue(std::string_view key);

}  // namespace platform
