// Reinforcement, inheritance, refining and evolution.
#pragma once

class netMessage;

class ReinforceMgr {
public:
    static ReinforceMgr* Inst();

    int handleMessage(const netMessage& message);
    void UpdateMoney();
    void UpdateScrap();
    void UpdateEvolutionBagPanel();
};
