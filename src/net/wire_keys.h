// The values that client and server must share: the codec's substitution and the game server's greeting.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace net {

struct WireKeys {
    static constexpr const char* kFileName = "wire_keys";

    std::array<uint8_t, 256> EncodeBitMasks{};
    std::array<uint8_t, 256> DecodeBitMasks{};
    uint8_t encodeXor = 0;
    uint8_t decodeXorIn = 0;
    uint8_t decodeXorOut = 0;
    int greeting = 0;  // The nine-digit number of the plain line.

    uint8_t encode(uint8_t byte) const { return EncodeBitMasks[byte] ^ encodeXor; }
    uint8_t decode(uint8_t byte) const { return DecodeBitMasks[byte ^ decodeXorIn] ^ decodeXorOut; }
};

// The keys in force. Until some are installed, every byte stands for itself.
const WireKeys& wireKeys();

// Installs the keys of a "wire_keys" document, or returns what is wrong with it and changes nothing.
[[nodiscard]] std::optional<std::string> installWireKeys(std::string_view json);
// The same for the resource of that name, with the file named in the fault. Start-up ends on a fault.
[[nodiscard]] std::optional<std::string> loadWireKeys();

}  // namespace net
