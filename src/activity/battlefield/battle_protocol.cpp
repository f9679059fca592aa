/*
 * Turns the body of a ranking answer into rows, reading each record field by field in a fixed
 * order.
 */
#include "activity/battlefield/battle_protocol.h"

#include "base/bytes.h"

namespace battle {
namespace {

// Rank 1, skipped byte 1, two names of 31 and a score of 4 make 68.
constexpr size_t kRecordSize = 68;
constexpr size_t kNameWidth = 31;

}  // namespace

RankData parseRankData(std::string_view record) {
    base::RecordReader reader(record, kRecordSize);
    RankData row;
    row.rank = reader.u8();
    reader.skip(1);
    row.name = reader.text(kNameWidth);
    row.guild = reader.text(kNameWidth);
    row.score = reader.i32();
    return row;
}

Ranking parseRanking(std::string_view body) {
    Ranking ranking;
    const auto records = base::readLeadingRecords(body);
    for (size_t index = 0; index < records.size(); ++index) {
        RankData row = parseRankData(records[index]);
        // Of three records, 0 and 1 become rows and 2 the own row; a single record gives no rows.
        if (index + 1 == records.size()) {
            ranking.own = std::move(row);
            ranking.hasOwn = true;
        } else {
            ranking.rows.push_back(std::move(row));
        }
    }
    return ranking;
}

}  // namespace battle
