// Which functions the player has unlocked.
#pragma once

class UnlockMgr {
public:
    static UnlockMgr* Inst();

    void handle_MSG_SC_PLAYER_PROPERTIES(int level);
};
