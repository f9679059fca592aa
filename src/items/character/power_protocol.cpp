/*
 * Decodes the body of a power record into a Record.
 */
#include "items/character/power_protocol.h"

#include "base/bytes.h"

namespace power {

Record parseRecord(std::string_view body) {
    constexpr size_t kSize = 32;
    std::string padded(body);
    // Cuts a longer body and fills a shorter one with zeros, so the reads below stay within 32
    // bytes.
    padded.resize(kSize);

    base::ByteReader reader(padded);
    // Braced initializers run in order, so the reads follow the wire: grade at byte 0, points at
    // 4, attack at 16, isLastGrade at 30. The skips step over two bytes after a u16.
    return {
        .grade = reader.u16(),
        .points = reader.skip(2).u32(),
        .pointsNeeded = reader.u32(),
        .damageReduction = reader.u16(),
        .attack = reader.skip(2).u16(),
        .power = reader.skip(2).i32(),
        .maxPower = reader.i32(),
        .recovery = reader.u16(),
        .isLastGrade = reader.u8() != 0,
    };
}

}  // namespace power
