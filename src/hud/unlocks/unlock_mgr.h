// The functions that open as the player rises in level: locks their buttons, announces the next one, and
// celebrates each new function or skill.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/kit/window_slot.h"

class UnlockEffectLayer;

class UnlockMgr {
public:
    enum UnlockType { kNewSkill = 0, kFunction = 1 };
    // The modes of a ShowUnlockHint.
    enum HintMode { kHideHint = -1, kShowHint = 1 };

    struct FuncUnlockItem {
        int id = 0;
        std::string name;
        int level = 0;
        bool hint = false;    // announced in advance
        bool effect = false;  // opens with the animation
        int type = 0;         // the main screen's panel that holds its button, less 1
        int button = 0;
        bool unlocked = false;
    };

    static UnlockMgr* Inst();
    static std::string iconPath(int id);

    // The n-th row by id, from 1 to 18; null for any other.
    const FuncUnlockItem* GetUnlockData(int n) const;
    const FuncUnlockItem* findById(int id) const;

    void handle_MSG_SC_PLAYER_PROPERTIES(int level) { AriseUnlockEvent(kFunction, level); }
    void handle_MSG_SC_PLAYER_ADD_SKILL(int skillId) { AriseUnlockEvent(kNewSkill, skillId); }
    void AriseUnlockEvent(UnlockType kind, int skillOrLevel);
    void ShowFuncUnlockState() const;
    void CompletePlayUnlockEffect();

private:
    struct EffectData {
        UnlockType kind;
        int id;
    };

    void LoadData();
    void reachLevel(int level);
    void celebrate(const FuncUnlockItem& row);
    void playNext();
    void AddPredicate(int id);
    void DeletePredicate(int id);

    std::vector<FuncUnlockItem> rows_;
    std::vector<int> pendingHints_;
    WindowSlot<UnlockEffectLayer> playing_;
    std::deque<EffectData> waiting_;
    bool loaded_ = false;
};
