/*
 * Turns the body of a ranking page into a RankPage, reading each record from its own fixed-size
 * slice.
 */
#include "social/ranking/rank_protocol.h"

#include <algorithm>

#include "base/bytes.h"

namespace ranking {
namespace {

// The offsets fill the record exactly: 13 + 31 + 32 = 76, which is kWireSize.
constexpr size_t kNameOffset = 13;
constexpr size_t kNameWidth = 31;
constexpr size_t kGuildWidth = 32;

RankItemData parseRecord(std::string_view bytes) {
    base::ByteReader reader(bytes);
    RankItemData record;
    record.rank = reader.i16();
    record.level = reader.i16();
    record.job = reader.i8();
    record.fightPower = reader.skip(3).i32();
    record.name = reader.seek(kNameOffset).text(kNameWidth);
    record.guildName = reader.text(kGuildWidth);
    return record;
}

}  // namespace

RankPage parseRankPage(std::string_view body) {
    base::ByteReader reader(body);
    RankPage page;
    page.count = reader.i16();
    // Compared as size_t, a negative count would turn huge and let whole records through.
    if (!reader.ok() || page.count <= 0) return page;
    // A count of 5 with 200 bytes left gives 200 / 76 = 2 records.
    const size_t present = std::min<size_t>(page.count, reader.remaining() / RankItemData::kWireSize);
    for (size_t index = 0; index < present; ++index)
        page.records.push_back(parseRecord(reader.bytes(RankItemData::kWireSize)));
    return page;
}

}  // namespace ranking
