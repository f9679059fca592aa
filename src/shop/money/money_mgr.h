// The overview of the player's currencies.
#pragma once

#include <vector>

enum class MoneyType { SkillPoints = 2 };

class MoneyMgr {
public:
    static MoneyMgr* Inst();

    void createMoneyExplainLayer(MoneyType kind);

    void createMoneyLayer();
    void UpdataLayer();
    void CloseMoneyLayer();
    void closeMoneyExplainLayer();
    std::vector<int> jumpIdsOf(int currencyType) const;
};
