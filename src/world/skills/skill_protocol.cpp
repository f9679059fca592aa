/*
 * Turns the bodies of the server's skill messages into Rules and Learned records. Each parser
 * first checks the body's bounds; the list parsers then split it into records. Every record is
 * padded to its full size before its fields are read at fixed offsets, so a short one yields zeros
 * in place of the fields it lacks.
 */
#include "world/skills/skill_protocol.h"

#include <algorithm>

#include "base/bytes.h"
#include "base/text.h"

namespace skill {
namespace {

constexpr size_t kMaxBody = 4096;
constexpr size_t kRulesBytes = 76;
constexpr size_t kLearnedBytes = 4;
constexpr size_t kManaOffset = 18;
constexpr size_t kCoolDownOffset = 24;
constexpr size_t kPointsOffset = 40;
// So that the server has finished its own count before the client asks again.
constexpr float kCoolDownMarginMs = 300;

Rules readRules(std::string_view record) {
    const std::string bytes = base::padded(record, kRulesBytes);
    base::ByteReader reader(bytes);
    // Braced initializers run in order, and the reader depends on it: active is the byte right
    // after the two of manaCost, at offset 20. A cool-down of 1000 becomes 1300, and one of 0
    // still lasts 300.
    Rules rules{.id = reader.i16(),
                .manaCost = reader.seek(kManaOffset).u16(),
                .active = reader.u8() != 0,
                .coolDownMs = static_cast<float>(reader.seek(kCoolDownOffset).u32()) + kCoolDownMarginMs};
    // The five levels follow the cool-down and fill bytes 28 to 37, so the points at 40 need a
    // seek of their own.
    for (int& level : rules.playerLevels) level = reader.u16();
    reader.seek(kPointsOffset);
    for (int& points : rules.points) points = reader.i32();
    return rules;
}

Learned readLearned(std::string_view record) {
    const std::string bytes = base::padded(record, kLearnedBytes);
    base::ByteReader reader(bytes);
    return {.id = reader.i16(), .level = reader.u8()};
}

template <class Record>
std::optional<std::vector<Record>> readList(std::string_view body, Record (*readOne)(std::string_view)) {
    // nullopt means that the body was refused, while an empty vector means that it held no whole
    // record.
    if (!base::boundedText(body, kMaxBody, base::TextEnd::BodyEnd)) return std::nullopt;
    std::vector<Record> records;
    for (const std::string_view record : base::readLeadingRecords(body)) records.push_back(readOne(record));
    return records;
}

int atStep(const std::array<int, 5>& values, int step) {
    // A negative step must be raised to 0 before it becomes a size_t, or it would turn huge and
    // pick the last value. Step 7 picks index 4.
    return values[std::clamp<size_t>(std::max(step, 0), 0, values.size() - 1)];
}

}  // namespace

int Rules::playerLevelFor(int step) const {
    return atStep(playerLevels, step);
}

int Rules::pointsFor(int step) const {
    return atStep(points, step);
}

std::optional<std::vector<Rules>> parseRulesList(std::string_view body) {
    return readList(body, readRules);
}

std::optional<std::vector<Learned>> parseLearnedList(std::string_view body) {
    return readList(body, readLearned);
}

std::optional<Learned> parseLearned(std::string_view body) {
    if (!base::boundedText(body, kMaxBody, base::TextEnd::BodyEnd)) return std::nullopt;
    return readLearned(body);
}

}  // namespace skill
