#include "items/reinforce/reinforce_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace reinforcing {
namespace {

constexpr size_t kLargestAnswer = 127;
constexpr std::string_view kEvolvedText = "success";

// A signed 16-bit count, then a signed 32-bit length and the bytes of each record. A negative length ends
// the list; so does a record that runs past the body, which `keepCut` keeps as far as it goes.
std::vector<std::string_view> readRecords(std::string_view body, bool keepCut) {
    std::vector<std::string_view> records;
    base::ByteReader reader(body);
    const int count = reader.i16();
    for (int i = 0; i < count; ++i) {
        const int32_t length = reader.i32();
        if (!reader.ok() || length < 0) break;
        if (static_cast<size_t>(length) > reader.remaining()) {
            if (keepCut) records.push_back(reader.rest());
            break;
        }
        records.push_back(reader.bytes(static_cast<size_t>(length)));
    }
    return records;
}

}  // namespace

std::vector<ReinforceData> parseBonusRows(std::string_view body) {
    std::vector<ReinforceData> rows;
    for (const std::string_view record : readRecords(body, false)) {
        base::RecordReader reader(record, ReinforceData::kWireSize);
        ReinforceData row;
        row.level = reader.i8();
        reader.skip(1);
        for (int16_t& value : row.bonus) value = reader.i16();
        row.kind = reader.i16();
        if (row.kind == 1 || row.kind == 2) rows.push_back(row);
    }
    return rows;
}

std::vector<ReinfoceCostData> parseCostRows(std::string_view body) {
    std::vector<ReinfoceCostData> rows;
    for (const std::string_view record : readRecords(body, true)) {
        base::RecordReader reader(record, ReinfoceCostData::kWireSize);
        ReinfoceCostData row;
        row.level = reader.i8();
        reader.skip(3);
        row.goldCost = reader.i32();
        row.protectCost = reader.i32();
        row.successRate = reader.i8();
        reader.seek(32);
        row.inheritCost = reader.i32();
        rows.push_back(row);
    }
    return rows;
}

std::optional<bool> parseEvolutionAnswer(std::string_view body) {
    if (body.empty() || body.size() > kLargestAnswer) return std::nullopt;
    return base::untilZero(body) == kEvolvedText;
}

}  // namespace reinforcing
