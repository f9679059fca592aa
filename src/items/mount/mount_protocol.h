// The mount's grade records as the server sends them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace mount {

// 28 little-endian words: 0 the grade, 1 its star slots, 2 to 11 experience goals, 12 the experience item's
// id plus 1, 13 the number shown beside it, 14 to 23 five statistics (low, high), 24 to 27 four percentages.
struct MountData {
    static constexpr size_t kWords = 28;
    static constexpr size_t kBytes = kWords * 4;
    enum Word {
        kGrade = 0,
        kStarSlots = 1,
        kExpItem = 12,
        kExpItemNumber = 13,
        kFirstStat = 14,
        kFirstPercent = 24
    };

    std::array<int32_t, kWords> words{};
    int32_t word(int index) const;  // 0 outside the record
};

// A 16-bit count, then per record a 32-bit length and the record. At most the first two records are read;
// each gives the 112 bytes behind its length, as far as the body reaches, whatever the length says. A
// negative length ends the list; the next record starts 4 + length bytes on. A body beyond 4095 bytes has
// none.
std::vector<MountData> parseRecords(std::string_view body);

}  // namespace mount
