// The map's NPCs, and the one that the player talks to.
#pragma once

class netMessage;

class NpcDataMgr {
public:
    static NpcDataMgr* Inst();

    int questNpcId() const;
    void setCurrentNpcId(int id);
    void Clear();
    int handle_MSG_SC_NPC_TALK(const netMessage& message);
    int handle_MSG_SC_NPC_QUERY_IN_MAP(const netMessage& message);
    int handle_MSG_SC_NPC_AUTO_CLICK(const netMessage& message);
    int handle_MSG_SC_AUTO_FIND(const netMessage& message);
};
