/*
 * Turns server message bodies into reinforcement values without keeping any state: two parsers
 * step through fixed-size binary records, and a third compares a text answer.
 */
#include "items/reinforce/reinforce_protocol.h"

#include "base/bytes.h"
#include "base/text.h"

namespace reinforcing {
namespace {

constexpr size_t kLargestAnswer = 127;
constexpr std::string_view kEvolvedText = "success";

}  // namespace

std::vector<ReinforceData> parseBonusRows(std::string_view body) {
    std::vector<ReinforceData> rows;
    for (const std::string_view record : base::readLeadingRecords(body)) {
        base::RecordReader reader(record, ReinforceData::kWireSize);
        ReinforceData row;
        row.level = reader.i8();
        // Byte 1 is skipped, the six bonuses fill bytes 2 to 13 and the kind lies at 14; bytes 16
        // and 17 are not read.
        reader.skip(1);
        for (int16_t& value : row.bonus) value = reader.i16();
        row.kind = reader.i16();
        if (row.kind == 1 || row.kind == 2) rows.push_back(row);
    }
    return rows;
}

std::vector<ReinfoceCostData> parseCostRows(std::string_view body) {
    std::vector<ReinfoceCostData> rows;
    // A cost row that runs past the body is read as far as it goes.
    const auto records = base::readRecords(body, {.cut = base::CutRecord::KeptAsRest});
    for (const std::string_view record : *records) {
        base::RecordReader reader(record, ReinfoceCostData::kWireSize);
        ReinfoceCostData row;
        row.level = reader.i8();
        reader.skip(3);
        row.goldCost = reader.i32();
        row.protectCost = reader.i32();
        row.successRate = reader.i8();
        // The fields so far end at byte 13, so the reader jumps to byte 32 for the last four of
        // the 36.
        reader.seek(32);
        row.inheritCost = reader.i32();
        rows.push_back(row);
    }
    return rows;
}

std::optional<bool> parseEvolutionAnswer(std::string_view body) {
    const auto answer = base::boundedText(body, kLargestAnswer, base::TextEnd::FirstZero);
    if (!answer) return std::nullopt;
    // Only the exact text counts as success; other text gives false, which callers must tell apart
    // from the nullopt above.
    return *answer == kEvolvedText;
}

}  // namespace reinforcing
