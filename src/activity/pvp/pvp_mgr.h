// The team arena: sign-up answers, the ready check, the waiting and fight rooms, and the four requests. Its
// sender also carries the instance runs' script answers and the revive choice.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "activity/pvp/pvp_protocol.h"
#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class PvpIsMeetLayer;
class PvpPrepareLayer;
class PvpResultLayer;
class PvpVSAnimation;
class PvpDeadLayer;
class PvpPromptLayer;
class PvpTeamInfoAndAttackLayer;
class PvpTeamInfoLayer;

class PvpMgr : public NetMgr {
public:
    static PvpMgr* Inst();
    PvpMgr();
    ~PvpMgr() override;

    // The number of members in the player's team.
    int getTeamNum() const;

    // Set when a fight result arrives; the fight-room panel reads and clears it.
    bool resultReceived() const { return resultReceived_; }
    void clearResultReceived() { resultReceived_ = false; }

    // The requests of the sign-up, the ready check and the rooms.
    void sendSignUp() const { SendMsg(pvp::kSignUp); }
    void sendReady() const { SendMsg(pvp::kReady); }
    void sendDecline() const { SendMsg(pvp::kDecline); }
    void sendLeave() const { SendMsg(pvp::kLeave); }

    // Shows the exit text of a fight result on the fight-room panel, when it is open.
    void updateTeamInfoText(int code);

    // The arena's windows. Each is built once and reused while it is open; each close does nothing when it is
    // not. The sign-up checker is never shown: creating it runs its check, which sends the sign-up.
    void CreateIsMeetLayer();
    void CloseIsMeetLayer();
    PvpPrepareLayer* CreatePrepareLayer();
    void ClosePrepareLayer();
    PvpVSAnimation* CreateVSAnimation();
    void CloseVSAnimation();
    void CreateTeamInfoLayer();
    void CloseTeamInfoLayer();
    void updateWaitingRoom(int wins, int current, int total, int seconds);
    void CreateTeamInfoAndAttackLayer();
    void CloseTeamInfoAndAttackLayer();
    void updateFightRoom(int figure, int seconds);
    void CreateDeadLayer();
    void CloseDeadLayer();
    void CreatePromptLayer();
    void ClosePromptLayer();
    PvpResultLayer* CreateResultLayer();
    void CloseResultLayer();

    // Null when closed.
    PvpPrepareLayer* prepareLayer() const;
    PvpVSAnimation* versusSplash() const;
    PvpResultLayer* resultLayer() const;
    PvpTeamInfoLayer* GetTeamInfoLayer() const;
    PvpTeamInfoAndAttackLayer* GetAttackLayer() const;
    PvpDeadLayer* GetDeadLayer() const;
    PvpPromptLayer* GetPromptLayer() const;

private:
    int handle_MSG_SC_PVP_QUEST(const netMessage& message);
    int handle_MSG_SC_PVP_PLAYER_INTO(const netMessage& message);
    int handle_MSG_SC_PVP_PLAYER_INTO_ROOM(const netMessage& message);
    int handle_MSG_SC_PVP_PLAYER_INTO_ATTACKROOM(const netMessage& message);
    int handle_MSG_SC_PVP_WIN_FAILD(const netMessage& message);
    int handle_MSG_SC_PVP_PLAYER_ANIMATION(const netMessage& message);
    int handle_MSG_SC_PVP_OVER(const netMessage& message);
    int handle_MSG_SC_PVP_CANAEL(const netMessage& message);

    PvpIsMeetLayer& isMeetLayer();

    bool resultReceived_ = false;
    std::unique_ptr<PvpIsMeetLayer> isMeet_;
    WindowSlot<PvpPrepareLayer> prepare_;
    WindowSlot<PvpVSAnimation> versus_;
    WindowSlot<PvpResultLayer> result_;
    WindowSlot<PvpTeamInfoLayer> waitingRoom_;
    WindowSlot<PvpTeamInfoAndAttackLayer> fightRoom_;
    WindowSlot<PvpDeadLayer> deathNotice_;
    WindowSlot<PvpPromptLayer> leaveBox_;
};
