// The map's NPCs, the one that the player talks to, and what the server has them say and do.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class netMessage;

class NpcDataMgr {
public:
    struct npcInfo {
        std::string name;
        int x = 0;
        int y = 0;
        int taskState = 0;  // negative without a task
    };

    static NpcDataMgr* Inst();

    // As the server last listed them for this map.
    const std::vector<npcInfo>& npcs() const { return npcs_; }
    void Clear() { npcs_.clear(); }
    // Null when no NPC of that name is listed.
    const npcInfo* GetNpcInfoByName(std::string_view name) const;
    // The named NPC's cell as x << 16 | y; -1 when it is not listed.
    int GetNpcPosIdByName(std::string_view name) const;
    static int GetNpcActorIdByPosId(int posId);
    // The actor on the named NPC's cell; 0 when there is none.
    int GetNpcActorIdByName(std::string_view name) const;
    void SetNpcState(std::string_view name, int state);

    // The NPC last picked, which script commands are addressed to.
    int currentNpcId() const { return currentNpcId_; }
    void setCurrentNpcId(int id) { currentNpcId_ = id; }
    // The sender of the last mission text; -1 before the first.
    int questNpcId() const { return questNpcId_; }

    int handle_MSG_SC_NPC_TALK(const netMessage& message);
    int handle_MSG_SC_NPC_QUERY_IN_MAP(const netMessage& message);
    int handle_MSG_SC_NPC_AUTO_CLICK(const netMessage& message);
    int handle_MSG_SC_AUTO_FIND(const netMessage& message);

private:
    std::vector<npcInfo> npcs_;
    int currentNpcId_ = 0;
    int questNpcId_ = -1;
};
