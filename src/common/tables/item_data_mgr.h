// The table of item types, and the equipment score by which they are compared.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

class ItemDataMgr {
public:
    static constexpr int kAnyJob = 3;
    static constexpr int kAnySex = 2;
    static constexpr uint16_t kNoTypeIndex = 0xFFFF;
    // Results of ItemType2UseType.
    static constexpr int kUseEquipment = 0xF;
    static constexpr int kUsePotion = 0xF0;
    static constexpr int kUseOther = 0xF00;

    struct Range {
        int low = 0;
        int high = 0;
    };

    // One row of the table. The numbers are its columns.
    struct ItemInfo {
        int typeId = 0;                     // 0
        std::string name;                   // 1
        uint16_t typeIndex = kNoTypeIndex;  // derived from stdMode and shape
        uint16_t sex = kAnySex;             // derived from stdMode: 0 male, 1 female
        uint16_t stdMode = 0;               // 2: the kind code
        uint16_t shape = 0;                 // 3: the sub-kind; of worn things, the look
        int subType = 0;                    // 4: 47 marks the second kind of loudspeaker
        int icon = 0;                       // 5
        Range defence;                      // 7, 8; a weapon keeps its luck and accuracy here
        Range magicDefence;                 // 9, 10
        std::array<Range, 3> attack;        // 11 to 16: by job (physical, magic, taoist)
        int damageBonus = 0;                // 17: percent
        int starSlots = 0;                  // 19
        int requirementKind = 0;            // 20: see requiredJob() and requiredLevel()
        int requirement = 0;                // 21
        int price = 0;                      // 22: gold
        int colorId = 0;                    // 23: of the name
        int damageReduction = 0;            // 24: hundredths of a percent
        int criticalDamage = 0;             // 25
        int criticalRate = 0;               // 26: hundredths of a percent
        int artifactChance = 0;             // 32: hundredths of a percent
        int artifactResistance = 0;         // 34: hundredths of a percent
        int artifactDuration = 0;           // 35: hundredths of a second
        std::string description;            // 41, with real line ends
        std::string secondDescription;      // 42: "0" for none
        int quality = 0;                    // 43: 1 to 6; also the grade of the cell's effect
        int reinforceKind = 0;              // 44: 1 or 2
        int useRule = 0;                    // 45: which buttons the tooltip offers
        int crystalValue = 0;               // 46
        int sortKey = 0;                    // 47: order in the bag
        int supremeValue = 0;               // 48
        int artifactValue = 0;              // 49

        int requiredJob() const;  // kAnyJob unless the requirement names one
        int requiredLevel() const;
        bool isEquipment() const { return ItemType2UseType(typeIndex) == kUseEquipment; }
    };

    // What the table must ask the item features.
    struct Sources {
        // Low and high bonus of attack, defence and magic defence; all 0 for a level without a record.
        std::function<std::array<int16_t, 6>(int level, int reinforceKind)> reinforceBonus;
        // A bag item's special level or else its reinforcement level; 0 when the bag lacks it.
        std::function<int(int itemId, bool special)> bagItemLevel;
    };

    static ItemDataMgr* Inst();
    ItemDataMgr();
    ItemDataMgr(const ItemDataMgr&) = delete;
    ItemDataMgr& operator=(const ItemDataMgr&) = delete;

    // Static, so that wiring them does not load the table before a patch has had its say.
    static Sources& sources();

    const std::map<int, const ItemInfo*>& GetItemData() const { return byId_; }
    const ItemInfo* FindItemDataByID(int typeId) const;
    const ItemInfo* FindItemDataByName(std::string_view name) const;

    // The type index; -1 for an unknown id.
    int TypeID2Type(int typeId) const;
    static int ItemType2UseType(int typeIndex);
    static bool JudgeIsNobleEquip(int typeIndex);
    static bool JudgeIsSuperEquip(int typeIndex);
    bool IsArmorEquip(int typeId) const;
    bool GetExEnable(int typeId) const;
    static std::string ReplaceToChar(std::string_view text);

    // The equipment score at a reinforcement level; 0 for an unknown id.
    int GetCalAttackValue(int typeId, int level) const;
    // B's score less A's.
    int GetCalAttackValueIsDown(int typeIdA, int typeIdB, int levelA, int levelB) const;
    int GetEquipStrongLevel(int typeId, int itemId) const;

private:
    std::deque<ItemInfo> rows_;
    std::map<int, const ItemInfo*> byId_;
    std::map<std::string_view, const ItemInfo*> byName_;
};

// The picture of an icon number, or the stand-by picture when there is no such file.
std::string itemIconPath(int icon);

// The item table's record of a type, or null.
inline const ItemDataMgr::ItemInfo* itemType(int typeId) {
    return ItemDataMgr::Inst()->FindItemDataByID(typeId);
}
