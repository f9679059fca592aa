/*
 * Delivers a script event to the first table row whose `recog` fits, and whose `param1` fits too
 * where the row names one. The rows hold plain functions that look their manager up when they run,
 * so the table itself is a compile-time constant. Nothing reports back whether a row matched. The
 * list of keys is read from the same table, so it cannot drift away from the routing.
 */
#include "activity/script/script_routes.h"

#include <optional>

#include "activity/center/activity_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "activity/instances/dream_land_mgr.h"
#include "activity/instances/hlsy_activity_mgr.h"
#include "activity/instances/run_mgrs.h"
#include "activity/npc/activity_npc_mgr.h"
#include "activity/script/script_to_client_mgr.h"
#include "guild/guild_mgr.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/notices/adventure_mgr.h"
#include "hud/notices/bubble_msg_mgr.h"
#include "hud/notices/task_finish_anim_mgr.h"
#include "items/select/item_select_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "social/friends/friend_mgr.h"

namespace {

using Event = const netMessage&;

// `deliver` is a bare function pointer, so a lambda in the table can capture nothing and has to
// take all it needs from the event.
struct ScriptRoute {
    int recog;
    std::optional<int> param1;
    void (*deliver)(Event);
};

// A row with this value has an empty `param1`, for which the scan skips the comparison.
constexpr std::nullopt_t kAny = std::nullopt;

// A run's first event also takes away the windows through which the player entered it.
void enterDemonRealm(Event event) {
    ActivityNpcMgr::inst()->closeFmmjActivityNpcMsgLayer();
    ActivityNpcMgr::inst()->closeActivityNpcLayer(2);
    DemonMgr::Inst()->handleMessage(event);
}

// The route for 1600 takes any `param1`, so both close calls run for each event of that module,
// before the manager sees it.
void enterZgjd(Event event) {
    ActivityNpcMgr::inst()->closeZgjdActivityNpcMsgLayer();
    ActivityNpcMgr::inst()->closeActivityNpcLayer(4);
    ZgjdMgr::Inst()->handleMessage(event);
}

void enterBscl(Event event) {
    ActivityNpcMgr::inst()->closeBsclActivityNpcMsgLayer();
    ActivityNpcMgr::inst()->closeActivityNpcLayer(5);
    BsclMgr::Inst()->handleMessage(event);
}

// The event's contents are not used. Boss 1 is selected first, so the selection already stands
// when the layer is created.
void openFieldBosses(Event) {
    FieldBossMgr::inst()->selectBoss(1);
    FieldBossMgr::inst()->createFieldBossLayer();
}

// No two rows fit the same event: 1 and 100 stand here twice, but with different `param1`. A
// `kAny` row above a narrower one with the same `recog` would hide it. For example, recog 100 with
// param1 2 passes over enterDemonRealm and reaches TownMgr, while recog 100 with param1 3 fits no
// row. Module 1300 needs none, because ActivityMgr shows its text itself and does not route it.
constexpr ScriptRoute kRoutes[] = {
    {1, 3, [](Event event) { ActivityMgr::inst()->handleBrawlEvent(event.param2(), event.param3()); }},
    {1, 5, [](Event event) { ActivityMgr::inst()->setEscortState(event.param2()); }},
    {100, 1, enterDemonRealm},
    {100, 2, [](Event event) { TownMgr::Inst()->handleMessage(event); }},
    {200, kAny, [](Event event) { HlsyActivityMgr::inst()->handleMessage(event); }},
    {500, kAny, [](Event event) { ScriptToClientMgr::inst()->handleMessage(event); }},
    {800, kAny, [](Event event) { TaskFinishAnimMgr::inst()->handleMessage(event); }},
    {888, kAny, [](Event event) { AdventureMgr::Inst()->InitAdventureLayer(event.text()); }},
    {910, kAny, [](Event) { FriendMgr::Inst()->CreateFriendLayer(0); }},
    {920, kAny, [](Event) { GuildMgr::Inst()->Send_MSG_OpenGuildLayer(); }},
    {930, kAny, openFieldBosses},
    {999, kAny, [](Event event) { ActivityNpcMgr::inst()->handleMessage(event); }},
    {1000, kAny, [](Event event) { ActivityNpcMgr::inst()->handleMessage(event); }},
    {1001, kAny, [](Event) { VipMgr::Inst()->CreateFirstRechargeLayer(); }},
    {1111, kAny, [](Event) { GameLeaderMgr::Inst()->CreateLevelLeaderLayer(); }},
    {1200, kAny, [](Event event) { GiftBoxMgr::Inst()->handle_MSG_SC_FWEEK_TARGET_STATE_CHANGE(event); }},
    {1210, kAny, [](Event event) { VipMgr::Inst()->handle_MSG_SC_FETCH_INGOT_RESULT(event); }},
    {1211, kAny, [](Event event) { BubbleMsgMgr::Inst()->HandleServerMsg(event); }},
    {1400, kAny, [](Event event) { ItemSelectMgr::Inst()->Handle_MSG_SC_ITEM_SELECT_REQUEST(event); }},
    {1500, kAny, [](Event event) { DreamLandMgr::inst()->handleMessage(event); }},
    {1600, kAny, enterZgjd},
    {1700, kAny, enterBscl},
};

}  // namespace

// Returning at the first match means that an event reaches at most one manager.
void routeScriptEvent(const netMessage& message) {
    for (const auto& route : kRoutes) {
        if (route.recog == message.recog() && (!route.param1 || route.param1 == message.param1()))
            return route.deliver(message);
    }
}

// An empty `param1` stays empty in the key, so a caller can tell a route for any value from one
// for a particular number.
std::vector<ScriptRouteKey> scriptRouteKeys() {
    std::vector<ScriptRouteKey> keys;
    for (const auto& route : kRoutes) keys.push_back({route.recog, route.param1});
    return keys;
}
