// A named message between the game and its host, and the JSON text in which it crosses the bridge.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

using HostValue = std::variant<int64_t, std::string>;
using HostValues = std::map<std::string, HostValue, std::less<>>;

// Nothing when the key is absent or holds the other kind of value.
std::optional<std::string> textOf(const HostValues& values, std::string_view key);
std::optional<int64_t> numberOf(const HostValues& values, std::string_view key);

struct HostMessage {
    std::string name;
    HostValues values;
};

// {"name": "...", "values": {...}}. Bytes that are not UTF-8 travel as U+FFFD.
std::string encodeHostMessage(const HostMessage& message);
// Values that are neither text nor an integer are left out.
std::optional<HostMessage> decodeHostMessage(std::string_view json);

}  // namespace platform
