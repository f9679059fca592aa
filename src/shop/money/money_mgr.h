// The overview of the player's currencies.
#pragma once

enum class MoneyType { SkillPoints = 2 };

class MoneyMgr {
public:
    static MoneyMgr* Inst();

    void createMoneyExplainLayer(MoneyType kind);

    void createMoneyLayer();
    void UpdataLayer();
};
