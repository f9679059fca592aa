// The player's currencies besides gold and ingots: what the table says of each, what the player holds, and
// the overview and explanation windows that show them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/kit/window_slot.h"

class MoneyExplainLayer;
class MoneyLayer;

// The key of the currency table, the tag of the overview's widgets.
enum class MoneyType {
    Vouchers = 1,
    SkillPoints = 2,
    GuildContribution = 3,
    BattleBlood = 4,
    JadeTallies = 5,
    Merit = 6,
    BattleMoney = 7,
    Soul = 8,
    TreasureScore = 9,
    CirculationCoins = 10,
    Crystals = 11,
    Experience = 18,
    ArtifactScraps = 19,
    SupremeScraps = 20,
};

// One row of the currency table.
struct MoneyData {
    MoneyType type{};
    std::string name;
    std::string description;
    bool hasUseButton = false;
    int amount = 0;  // as the overview last read it
    int buttonLevel = 0;
    bool shown = false;        // in the overview
    std::vector<int> jumpIds;  // where it is earned
};

// It has no connection: each amount is read from the manager that owns it when the overview opens.
class MoneyMgr {
public:
    static MoneyMgr* Inst();

    MoneyMgr();

    // A child of the window host, above any window opened later. An open one stays as it is.
    MoneyLayer* createMoneyLayer();
    void CloseMoneyLayer() { overview_.close(); }
    // Reads the amounts and redraws the open overview.
    void UpdataLayer();
    void updataMoneyData();
    // A popup that is open keeps its type. A type without a row opens an empty popup.
    MoneyExplainLayer* createMoneyExplainLayer(MoneyType type);
    void closeMoneyExplainLayer() { explanation_.close(); }

    const std::map<MoneyType, MoneyData>& rows() const { return rows_; }
    // Null for a type that the table lacks.
    const MoneyData* findRow(MoneyType type) const;
    // None for a type that the table lacks.
    std::vector<int> jumpIdsOf(MoneyType type) const;
    bool hasRow(MoneyType type) const { return rows_.contains(type); }

    // How many circulation coins a VIP level may hold; 0 for a level outside 0 to 15.
    static int getLTBLimiteByVipLV(int vipLevel);

private:
    std::map<MoneyType, MoneyData> rows_;
    WindowSlot<MoneyLayer> overview_;
    WindowSlot<MoneyExplainLayer> explanation_;
};
