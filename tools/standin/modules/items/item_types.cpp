/*
 * Reads the item table once, in the constructor, into a map by id that isn't changed afterwards,
 * so the pointers that find returns stay good as long as the ItemTypes object does. The slot isn't
 * a column but follows from the kind, and through isEquipment it also decides whether Inventory
 * stacks an item.
 */
#include "standin/modules/items/item_types.h"

#include "base/bytes.h"
#include "base/text.h"

namespace standin {
namespace {

enum Column {
    kId = 0,
    kName = 1,
    kKind = 2,
    kLook = 3,
    kIcon = 5,
    kFirstRange = 7,
    kRequirementKind = 20,
    kRequirement = 21,
    kPrice = 22,
    kCriticalDamage = 25,
    kCriticalRate = 26,
    kQuality = 43,
    kCrystals = 46,
    kSupremeScraps = 48,
    kArtifactScraps = 49,
};

constexpr int kJobAndLevel = 10;

int slotOfKind(int kind) {
    static const std::map<int, int> slots = {
        {10, 0},  {11, 0},  {5, 1},   {20, 2},  {15, 3},  {26, 4},  {22, 6},  {51, 8},  {52, 9},  {53, 10},
        {54, 11}, {55, 12}, {56, 13}, {62, 13}, {57, 14}, {58, 15}, {59, 16}, {60, 17}, {63, 18}, {46, 18}};
    // A kind that isn't listed counts as not worn, which makes its items stackable.
    return slots.contains(kind) ? slots.at(kind) : ItemType::kNotWorn;
}

ItemType readType(const base::Fields& row) {
    // For one kind of requirement the level sits in the high word: 40 * 65536 + 1 reads as level
    // 40. Otherwise the whole number is the level.
    const int requirement = row.number(kRequirement);
    ItemType type{
        .id = row.number(kId),
        .name = row.text(kName),
        .kind = row.number(kKind),
        .look = row.number(kLook),
        .icon = row.number(kIcon),
        .slot = slotOfKind(row.number(kKind)),
        .level = row.number(kRequirementKind) == kJobAndLevel ? base::highWord(requirement) : requirement,
        .quality = row.number(kQuality),
        .criticalDamage = row.number(kCriticalDamage),
        .criticalRate = row.number(kCriticalRate),
        .price = row.number(kPrice),
        .crystals = row.number(kCrystals),
        .supremeScraps = row.number(kSupremeScraps),
        .artifactScraps = row.number(kArtifactScraps)};
    size_t column = kFirstRange;
    for (Range& range : type.abilities.ranges) {
        range = {row.number(column), row.number(column + 1)};
        column += 2;
    }
    return type;
}

}  // namespace

int equipmentFor(const Role& role, Piece piece, int tier) {
    constexpr int kFirstEquipment = 2000, kPerTier = 100, kPerJob = 10, kAnyJob = 3;
    const int first = kFirstEquipment + kPerTier * tier;
    // These pieces sit in a block after those of jobs 0 to 2: shoes of tier 1 are 2100 + 30 + 1 =
    // 2131.
    if (piece >= Piece::Belt) return first + kPerJob * kAnyJob + int(piece) - int(Piece::Belt);
    // The women's clothes follow the men's.
    const int skipped = piece == Piece::Cloth ? role.sex : piece > Piece::Cloth;
    return first + kPerJob * role.job + int(piece) + skipped;
}

ItemTypes::ItemTypes(std::string_view table) {
    for (const std::string_view line : base::tokens(table, "\r\n")) {
        ItemType type = readType(base::split(line, ','));
        // Rows without a positive id are dropped, and of two rows with the same id the first
        // stays.
        if (type.id > 0) byId_.try_emplace(type.id, std::move(type));
    }
}

const ItemType* ItemTypes::find(int id) const {
    const auto entry = byId_.find(id);
    return entry == byId_.end() ? nullptr : &entry->second;
}

const ItemType* ItemTypes::find(std::string_view name) const {
    // Goes through the types by rising id, so of several with one name the lowest id is found.
    for (const auto& [id, type] : byId_) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

}  // namespace standin
