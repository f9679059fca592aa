// The messages of the power grade and of the switch that shows noble equipment.
#pragma once

#include <cstdint>
#include <string_view>

namespace power {

enum MessageId {
    kUpdate = 47,
    kRecord = 1000,
    kRecordRequest = 5169,
    kGradeResult = 5210,
    kGradeRequest = 5271,
    kNobleLookState = 6121,
    kNobleLookRequest = 9008,
};

inline constexpr int kTooFewPointsString = 219;
inline constexpr int kLastGradeString = 220;

struct Record {
    int grade = 0;
    uint32_t points = 0;
    uint32_t pointsNeeded = 0;
    int damageReduction = 0;  // percent
    int attack = 0;
    int power = 0;
    int maxPower = 0;
    int recovery = 0;
    bool isLastGrade = false;

    bool canRise() const { return !isLastGrade && points >= pointsNeeded; }
};

// 32 bytes; those that are missing read as 0.
Record parseRecord(std::string_view body);

}  // namespace power
