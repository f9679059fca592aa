/*
 * Turns the body of a boss list into a map by boss id, reading each fixed-size record field by
 * field. The reads must keep the order and widths of the wire, skipped bytes included, or the
 * fields behind a change shift.
 */
#include "activity/field_boss/field_boss_protocol.h"

#include <algorithm>
#include <cstdint>

#include "base/bytes.h"
#include "common/util/util.h"

namespace field_boss {
namespace {

// The reads and skips of parseMonster add up to this: the texts end at byte 248 and the numbers
// fill the other 20.
constexpr size_t kRecordSize = 268;
constexpr size_t kMostDrops = 10;

}  // namespace

MonsterData parseMonster(std::string_view record) {
    base::RecordReader reader(record, kRecordSize);
    MonsterData boss;
    boss.id = reader.i32();
    reader.skip(1);
    boss.name = reader.text(31);
    boss.name = boss.name.substr(0, boss.name.find('1'));
    boss.mapCode = reader.text(11);
    boss.description = reader.text(101);
    const std::string drops = reader.text(100);
    for (const auto drop : util::splitNetString(drops, "#", kMostDrops)) boss.drops.emplace_back(drop);
    boss.alive = reader.u8() != 0;
    reader.skip(1);
    boss.level = reader.u16();
    boss.monsterId = reader.u16();
    reader.skip(2);
    // Capped while still unsigned: 3000000000 becomes 2147483647, where a plain cast could turn
    // negative and pass for a live boss in the list.
    boss.respawnSeconds = static_cast<int>(std::min<uint32_t>(reader.u32(), INT32_MAX));
    boss.x = reader.u16();
    boss.y = reader.u16();
    boss.scaleX = reader.i16();
    boss.scaleY = reader.i16();
    return boss;
}

std::map<int, MonsterData> parseBosses(std::string_view body) {
    std::map<int, MonsterData> bosses;
    for (const std::string_view record : base::readLeadingRecords(body)) {
        MonsterData boss = parseMonster(record);
        bosses.try_emplace(boss.id, std::move(boss));
    }
    return bosses;
}

}  // namespace field_boss
