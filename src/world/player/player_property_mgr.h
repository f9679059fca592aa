// The one store of the main player's numbers, and the sender of the requests to use, wear and shed items.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/kit/net_mgr.h"
#include "world/player/player_sample.h"

class PlayerPropertyMgr : public NetMgr {
public:
    static PlayerPropertyMgr* Inst();
    PlayerPropertyMgr();

    const PlayerSample* GetSample() const { return &sample_; }
    const PlayerSpecial* GetSpecial() const { return &special_; }
    const PlayerStrange& mapRules() const { return rules_; }
    const std::string& playerName() const { return name_; }
    // Empty without a guild.
    const std::string& guildName() const { return guildName_; }
    const std::string& pkStateText() const { return pkStateText_; }
    // 0 male, 1 female; -1 while there is no main player.
    int GetRoleSex();
    int pkValue() const { return standing_.pkValue; }
    int luck() const { return standing_.luck; }
    int curse() const { return standing_.curse; }
    int bindGoldA() const { return standing_.bindGoldA; }
    // What founding a guild is paid from.
    int bindGoldB() const { return standing_.bindGoldB; }

    // The type of the item last sent through UseItem; the item list sets it back to -1.
    int getCurUsingItemType() const { return usingItemType_; }
    void setCurUsingItemType(int typeId) { usingItemType_ = typeId; }

    void UseItem(int itemId, std::string_view body = {});
    void ItemDiscard(int itemId, std::string_view body = {});
    // A slot of -1 picks the fitting one; `force` skips the checks of sex, job and level. 0 when a check
    // refuses; 1 when the request is sent or an earlier one still waits for its answer.
    int TakeOnEquip(int itemId, std::string_view body = {}, int slot = -1, bool force = false);
    // 0 when the item is not worn, otherwise as above.
    int TakeOffEquip(int itemId, std::string_view body = {});

    // Tells every display of gold and ingots to redraw.
    void UpdateMoney();
    void Cleanup();

private:
    struct Standing {
        int sex = -1;
        int pkValue = 0;
        int luck = 0;
        int curse = 0;
        int bindGoldA = 0;
        int bindGoldB = 0;
    };
    struct TakeOn {
        int itemId;
        int slot;
    };

    void addSkillRoutes();
    int handle_MSG_SC_PLAYER_NAME(const netMessage& message);
    int handle_MSG_SC_PLAYER_EXP(const netMessage& message);
    int handle_MSG_SC_PLAYER_PROPERTIES(const netMessage& message);
    int handle_MSG_SC_PLAYER_HP_MP(const netMessage& message);
    int handle_MSG_SC_PLAYER_BIND_GOLD(const netMessage& message);
    int handle_MSG_SC_PLAYER_GOLD(const netMessage& message);
    int handle_MSG_SC_PLAYER_LUCKY(const netMessage& message);
    int handle_MSG_SC_PLAYER_SPECIAL(const netMessage& message);
    int handle_MSG_SC_PLAYER_OTHER_CURRENCY(const netMessage& message);
    int handle_MSG_SC_PLAYER_SHENLU_DATA(const netMessage& message);
    int handle_MSG_SC_PLAYER_PK(const netMessage& message);
    int handle_MSG_SC_PLAYER_PK_STATE(const netMessage& message);
    int handle_MSG_SC_PLAYER_STRANGE(const netMessage& message);
    int handle_MSG_SC_PLAYER_EQUIP_ON_SUCCESS(const netMessage& message);
    int handle_MSG_SC_PLAYER_EQUIP_ON_FAIL(const netMessage& message);
    int handle_MSG_SC_PLAYER_EQUIP_OFF_SUCCESS(const netMessage& message);
    int handle_MSG_SC_PLAYER_EQUIP_OFF_FAIL(const netMessage& message);

    // Returns whether the level has risen.
    bool announceLevel();
    void showProperties(bool levelledUp);
    void showExp(bool levelledUp) const;
    bool mayWear(int typeId);

    PlayerSample sample_;
    PlayerSpecial special_;
    PlayerStrange rules_;
    Standing standing_;
    std::string name_;
    std::string guildName_;
    std::string pkStateText_;
    std::optional<int> previousLevel_;  // none until the first properties in the world
    std::optional<TakeOn> pendingTakeOn_;
    std::optional<int> pendingTakeOff_;
    int usingItemType_ = -1;
    bool expBarInitialised_ = false;
};
