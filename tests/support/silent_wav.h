// The bytes of a sound file, for tests that bring their own resources.
#pragma once

#include <string>

#include "base/bytes.h"

// Ten seconds of 8-bit mono silence.
inline std::string silentWav() {
    constexpr uint32_t kRate = 8000;
    constexpr uint32_t kSamples = 10 * kRate;
    base::ByteWriter wav;
    wav.bytes("RIFF").u32(36 + kSamples).bytes("WAVEfmt ").u32(16);
    wav.u16(1).u16(1).u32(kRate).u32(kRate).u16(1).u16(8);
    return wav.bytes("data").u32(kSamples).bytes(std::string(kSamples, '\x80')).str();
}
