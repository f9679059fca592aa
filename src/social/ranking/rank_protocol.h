// The ranking boards on the wire.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ranking {

enum MessageId { kPage = 5202, kAskPage = 5261 };

enum Board { kPersonBoard = 1, kLevelBoard = 2 };
// The job filter: 1 every job, then job 0 to 2 plus 2.
inline constexpr int kAllJobs = 1;
inline constexpr int kFirstJobFilter = 2;
inline constexpr int kJobFilterCount = 4;

struct RankItemData {
    static constexpr size_t kWireSize = 76;

    int rank = 0;  // from 1; of the own entry, 0 when off the board
    int level = 0;
    int job = 0;
    int fightPower = 0;
    std::string name;
    std::string guildName;
};

struct RankPage {
    int count = 0;  // as sent, which may be more than the body holds
    std::vector<RankItemData> records;
};

// A 16-bit signed count, then the records. Only whole records are read, whatever the count says.
RankPage parseRankPage(std::string_view body);

}  // namespace ranking
