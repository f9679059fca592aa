// The overview of the player's currencies.
#pragma once

#include <map>
#include <string>
#include <vector>

enum class MoneyType { SkillPoints = 2, Experience = 18 };

// One row of the currency table.
struct MoneyData {
    MoneyType type{};
    std::string name;
    std::string description;
    bool hasUseButton = false;
    int buttonLevel = 0;
    bool shown = false;        // in the overview
    std::vector<int> jumpIds;  // where it is earned
};

class MoneyMgr {
public:
    static MoneyMgr* Inst();

    MoneyMgr();

    void createMoneyExplainLayer(MoneyType kind);

    void createMoneyLayer();
    void UpdataLayer();
    void CloseMoneyLayer();
    void closeMoneyExplainLayer();
    // None for a type that the table lacks.
    std::vector<int> jumpIdsOf(MoneyType type) const;
    bool hasRow(MoneyType type) const { return rows_.contains(type); }

private:
    std::map<MoneyType, MoneyData> rows_;
};
