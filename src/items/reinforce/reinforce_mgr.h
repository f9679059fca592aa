// Reinforcement, inheritance, refining and evolution.
#pragma once

#include <array>
#include <cstdint>

class netMessage;

class ReinforceMgr {
public:
    // What a reinforcement level adds.
    struct ReinforceData {
        int level = 0;
        std::array<int16_t, 6> bonus{};  // low and high of attack, defence and magic defence
        int kind = 0;                    // 1 or 2
    };

    static ReinforceMgr* Inst();

    int handleMessage(const netMessage& message);
    void UpdateMoney();
    void UpdateScrap();
    void UpdateEvolutionBagPanel();
    void UpdateOneItemItemLevel(int itemId, bool wasWorn, int level);
    void CreateReinforceLayer(int tab);
    void SelectOneShenLuEquip(int itemId);
    void SelectOneEvolutionEquip(int itemId);
    // Null for a level or kind without a record.
    const ReinforceData* GetOneUpDataByLevel(int level, int kind) const;
    void SetPreReinfoceItem(int itemId, int listCode);
    void SetPreInheritItem(int itemId, int listCode);
};
