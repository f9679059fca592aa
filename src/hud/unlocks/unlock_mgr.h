// Which functions the player has unlocked.
#pragma once

#include <string>

struct FuncUnlockItem {
    std::string name;
    int level = 0;
    bool unlocked = false;
};

class UnlockMgr {
public:
    static UnlockMgr* Inst();

    void handle_MSG_SC_PLAYER_ADD_SKILL(int skillId);

    void handle_MSG_SC_PLAYER_PROPERTIES(int level);
    // Null for a row that the table lacks.
    const FuncUnlockItem* GetUnlockData(int row) const;
};
