/*
 * Turns a jump id into an opened window. The ids' names come from a text table, while what they
 * open is fixed in the map in targets(); the two are looked up separately, so an id may have a
 * name and no target. JumpLayerById clears away the current windows and then runs the target.
 */
#include "hud/guide/jump_mgr.h"

#include <functional>

#include "activity/center/activity_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "common/windows/ui_node.h"
#include "guild/guild_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "items/bag/bag_mgr.h"
#include "items/character/role_layer_mgr.h"
#include "items/reinforce/reinforce_mgr.h"
#include "shop/money/money_mgr.h"
#include "shop/store/store_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "social/ranking/rank_mgr.h"

namespace {

using Target = std::function<void()>;

constexpr int kGuideDestination = 10086;

// Returns a function and opens nothing yet. When it runs, the tab and activity are set before the
// window is created, so that creation can find them.
Target activity(int tab, int activityId) {
    return [=] {
        ActivityMgr::inst()->SetFirstShowUIState(tab, activityId);
        ActivityMgr::inst()->createActivityLayer();
    };
}

Target treasure(int tab) {
    return [=] { TreasureMgr::inst()->CreateTreasureLayer(tab); };
}

Target store(int tab) {
    return [=] { StoreMgr::Inst()->CreateStoreLayer(tab); };
}

// The tab is stored first, then the request to open the window is sent.
Target guild(int tab) {
    return [=] {
        GuildMgr::Inst()->SetLayerType(tab);
        GuildMgr::Inst()->Send_MSG_OpenGuildLayer();
    };
}

Target welfare(int tab) {
    return [=] { GiftBoxMgr::Inst()->CreateGiftBoxLayer(tab); };
}

Target reinforce(int tab) {
    return [=] { ReinforceMgr::Inst()->CreateReinforceLayer(tab); };
}

void openFieldBosses() {
    // Boss 1 is selected before the window is created.
    FieldBossMgr::inst()->selectBoss(1);
    FieldBossMgr::inst()->createFieldBossLayer();
}

void openBagStore() {
    BagMgr::Inst()->CreateBagLayer();
    BagMgr::Inst()->CreateBagShopLayer();
}

// Built on the first call and kept, so a pointer to an entry stays valid. Ids may share a target:
// 1019 and 1026 to 1029 all open welfare(4). Id 1032 sends the guild request without setting a
// tab, unlike 1016 and 1024.
const std::map<int, Target>& targets() {
    static const std::map<int, Target> table{
        {1000, activity(0, 3)},
        {1001, activity(0, 4)},
        {1002, activity(0, 6)},
        {1003, activity(0, 1)},
        {1004, activity(0, 5)},
        {1005, activity(0, 2)},
        {1006, activity(0, 0)},
        {1007, activity(1, 9)},
        {1008, activity(0, 11)},
        {1009, activity(1, 15)},
        {1010, activity(1, 13)},
        {1011, activity(1, 10)},
        {1012, activity(1, 14)},
        {1013, treasure(0)},
        {1014, store(0)},
        {1015, store(1)},
        {1016, guild(3)},
        {1017, [] { TransferMgr::Inst()->Send_MSG_CS_TRANSFER_REQUEST(kGuideDestination); }},
        {1018, welfare(1)},
        {1019, welfare(4)},
        {1020, reinforce(-1)},
        {1021, reinforce(2)},
        {1022, openFieldBosses},
        {1023, treasure(1)},
        {1024, guild(0)},
        {1025, welfare(2)},
        {1026, welfare(4)},
        {1027, welfare(4)},
        {1028, welfare(4)},
        {1029, welfare(4)},
        {1030, [] { MissionMgr::Inst()->CreateMissionLayer(); }},
        {1031, [] { RoleLayerMgr::Inst()->CreateRoleLayer(RoleLayerMgr::kPowerTab); }},
        {1032, [] { GuildMgr::Inst()->Send_MSG_OpenGuildLayer(); }},
        {1033, reinforce(1)},
        {1034, [] { RankMgr::Inst()->CreateRankLayer(); }},
        {1035, activity(1, 16)},
        {1036, openBagStore},
        {1037, activity(0, 19)},
        {1038, activity(0, 21)},
        {1039, activity(0, 20)},
    };
    return table;
}

}  // namespace

JumpMgr* JumpMgr::inst() {
    return base::singleton<JumpMgr>();
}

JumpMgr::JumpMgr() {
    g_loadtxt(dataTablePath("jump_config.txt"), ';', [this](const base::Fields& row) {
        const int id = row.number(0);
        // Whether it is a link follows from the id and not from the table: 1999 is one, 2000 is
        // not. If an id occurs twice, the first row stays.
        jumps_.emplace(id, JumpData{id, row.text(1), isHypertext(id)});
    });
}

const JumpMgr::JumpData& JumpMgr::jump(int id) const {
    static const JumpData kEmpty;
    const auto* found = findOrNull(jumps_, id);
    return found ? *found : kEmpty;
}

void JumpMgr::JumpLayerById(int id) const {
    MoneyMgr::Inst()->closeMoneyExplainLayer();
    MoneyMgr::Inst()->CloseMoneyLayer();
    // The old window closes before the target runs; the other way round, the new window could be
    // the current one and be closed at once.
    UINode::Inst()->CloseUILayer(UINode::Inst()->getCurrentUILayerType(), true);
    // An id without a target still closes the windows above, then opens nothing.
    if (const Target* open = findOrNull(targets(), id)) (*open)();
}
