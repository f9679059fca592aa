// The battlefield's messages and its ranking records.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace battle {

enum MessageId { kOwnRank = 6102, kRanking = 865, kRankRequest = 1091 };
inline constexpr int kRankingKind = 14;  // `Param1` of kRankRequest
inline constexpr std::string_view kMapCode = "C014";

struct RankData {
    int rank = 0;  // 0: not ranked
    std::string name;
    std::string guild;
    int32_t score = 0;
};

struct Ranking {
    std::vector<RankData> rows;
    RankData own;
    bool hasOwn = false;
};

// A record of 68 bytes; what a shorter one lacks reads as 0.
RankData parseRankData(std::string_view record);
// The last record is the player's own row. A record cut short ends the list.
Ranking parseRanking(std::string_view body);

}  // namespace battle
