#include "items/tooltips/equip_properties.h"

#include <fmt/format.h>

#include "common/tables/string_table.h"

namespace {

using enum EquipProperty::Row;
using ItemInfo = ItemDataMgr::ItemInfo;

constexpr int kFirstRowString = 1130;
constexpr int kSecondsString = 51700;
constexpr int kFirstRefinableMode = 51;
constexpr int kLastRefinableMode = 54;
constexpr int kArtifactMode = 63;
constexpr int kLastWeaponIndex = 1;

struct Rows {
    void number(int row, int value) { add(row, value, fmt::format("+ {}", value)); }
    void percent(int row, int value) { add(row, value, fmt::format("+ {}%", value)); }
    void finePercent(int row, int hundredths) {
        add(row, hundredths, fmt::format("+ {:.2f}%", hundredths / 100.0));
    }
    void seconds(int row, int hundredths) {
        add(row, hundredths, fmt::format("{:.2f}{}", hundredths / 100.0, tr(kSecondsString)));
    }
    void range(int row, ItemDataMgr::Range range) {
        if (range.high <= 0) return number(row, range.low);
        add(row, range.high, fmt::format("{} - {}", range.low, range.high));
    }
    void add(int row, int value, std::string text) {
        if (value >= 1) list.push_back({row, std::move(text)});
    }

    std::vector<EquipProperty> list;
};

void addArtifactRows(Rows& rows, const ItemInfo& type) {
    switch (type.shape) {
        case 1:
            rows.finePercent(kStunChance, type.artifactChance);
            return rows.seconds(kStunDuration, type.artifactDuration);
        case 2:
            return rows.finePercent(kStunResistance, type.artifactResistance);
        case 3:
            return rows.seconds(kShieldDuration, type.artifactDuration);
        case 4:
            rows.finePercent(kReflectChance, type.artifactChance);
            return rows.finePercent(kReflectResistance, type.artifactResistance);
        default:
            return;
    }
}

}  // namespace

const std::string& EquipProperty::name() const {
    return tr(kFirstRowString + row);
}

bool isRefinable(const ItemInfo& type) {
    return type.stdMode >= kFirstRefinableMode && type.stdMode <= kLastRefinableMode;
}

bool isArtifact(const ItemInfo& type) {
    return type.stdMode == kArtifactMode;
}

std::vector<EquipProperty> equipProperties(const ItemInfo& type, int job) {
    Rows rows;
    if (isRefinable(type)) {
        rows.finePercent(kCriticalRate, type.criticalRate);
        rows.number(kCriticalDamage, type.criticalDamage);
        rows.finePercent(kDamageReduction, type.damageReduction);
        rows.percent(kDamageBonus, type.damageBonus);
    }
    if (isArtifact(type)) addArtifactRows(rows, type);

    const bool isWeapon = type.typeIndex <= kLastWeaponIndex;
    if (!isWeapon) {
        rows.range(kDefence, type.defence);
        rows.range(kMagicDefence, type.magicDefence);
    }
    if (job >= 0 && job < std::ssize(type.attack)) rows.range(kAttack + job, type.attack[job]);
    if (isWeapon) {
        rows.number(kLuck, type.defence.low);
        rows.number(kAccuracy, type.defence.high);
    }
    return std::move(rows.list);
}
