/*
 * Reads stditems.txt into records, indexes them by id and by name, and answers questions of kind
 * and strength from them. Each row's kind code and shape are reduced to a type index, and the
 * checks for equipment, potions, noble and super pieces compare that index. The score combines a
 * record's own numbers with a reinforcement bonus fetched through sources(); until its functions
 * are set, bonuses and bag levels count as 0.
 */
#include "common/tables/item_data_mgr.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

#include "base/bytes.h"
#include "base/lifetime.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "engine/io/resources.h"

namespace {

using ItemInfo = ItemDataMgr::ItemInfo;

constexpr int kJobAndLevelRequirement = 10;

constexpr int kPotionMode = 0;
constexpr int kBookMode = 4;
constexpr int kSpecialMode = 46;
constexpr int kArtifactMode = 63;

constexpr uint16_t kFirstNobleIndex = 24;
constexpr uint16_t kSuperIndex = 31;
constexpr uint16_t kInstantPotionIndex = 35;
constexpr uint16_t kPotionIndex = 36;
constexpr uint16_t kFirstBookIndex = 37;

// The kind code of each type index.
constexpr std::array kModeOfIndex = {5,  6,  9,  10, 11, 15, 19, 20, 21, 22, 23, 24, 25, 26, 0,  28, 29,
                                     53, 54, 63, 51, 70, 75, 52, 55, 56, 57, 58, 59, 60, 62, 46, 31, 41};

// Codes 63, 0 and 4 are settled before the search; 63 and 0 also stand in the array, where they
// would give 19 and 14. Code 63 gives 31, the same index as code 46. Potions of shape 0 and 1 give
// 36 and 35, books of shape 0 to 2 give 37 to 39. Other codes take their position, so 15 gives 5.
uint16_t typeIndexOf(int stdMode, int shape) {
    if (stdMode == kArtifactMode) return kSuperIndex;
    if (stdMode == kPotionMode) return shape > 1 ? ItemDataMgr::kNoTypeIndex : kPotionIndex - shape;
    if (stdMode == kBookMode) return shape > 2 ? ItemDataMgr::kNoTypeIndex : kFirstBookIndex + shape;
    const auto* found = std::ranges::find(kModeOfIndex, stdMode);
    return found != kModeOfIndex.end() ? found - kModeOfIndex.begin() : ItemDataMgr::kNoTypeIndex;
}

// Clothes and wings come in one kind for each sex.
uint16_t sexOf(int stdMode) {
    if (stdMode == 10 || stdMode == 56) return 0;
    if (stdMode == 11 || stdMode == 62) return 1;
    return ItemDataMgr::kAnySex;
}

ItemInfo readItem(const base::Fields& row) {
    const auto range = [&](size_t column) {
        return ItemDataMgr::Range{row.number(column), row.number(column + 1)};
    };
    // Both are narrowed before the index is derived: a potion's shape of -1 becomes 65535 and gets
    // no index, where a plain int would give 37, a book's.
    const auto stdMode = static_cast<uint16_t>(row.number(2));
    const auto shape = static_cast<uint16_t>(row.number(3));
    return {
        .typeId = row.number(0),
        .name = row.text(1),
        .typeIndex = typeIndexOf(stdMode, shape),
        .sex = sexOf(stdMode),
        .stdMode = stdMode,
        .shape = shape,
        .subType = row.number(4),
        .icon = row.number(5),
        .defence = range(7),
        .magicDefence = range(9),
        .attack = {range(11), range(13), range(15)},
        .damageBonus = row.number(17),
        .starSlots = row.number(19),
        .requirementKind = row.number(20),
        .requirement = row.number(21),
        .price = row.number(22),
        .colorId = row.number(23),
        .damageReduction = row.number(24),
        .criticalDamage = row.number(25),
        .criticalRate = row.number(26),
        .artifactChance = row.number(32),
        .artifactResistance = row.number(34),
        .artifactDuration = row.number(35),
        .description = ItemDataMgr::ReplaceToChar(row[41]),
        .secondDescription = row.text(42),
        .quality = row.number(43),
        .reinforceKind = row.number(44),
        .useRule = row.number(45),
        .crystalValue = row.number(46),
        .sortKey = row.number(47),
        .supremeValue = row.number(48),
        .artifactValue = row.number(49),
    };
}

double sum(ItemDataMgr::Range range) {
    // The first operand is widened so that the addition happens in double and cannot overflow an
    // int.
    return static_cast<double>(range.low) + range.high;
}

// Truncates, and keeps sums and differences of scores from overflowing on an absurd table.
int scorePart(double value) {
    // With each part within an eighth of the int range, a score of three parts stays within 3/8
    // and the difference of two scores within 6/8. The clamp must precede the cast, which is
    // undefined for a double out of range.
    return static_cast<int>(std::clamp<double>(value, INT_MIN / 8, INT_MAX / 8));
}

}  // namespace

int ItemInfo::requiredJob() const {
    // For this kind one number packs both values: with 16-bit words, 0x280001 means job 1 and
    // level 40.
    return requirementKind == kJobAndLevelRequirement ? base::lowWord(requirement) : kAnyJob;
}

