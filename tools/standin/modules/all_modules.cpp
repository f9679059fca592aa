#include "standin/modules/all_modules.h"

#include "standin/modules/activity/activity_module.h"
#include "standin/modules/activity/arena_module.h"
#include "standin/modules/activity/escort_module.h"
#include "standin/modules/activity/runs_module.h"
#include "standin/modules/chat_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/combat/revival_module.h"
#include "standin/modules/combat/training_module.h"
#include "standin/modules/console_module.h"
#include "standin/modules/guides/notice_module.h"
#include "standin/modules/guides/tracker_module.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/items/batch_module.h"
#include "standin/modules/items/crafting_module.h"
#include "standin/modules/items/growth_module.h"
#include "standin/modules/items/item_script_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/items/power_module.h"
#include "standin/modules/items/reinforce_module.h"
#include "standin/modules/items/warehouse_module.h"
#include "standin/modules/missions/mission_module.h"
#include "standin/modules/missions/travel_module.h"
#include "standin/modules/shop/market_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/shop/trade_module.h"
#include "standin/modules/shop/treasure_module.h"
#include "standin/modules/shop/vip_module.h"
#include "standin/modules/shop/welfare_module.h"
#include "standin/modules/social/friends_module.h"
#include "standin/modules/social/mail_module.h"
#include "standin/modules/social/ranking_module.h"
#include "standin/modules/social/team_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/world_module.h"
#include "standin/server/realm.h"

namespace standin {

// A role entering the world meets the modules in this order.
void addAllModules(Realm& realm) {
    realm.add<ConsoleModule>();
    // Has to stay ahead of CombatModule, whose constructor registers an arrival listener here to
    // reset a role's pending fight events on a new map.
    realm.add<WorldModule>();
    realm.add<NpcModule>();
    realm.add<CrowdModule>();
    // Has to stay ahead of ChatModule, whose constructor hands this module the handlers of the two
    // horns.
    realm.add<ItemsModule>();
    realm.add<ChatModule>();
    realm.add<WarehouseModule>();
    realm.add<PowerModule>();
    realm.add<ReinforceModule>();
    realm.add<ItemScriptModule>();
    realm.add<BatchModule>();
    realm.add<CraftingModule>();
    realm.add<GrowthModule>();
    realm.add<CombatModule>();
    realm.add<TrainingModule>();
    realm.add<RevivalModule>();
    realm.add<StoreModule>();
    realm.add<VipModule>();
    realm.add<WelfareModule>();
    realm.add<MarketModule>();
    realm.add<TradeModule>();
    realm.add<TreasureModule>();
    realm.add<MissionModule>();
    realm.add<TravelModule>();
    realm.add<NoticeModule>();
    realm.add<TrackerModule>();
    realm.add<EscortModule>();
    // May follow ChatModule although that one asks for the role's guild: it asks in onEnter, not
    // in its constructor, and by then the list is complete.
    realm.add<GuildModule>();
    realm.add<TeamModule>();
    realm.add<RankingModule>();
    realm.add<FriendsModule>();
    realm.add<MailModule>();
    realm.add<ActivityModule>();
    realm.add<RunsModule>();
    realm.add<ArenaModule>();
}

}  // namespace standin