int ItemInfo::requiredLevel() const {
    return requirementKind == kJobAndLevelRequirement ? base::highWord(requirement) : requirement;
}

ItemDataMgr* ItemDataMgr::Inst() {
    return base::singleton<ItemDataMgr>();
}

ItemDataMgr::Sources& ItemDataMgr::sources() {
    return *base::singleton<Sources>();
}

ItemDataMgr::ItemDataMgr() {
    g_loadtxt(dataTablePath("stditems.txt"), ',', [this](const base::Fields& row) {
        // A deque leaves its elements in place as it grows at the end, so the pointers in both
        // maps and the name views used as keys stay valid. A repeated id or name keeps its first
        // row in the map.
        const ItemInfo& item = rows_.emplace_back(readItem(row));
        byId_.try_emplace(item.typeId, &item);
        byName_.try_emplace(item.name, &item);
    });
}

const ItemInfo* ItemDataMgr::FindItemDataByID(int typeId) const {
    const auto* item = findOrNull(byId_, typeId);
    return item ? *item : nullptr;
}

const ItemInfo* ItemDataMgr::FindItemDataByName(std::string_view name) const {
    const auto* item = findOrNull(byName_, name);
    return item ? *item : nullptr;
}

int ItemDataMgr::TypeID2Type(int typeId) const {
    const ItemInfo* item = FindItemDataByID(typeId);
    // An unknown id gives -1, but a known type without an index gives 65535, so a result of 0 or
    // more proves only that the id exists.
    return item ? item->typeIndex : -1;
}

int ItemDataMgr::ItemType2UseType(int typeIndex) {
    // Indices 0 to 31 count as equipment; 32 to 34, the books from 37 on and both "no index"
    // values end as kUseOther.
    if (typeIndex >= 0 && typeIndex <= kSuperIndex) return kUseEquipment;
    return typeIndex == kInstantPotionIndex || typeIndex == kPotionIndex ? kUsePotion : kUseOther;
}

bool ItemDataMgr::JudgeIsNobleEquip(int typeIndex) {
    return typeIndex >= kFirstNobleIndex && typeIndex <= kSuperIndex;
}

bool ItemDataMgr::JudgeIsSuperEquip(int typeIndex) {
    return typeIndex == kSuperIndex;
}

bool ItemDataMgr::IsArmorEquip(int typeId) const {
    const int index = TypeID2Type(typeId);
    const bool weapon = index == 0 || index == 1;
    const bool necklaceOrRing = index >= 6 && index <= 10;
    return index >= 0 && !weapon && !necklaceOrRing;
}

bool ItemDataMgr::GetExEnable(int typeId) const {
    const ItemInfo* item = FindItemDataByID(typeId);
    return item && item->starSlots > 0;
}

std::string ItemDataMgr::ReplaceToChar(std::string_view text) {
    return base::replaceAll(text, "\\n", "\n");
}

int ItemDataMgr::GetCalAttackValue(int typeId, int level) const {
    const ItemInfo* item = FindItemDataByID(typeId);
    if (!item) return 0;
    std::array<int16_t, 6> bonus{};
    // Calling an empty std::function throws, hence the test; without a source or a positive level
    // all six bonuses stay 0.
    if (level > 0 && sources().reinforceBonus) bonus = sources().reinforceBonus(level, item->reinforceKind);

    // Only one of the three attack ranges counts: the one with the highest upper end, or the first
    // of equals.
    const double attack = sum(std::ranges::max(item->attack, {}, &Range::high)) + bonus[0] + bonus[1];
    const double defence =
        sum(item->defence) + sum(item->magicDefence) + bonus[2] + bonus[3] + bonus[4] + bonus[5];
    const double extras = item->damageBonus * 80.0 + sum({item->criticalRate, item->damageReduction}) * 1.2;
    // Each part is truncated by itself: attack 10 to 20 and defence 3 to 4 alone give 37 + 8 = 45,
    // not the 46 of a joint sum.
    return scorePart(attack * 1.25) + scorePart(defence * 1.25) + scorePart(extras);
}

int ItemDataMgr::GetCalAttackValueIsDown(int typeIdA, int typeIdB, int levelA, int levelB) const {
    // Positive when B scores higher; an unknown id enters as 0.
    return GetCalAttackValue(typeIdB, levelB) - GetCalAttackValue(typeIdA, levelA);
}

int ItemDataMgr::GetEquipStrongLevel(int typeId, int itemId) const {
    const ItemInfo* item = FindItemDataByID(typeId);
    // Compares the kind code because the type index cannot tell code 46 from code 63.
    return item && sources().bagItemLevel ? sources().bagItemLevel(itemId, item->stdMode == kSpecialMode) : 0;
}

std::string itemIconPath(int icon) {
    const std::string folder = "android/zhcn/ui/ui/public_ui/item/";
    // Icon 42 is looked up as 00042.pvr.ccz.
    const std::string path = fmt::format("{}{:05}.pvr.ccz", folder, icon);
    return engine::resources::exists(path) ? path : folder + "un_define.pvr.ccz";
}
