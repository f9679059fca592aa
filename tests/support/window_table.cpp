#include "support/window_table.h"

#include "activity/battlefield/battle_mgr.h"
#include "activity/bubble_point/bubble_point_mrg.h"
#include "activity/center/activity_mgr.h"
#include "activity/instances/dream_land_mgr.h"
#include "activity/instances/hlsy_activity_mgr.h"
#include "activity/instances/run_mgrs.h"
#include "activity/npc/activity_npc_mgr.h"
#include "activity/pvp/pvp_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/main/main_item_mgr.h"
#include "hud/settings/setting_mgr.h"
#include "hud/teaching/start_play_mgr.h"
#include "items/artifact/super_equip_mgr.h"
#include "items/batch/item_batch_process_mgr.h"
#include "items/forging/forging_mgr.h"
#include "items/mount/mount_mgr.h"
#include "items/records/player_item_controller.h"
#include "items/tooltips/item_info_mgr.h"
#include "login/flow/login_mgr.h"
#include "login/screens/compact_login_layer.h"
#include "shop/market/market_mgr.h"
#include "shop/trade/trading_mrg.h"
#include "social/menu/func_btn_mgr.h"
#include "social/notices/message_center_mgr.h"
#include "social/team/team_mgr.h"
#include "social/viewer/role_equip_info_mgr.h"
#include "standin/server/standin.h"
#include "support/game_test.h"
#include "support/item_cells.h"
#include "world/actors/game_actor_npc.h"
#include "world/actors/npc_manager.h"
#include "world/player/player_property_mgr.h"

namespace harness {
namespace {

using engine::Vec2;

// Ids in the string table, for tapString, which finds a button by its caption.
constexpr int kStoreTab = 401, kVaultTab = 402, kSellButton = 410, kWealthButton = 412;
// Item types, handed to the tooltips beside the id of the single piece in the bag or on the body.
constexpr int kDragonSword = 2400, kWarlordSword = 2300;
// The first is a caption's id for tapString, the second the id of a message that the client sends.
constexpr int kSellTab = 2201, kTradeRequest = 1025;
constexpr int kSiegeRequest = 9010;
// Names and counts in turn, parted by "#". The result windows of all four kinds of run take this
// same text.
constexpr const char* kRunRewards =
    "Whetstone#3#Healing Potion#5#Great Healing Potion#2#Iron Sword#1#Gold Coins#500|0,150,300";
constexpr const char* kStageRewards = "Whetstone=2;Healing Potion=4;Great Healing Potion=1#0#30";
constexpr int kMarketWeapons = 1, kMarketFirstSort = 1;
// Near the left edge and high up, as y grows upwards. Rows tap here to close what goes away at a
// touch beside it.
constexpr Vec2 kTopLeft{20, 620};

// For what no tap in reach brings up. The action must hold what it needs by value, since the table
// outlives the function that builds the row. There is no finger to put down, so the first half of
// the Move stays empty and everything happens in commit.
Move call(std::function<void()> action) {
    return {.commit = [action = std::move(action)](const Peers&) { action(); }};
}

Move console(std::string line) {
    return {.commit = [line = std::move(line)](const Peers& peers) { peers.standin.runCommand(line); }};
}

// `putDown` puts the finger down and returns where it is to be lifted.
Move touch(std::function<std::optional<Vec2>(const Peers&)> putDown) {
    // The two halves are separate closures, so the place goes from the first to the second through
    // a shared point. Copies of a Move share it as well: a closing tap that is named once and used
    // in ten rows has one point for all ten. This works because the first half sets it anew each
    // time, so it has to run before its commit, with no other copy in between.
    const auto point = std::make_shared<Vec2>();
    // When nothing was pressed the lift still follows, at a default Vec2.
    return {[point, putDown = std::move(putDown)](const Peers& peers) {
                *point = putDown(peers).value_or(Vec2());
            },
            [point](const Peers&) { engine::input::touchUp(0, *point); }};
}

// Lets frames run for that much game time, for what has to pass before the next move and has no
// widget to wait for.
Move pause(float seconds) {
    return {.commit = [seconds](const Peers& peers) { peers.game.run(seconds); }};
}

// The path is looked up when the finger goes down, not when the row is built, so it may name a
// widget of a window that an earlier move of the same row opens. A path such as
// "panel_3/btn_close" tells apart buttons that have the same name in several windows.
Move tap(std::string path) {
    return touch([path = std::move(path)](const Peers& peers) { return peers.game.press(path); });
}

// For a touch on no widget in particular, mostly beside a window that closes that way. The finger
// is lifted where it was put down.
Move tapAt(Vec2 point) {
    return touch([point](const Peers& peers) {
        peers.game.pressAt(point);
        return point;
    });
}

// For buttons that are easier to tell by their text than by their name. The caption is taken from
// the string table at the moment of the tap and must match as a whole. The search stays below
// `within`, since the same words may stand elsewhere on the screen, and the first match is taken.
// With no match a null node is pressed, as in tapInBag and tapFirstBuff.
Move tapString(int id, std::string within) {
    return touch([id, within = std::move(within)](const Peers& peers) {
        const auto isCaption = [id](std::string_view text) { return text == tr(id); };
        const auto captions = query::byText(isCaption, peers.game.find(within));
        return peers.game.press(captions.empty() ? nullptr : captions.front());
    });
}

// Goes from the name to the record in the bag, from there to the item's id, and by that to its
// icon in the bag window. The window therefore has to be open already, and the rows that use this
// open it in the moves before.
Move tapInBag(std::string itemName) {
    return touch([itemName = std::move(itemName)](const Peers& peers) {
        const ItemRecord* item = playerItemController::Inst()->FindBagItemByName(itemName);
        return peers.game.press(item ? iconOf(peers.game, item->itemId, "bag_layer_layout") : nullptr);
    });
}

// From the cell beside it, so that nobody has to walk.
Move tapNpc(std::string name) {
    return touch([name = std::move(name)](const Peers& peers) -> std::optional<Vec2> {
        // Looks the actor up afresh at each use rather than keeping a pointer, as the one in view
        // may be another object after the jump.
        const auto find = [&] { return npcManager::Inst()->FindOneNpcInCurrViewFieldByName(name, 0, 0); };
        // The first wait is for the name to come into view at all, since its cell is needed for
        // the command below. If it never does, no finger is put down.
        if (!peers.game.runUntil(find)) return {};
        // With the actor at cell 10, 20 the player goes to 11, 20. The map is fixed, so this
        // serves actors on C001.
        peers.standin.runCommand(fmt::format("goto C001 {} {}", find()->cell().x + 1, find()->cell().y));
        // Gives the jump time to happen. Without it the wait below could end at once, on the state
        // from before the command, and the place on the screen would be that of the old view.
        peers.game.run(1);
        if (!peers.game.runUntil([&] { return find() && !peers.game.isBusy(); })) return {};
        // Forty points above the actor's own origin, so that the touch meets the body and not the
        // ground at its feet. It is worked out after the last wait, because the place on the
        // screen changes with the view.
        const Vec2 chest = find()->GetNode()->toScreen({0, 40});
        peers.game.pressAt(chest);
        return chest;
    });
}

// For a window that closes by itself.
Move waitUntilGone(std::string widget) {
    // Serves as a closing move: it touches nothing and runs frames until the widget is no longer
    // shown. The result of the wait is not looked at here.
    return {.commit = [widget = std::move(widget)](const Peers& peers) {
        peers.game.runUntil([&] { return !peers.game.shows(widget); });
    }};
}

// The rows of this list have no name to tap by, so the first child is taken. The player needs a
// buff at that time; with an empty list, or none, a null node is pressed.
Move tapFirstBuff() {
    return touch([](const Peers& peers) {
        const engine::Node* row = peers.game.find("main_ui_9/list_view");
        return peers.game.press(row && !row->children().empty() ? row->children().front().get() : nullptr);
    });
}

// Puts the finger down, drags it 300 points to the right and 10 up, and leaves the lift to the
// commit half. Returning the end point matters: the finger has to come up where the drag ended,
// not where it began.
Move swipeAcrossTheWorld() {
    return touch([](const Peers& peers) {
        constexpr Vec2 kFrom{420, 440}, kTo{720, 450};
        peers.game.pressAt(kFrom);
        peers.game.moveTo(kTo);
        return kTo;
    });
}

// Opens the tooltip of the sword in the bag and then the one it is compared with, for the piece
// worn in the weapon slot. The bag has to hold a Dragon Sword, as its record gives the id.
void showComparison() {
    const auto& items = *playerItemController::Inst();
    auto& tips = *ItemInfoMgr::Inst();
    tips.CreateEquipInfoLayer(kDragonSword, ItemViewSource::Bag,
                              items.FindBagItemByName("Dragon Sword")->itemId, true);
    tips.CreateEquipCmpLayer(kWarlordSword, ItemViewSource::Worn, items.GetEquipIdByPos(kWeaponSlot));
}

// Gives 0 when the bag holds nothing of that name, which offerOnePiece takes as a reason to offer
// nothing. The other callers hand the id on as it is, so their rows count on the item being in the
// bag.
int bagItemNamed(std::string_view name) {
    const ItemRecord* item = playerItemController::Inst()->FindBagItemByName(name);
    return item ? item->itemId : 0;
}

// The window works on the stack that the id names, in the mode for using items rather than any
// other.
void useManyPurses() {
    ItemBatchProcessMgr::Inst()->CreateLayer(bagItemNamed("Purse of Gold"), ItemBatchProcessMgr::Mode::Use,
                                             ItemBatchProcessMgr::Scope::ThisStack);
}

// Using the chest is what brings up the choice, so the window comes by the same way as for a
// player who uses one.
void openChestOfChoice() {
    PlayerPropertyMgr::Inst()->UseItem(bagItemNamed("Chest of Choice"));
}

// The menu is normally opened on another player. Here it is given a name and a place on the
// screen, so nobody has to stand nearby.
void showPlayerMenu() {
    FuncBtnMgr::Inst()->SetFuncLayerType(-1, "Seraphine", FuncBtnMgr::kSelectedPlayerMenu, Vec2(500, 500));
}

// Equipment and other items have a window each, with the same arguments, and the caller says which
// one is meant. Nothing opens when the bag lacks the item.
void showTradePopup(std::string_view itemName, bool equipment) {
    const ItemRecord* item = playerItemController::Inst()->FindBagItemByName(itemName);
    if (!item) return;
    auto& trading = *TradingMrg::Inst();
    if (equipment) {
        trading.CreateTradingEquipInfoLayer(item->typeId, 0, item->itemId, false, true);
    } else {
        trading.CreateTradingItemInfoLayer(item->typeId, 0, item->itemId, false, true);
    }
}

// A welfare tab joins the list once its activity is open, which may take a while of game time.
Move tapWelfareTab(int tab) {
    return touch([tab](const Peers& peers) -> std::optional<Vec2> {
        // Set by the search below as soon as the tab is found, and used straight after it, before
        // another frame could rebuild the list.
        engine::Node* button = nullptr;
        const auto listed = [&] {
            // Looked up again at each try, since the window may not have made its list yet. A
            // missing list just ends the loop, and the wait goes on.
            auto* list = peers.game.find<engine::ListView>("gift_box_layer/list_view");
            for (int i = 0; list && i < list->itemCount(); ++i) {
                // A tab is told by the tag of its "off" button and not by its position, because
                // the positions shift as further tabs join the list.
                if (auto* off = list->item(i)->find("off"); off && off->tag() == tab) button = off;
            }
            return button != nullptr;
        };
        // Waits for at most 90 seconds. If the tab has not come by then, no finger is put down.
        if (!peers.game.runUntil(listed, 90)) return {};
        return peers.game.press(button);
    });
}

// A counter of the chat strip lights when its request comes, which may take a while of game time.
Move tapNoticeWhenLit(int kind) {
    return touch([kind](const Peers& peers) -> std::optional<Vec2> {
        // Kind 3, for example, is the counter "message_ui_bg/btn_3".
        const std::string counter = "message_ui_bg/btn_" + std::to_string(kind);
        if (!peers.game.runUntil([&] { return peers.game.shows(counter); }, 60)) return {};
        return peers.game.press(counter);
    });
}

// Types the name into the search box of the friends window and confirms it with Enter. The box has
// to be on the screen, so the row opens the window and its search first.
Move searchFor(std::string name) {
    return {.commit = [name = std::move(name)](const Peers& peers) {
        peers.game.fill("friend_search_box", name);
        peers.game.pressEnter();
    }};
}

// The smaller login screens, which no scene shows.
Move openCompactLogin() {
    // The layer is added to whatever scene is running, so it lies on top of the usual login screen
    // and has to be taken off again by closeCompactLogin.
    return {.commit = [](const Peers& peers) { peers.game.scene().add<CompactLoginLayer>(); }};
}

Move closeCompactLogin() {
    return {.commit = [](const Peers& peers) {
        // The named node is the content and its parent the layer that was added, so it is the
        // parent that has to go. Removing the content alone would leave an empty layer in the
        // scene. Nothing happens when the screen is not there.
        if (engine::Node* root = peers.game.find("compact_login")) root->parent()->removeFromParent();
    }};
}

// One piece on sale, put there once, so that the sell tab lists it.
void offerOnePiece() {
    // Asks for the player's own offers first, so that a second run in the same game does not put
    // up another piece. Without a Whetstone in the bag nothing is offered.
    auto& market = *MarketMgr::Inst();
    if (market.ownOffers().empty() && bagItemNamed("Whetstone"))
        market.SaleItem(bagItemNamed("Whetstone"), 25);
}

void showNumbersBox() {
    // The listeners are cleared before the box opens, so that none from an earlier question hears
    // the answer to this one.
    HintMgr::Inst()->ClenanEventListener();
    HintMgr::Inst()->ShowHint(HintKind::TwoNumbers, "");
}

using Windows = std::vector<WindowCase>;

// The windows before the world: the announcements, the login screens and the choice and making of
// a role. They start from the server panel, which is set for the whole group at the end.
Windows loginWindows() {
    // Makes a Move that switches the login screen to a view. The account row uses it both ways, to
    // Account to open and back to Server to close.
    const auto show = [](LoginView view) { return call([view] { LoginMgr::Inst()->SetShowType(view); }); };
    // A row holds its name, the widget that shows the window is open, the moves that lead up to
    // it, the move that opens it and those that close it. For "compact_account" the small login is
    // opened first, the tap on its account button brings the window, and then the two are closed
    // in turn, the inner one first. "role_creation" lies two screens deep and so goes back twice.
    Windows windows{
        {"announcements", "panel_3", {}, tap("btn_notice"), {tap("panel_3/btn_close")}},
        {"account", "passwd_txt", {}, show(LoginView::Account), {show(LoginView::Server)}},
        {"server_list", "btn_sure", {}, tap("show_bg"), {tap("btn_return")}},
        {"role_choice", "choose_role_panel", {}, tap("login"), {tap("btn_return")}},
        {"role_creation",
         "btn_start",
         {tap("login")},
         tap("create_role_show_btn_1"),
         {tap("btn_return"), tap("btn_return")}},
        {"compact_login", "compact_login", {}, openCompactLogin(), {closeCompactLogin()}},
        {"compact_account",
         "compact_account",
         {openCompactLogin()},
         tap("compact_login/btn_account"),
         {tap("compact_account/btn_close"), closeCompactLogin()}},
        {"compact_server",
         "compact_server",
         {openCompactLogin()},
         tap("compact_login/btn_server"),
         {tap("compact_server/btn_close"), closeCompactLogin()}},
    };
    // Set in one place for the whole group, so that a new row cannot miss it. The other groups
    // keep the default place.
    for (WindowCase& window : windows) window.place = WindowCase::kServerPanel;
    return windows;
}

// The windows around the player's things: character, bag, tooltips, forging and mounts. Moves that
// several rows need are named once at the top and copied into them.
Windows itemWindows() {
    // Touching this area comes first wherever a row taps one of the "tools_btn_" buttons, here and
    // in the other groups.
    const Move toolBar = tap("func_touch_rect");
    // The pages of the character window are opened from its tags, so their rows begin with the
    // same two moves and end with the same close.
    const Move role = tap("tools_btn_0"), closeRole = tap("role_layer/button_close");
    const Move bag = tap("tools_btn_1"), closeBag = tap("bag_layer_layout/button_close");
    // The second taps an empty spot, which closes a tooltip or the rules but not the window under
    // it. That is why such rows go on with the close of that window.
    const Move power = tap("tag_btn_2_0"), beside = tapAt(kTopLeft);
    const Move closeForge = tap("reinforce_layer/button_close");
    // The forging window is opened by a direct call, and its further pages by their tags, so this
    // move stands alone in one row and leads up to the tag in three others.
    const Move openForging = call([] { ForgingMgr::Inst()->CreateForgingLayer(); });
    const Move closeForging = tap("forging_layer/button_close");
    // Closing goes from the inside out. "currency_explanation" opens the tool bar, the bag, the
    // currencies and the explanation, so it closes the explanation with a touch beside it, then
    // the currencies, then the bag. A tap on the bag's close button would otherwise fall on a
    // window that lies over it. The captions are searched in "bag_panel" for the buttons of the
    // bag's own page and in the whole bag window for its tabs.
    return {
        {"character", "role_layer", {toolBar}, role, {closeRole}},
        {"character_bag", "role_layer/panel_2", {toolBar, role}, tap("tag_btn_1_0"), {closeRole}},
        {"character_power", "updrage", {toolBar, role}, power, {closeRole}},
        {"rules", "hint_layer_rule_panel", {toolBar, role, power}, tap("rule"), {beside, closeRole}},
        {"noble_skills",
         "equp_page",
         {toolBar, role, tap("equip_switch_0")},
         tap("show_r_btn"),
         {tap("bg/btn_0"), closeRole}},
        {"bag", "bag_layer_layout", {toolBar}, bag, {closeBag}},
        {"bag_store",
         "bag_layer_layout/panel_1",
         {toolBar, bag},
         tapString(kStoreTab, "bag_layer_layout"),
         {closeBag}},
        {"bag_vault",
         "bag_layer_layout/panel_2",
         {console("recharge 4"), toolBar, bag},  // for the VIP level that it takes
         tapString(kVaultTab, "bag_layer_layout"),
         {closeBag}},
        {"sell",
         "sell_bg",
         {toolBar, bag},
         tapString(kSellButton, "bag_panel"),
         {tap("sell_bg/close_btn"), closeBag}},
        {"item_tooltip", "item_tip", {toolBar, bag}, tapInBag("Royal Elixir"), {beside, closeBag}},
        {"equipment_tooltip", "equip_tip", {toolBar, bag}, tapInBag("Dragon Sword"), {beside, closeBag}},
        {"equipment_comparison", "equip_tip", {toolBar, bag}, call(showComparison), {beside, closeBag}},
        {"warehouse", "storage_layer", {}, tapNpc("Warehouse Keeper"), {tap("storage_layer/button_close")}},
        {"reinforce", "reinforce_layer/panel_0", {toolBar}, tap("tools_btn_3"), {closeForge}},
        {"inherit",
         "reinforce_layer/panel_1",
         {toolBar, tap("tools_btn_3")},
         tap("view_tag_1_0"),
         {closeForge}},
        {"refine",
         "reinforce_layer/panel_2",
         {toolBar, tap("tools_btn_3")},
         tap("view_tag_2_0"),
         {closeForge}},
        {"evolve",
         "reinforce_layer/panel_3",
         {toolBar, tap("tools_btn_3")},
         tap("view_tag_3_0"),
         {closeForge}},
        {"currencies",
         "money_layer",
         {toolBar, bag},
         tapString(kWealthButton, "bag_panel"),
         {tap("money_layer/close_btn"), closeBag}},
        {"currency_explanation",
         "money_explain_layer",
         {toolBar, bag, tapString(kWealthButton, "bag_panel")},
         tap("money_layer/icon"),
         {tapAt(kTopLeft), tap("money_layer/close_btn"), closeBag}},
        {"synthesis",
         "synthesis_layer_ui",
         {},
         tapNpc("Alchemist"),
         {tap("synthesis_layer_ui/button_close")}},
        {"batch_use", "batch_process_layer", {}, call(useManyPurses), {tap("batch_process_layer/btn_1")}},
        {"gift_choice", "item_select_layer", {}, call(openChestOfChoice), {tap("item_select_layer/close")}},
        {"forging", "forging_layer", {}, openForging, {closeForging}},
        {"forging_runes", "forging_layer/panel_1", {openForging}, tap("tag_1_0"), {closeForging}},
        {"forging_shields", "forging_layer/panel_2", {openForging}, tap("tag_2_0"), {closeForging}},
        {"forging_beads", "forging_layer/panel_3", {openForging}, tap("tag_3_0"), {closeForging}},
        {"mount",
         "mount_layer",
         {},
         call([] { MountMgr::Inst()->CreateMountLayer(); }),
         {tap("mount_layer/button_close")}},
        {"divine_artifact",
         "super_equip_layer",
         {},
         call([] { SuperEquipMgr::inst()->createSuperEquipLayer(); }),
         {tap("super_equip_layer/colse_btn")}},
    };
}

// Skills, the assistant, buffs, fighting modes, targets and revival. Revival is reached by letting
// the server kill the player, and its closing tap is the button that brings the player back, so
// that the rows after it find a living one.
Windows combatWindows() {
    // Both windows open from the tool bar. A further page of either takes the opening tap as a
    // leading move and its own tag as the opening one.
    const Move toolBar = tap("func_touch_rect"), skills = tap("tools_btn_2"), assistant = tap("tools_btn_7");
    const Move closeSkills = tap("Panel/close"), closeAssistant = tap("assistant_setting_layer/btn_close");
    // The buff list and the fighting modes have no close button in use here; they go away at a
    // touch beside them, at 900, 300. The list of near targets comes from a swipe over the world
    // instead of a tap.
    return {
        {"skills", "skill_detail", {toolBar}, skills, {closeSkills}},
        {"skill_shortcuts", "Panel/skill_0", {toolBar, skills}, tap("chose_bg_2"), {closeSkills}},
        {"assistant_game", "game_setting", {toolBar}, assistant, {closeAssistant}},
        {"assistant_robot", "robot_setting", {toolBar, assistant}, tap("btn_tag_0"), {closeAssistant}},
        {"buffs", "buff_state_layer", {}, tapFirstBuff(), {tapAt({900, 300})}},
        {"pk_modes", "pk_mode_set_layer", {}, tap("button_state"), {tapAt({900, 300})}},
        {"near_targets",
         "near_target_layer",
         {},
         swipeAcrossTheWorld(),
         {tap("near_target_layer/close_btn")}},
        {"revival", "resurrection_layer", {}, console("die"), {tap("backcity")}},
    };
}

// Quests, dialogues, maps and guides. The two dialogues are opened by tapping people in the world,
// so these rows also move the player next to them.
Windows guideWindows() {
    // The world map is a page of the map window, so its row opens the map first and closes both
    // with the one button.
    const Move map = tap("small_map_touch"), closeMap = tap("small_map_layer/button_close");
    // The start screen is the only row here that is both opened and closed through its manager.
    // The others are closed with a button of their own.
    return {
        {"quest_log", "mission_ui", {}, tap("btn_type_0_1"), {tap("mission_ui/btn_close")}},
        {"npc_task", "appect", {}, tapNpc("Captain Brandt"), {tap("Panel/close")}},
        {"npc_dialogue", "npc_dialogur", {}, tapNpc("Wayfinder Lyra"), {tap("Panel/close")}},
        {"map", "small_map_layer", {}, map, {closeMap}},
        {"world_map", "world_map_rect", {map}, tap("map_type_1_0"), {closeMap}},
        {"teleport", "transfer", {}, tap("func_btn_7"), {tap("transfer/close")}},
        {"guide_book", "game_leader", {}, tap("public_panel/panel_2/btn"), {tap("game_leader/btn_close")}},
        {"level_guide", "level_leader", {}, console("guide"), {tap("level_leader/btn_close")}},
        {"start_screen",
         "start_play_layer",
         {},
         call([] { StartPlayMgr::inst()->CreateStartPlayLayer(); }),
         {call([] { StartPlayMgr::inst()->CloseStartPlayLayer(); })}},
    };
}

// Shops, the market, trading, the treasure hunt and the welfare pages. Some of these need
// something from the other side first: a trade request from the server, or an offer of the
// player's own on the market.
Windows shopWindows() {
    // Recharge and the privileges are two pages of one window, so they share its close button.
    const Move vip = tap("func_btn_2"), closeVip = tap("vip_layer/btn_close");
    // Opens the market without asking for a sort of goods, which is enough for the page where the
    // player sells.
    const Move openMarket = call([] { MarketMgr::Inst()->CreateMarketLayer(); });
    // The window is made first and then asks for its goods, so that it is there to show them when
    // the answer comes.
    const Move openWeapons = call([] {
        MarketMgr::Inst()->CreateMarketLayer();
        MarketMgr::Inst()->RequestMarketData(kMarketWeapons, 0, kMarketFirstSort);
    });
    const Move closeMarket = tap("market_layer/btn_close"), beside = tapAt(kTopLeft);
    // The prize bag opens on top of the treasure window, so its row closes the bag before it uses
    // this close.
    const Move treasure = tap("func_btn_1"), closeTreasure = tap("treasure_layer/btn_close");
    // The first welfare page shows as soon as the window opens. The others need their tab, which
    // may join the list later, so they go through tapWelfareTab.
    const Move welfare = tap("func_btn_0"), closeWelfare = tap("gift_box_layer/btn_close");
    // The number of a welfare tab is also that of its panel: tapWelfareTab(4) leads to
    // "gift_box_layer/panel_4". Number 0 has no tap, being the page that the window opens with.
    // The list of winners lies one step further, behind a button on page 9, so that tab is among
    // its leading moves. In "market_sell" the piece is offered before the market opens, so that
    // the page has something to list.
    return {
        {"mall", "store_layer", {}, tap("func_btn_3"), {tap("store_layer/close_btn")}},
        {"merchant", "shop_layer", {}, tapNpc("Merchant"), {tap("shop_layer/close_btn")}},
        {"recharge", "vip_layer", {}, vip, {closeVip}},
        {"vip_privileges", "vip_layer/panel_0", {vip}, tap("btn_info"), {closeVip}},
        {"first_recharge",
         "first_recharge_layer",
         {},
         tap("func_btn_4"),
         {tap("first_recharge_layer/close_btn")}},
        {"market", "market_layer/panel_0", {}, openWeapons, {closeMarket}},
        {"market_sell",
         "market_layer/panel_1",
         {call(offerOnePiece), openMarket},
         tapString(kSellTab, "market_layer"),
         {closeMarket}},
        {"trade_request",
         "trading_ask_layer",
         {console("trade ask")},
         call([] { TradingMrg::Inst()->CreateTradingAskLayer(); }),
         {tap("trading_ask_layer/close")}},
        {"trade",
         "trading_ing_layer",
         {},
         call([] { TradingMrg::Inst()->SendMsg({.id = kTradeRequest, .recog = 1, .body = "Seraphine"}); }),
         {tap("trading_ing_layer/Button_43")}},
        {"trade_item", "trade_item_tip", {}, call([] { showTradePopup("Royal Elixir", false); }), {beside}},
        {"trade_equipment",
         "trade_equip_tip",
         {},
         call([] { showTradePopup("Dragon Sword", true); }),
         {beside}},
        {"treasure_hunt", "treasure_layer/panel_0", {}, treasure, {closeTreasure}},
        {"treasure_points_store", "treasure_layer/panel_1", {treasure}, tap("tag_1_0"), {closeTreasure}},
        {"prize_bag",
         "treasure_bag_layer",
         {treasure},
         tap("bag_btn"),
         {tap("treasure_bag_layer/close_btn"), closeTreasure}},
        {"welfare_first_week", "gift_box_layer/panel_0", {}, welfare, {closeWelfare}},
        {"welfare_rebate", "gift_box_layer/panel_1", {welfare}, tapWelfareTab(1), {closeWelfare}},
        {"welfare_treasure", "gift_box_layer/panel_2", {welfare}, tapWelfareTab(2), {closeWelfare}},
        {"welfare_level_up", "gift_box_layer/panel_3", {welfare}, tapWelfareTab(3), {closeWelfare}},
        {"welfare_gift_boxes", "gift_box_layer/panel_4", {welfare}, tapWelfareTab(4), {closeWelfare}},
        {"welfare_login_draw", "gift_box_layer/panel_5", {welfare}, tapWelfareTab(5), {closeWelfare}},
        {"welfare_targets", "gift_box_layer/panel_6", {welfare}, tapWelfareTab(6), {closeWelfare}},
        {"welfare_growth_fund", "gift_box_layer/panel_7", {welfare}, tapWelfareTab(7), {closeWelfare}},
        {"welfare_daily_recharge", "gift_box_layer/panel_8", {welfare}, tapWelfareTab(8), {closeWelfare}},
        {"welfare_lucky_wheel", "gift_box_layer/panel_9", {welfare}, tapWelfareTab(9), {closeWelfare}},
        {"welfare_winners",
         "lottery_record_layer",
         {welfare, tapWelfareTab(9)},
         tap("btn_record"),
         {tap("lottery_record_layer/close"), closeWelfare}},
        {"welfare_ranking", "gift_box_layer/panel_10", {welfare}, tapWelfareTab(10), {closeWelfare}},
        {"gift_code",
         "gift_activate_layer",
         {tap("func_touch_rect"), tap("tools_btn_7")},
         tap("btn_custom_service"),
         {tap("gift_activate_layer/btn_return"), tap("assistant_setting_layer/btn_close")}},
    };
}

// The guild's pages and boxes, and the list of guilds that a player without one sees. The same
// tool button leads to either, depending on whether the player is in a guild at that moment.
Windows guildWindows() {
    // The last of these takes the player out of the guild on the server, so that the button opens
    // the list instead of the guild's own window.
    const Move toolBar = tap("func_touch_rect"), guild = tap("tools_btn_4"), noGuild = console("guild none");
    // The line that says so has gone by before the window opens.
    const Move lineGoneBy = pause(3);
    // One close for each of the two windows that the guild button may open. A row has to use the
    // one that fits the player's state.
    const Move closeGuild = tap("guild_info_layer/btn_close"), closeList = tap("guild_list_layer/btn_close");
    // The rows that leave the guild lead it again as they go, for those after them in one tour.
    const Move leadAgain = console("guild lead");
    // The rows without a guild run in a fixed order: leave the guild, wait three seconds for the
    // line on the screen to go, open the tool bar, tap the guild button. They end by closing the
    // list and leading the guild again; without that last command the rows after them would find
    // the list where they expect the guild's pages. The notice and the introduction share one box
    // and differ in the button that opens it.
    return {
        {"guild_info", "guild_layer_info", {toolBar}, guild, {closeGuild}},
        {"guild_applicants",
         "guild_apply_layer",
         {toolBar, guild},
         tap("panel_member/btn_2"),
         {tapAt(kTopLeft), closeGuild}},
        {"guild_list", "guild_list_layer", {noGuild, lineGoneBy, toolBar}, guild, {closeList, leadAgain}},
        {"guild_create",
         "guild_create_bg",
         {noGuild, lineGoneBy, toolBar, guild},
         tap("guild_list_layer/btn_2"),
         {tap("btn_return"), closeList, leadAgain}},
        {"guild_relations", "list_guild", {toolBar, guild}, tap("layer_tag_1_0"), {closeGuild}},
        {"guild_bosses", "boss_list", {toolBar, guild}, tap("layer_tag_2_0"), {closeGuild}},
        {"guild_store", "item_pageview", {toolBar, guild}, tap("layer_tag_3_0"), {closeGuild}},
        {"guild_log", "panel_4", {toolBar, guild}, tap("layer_tag_4_0"), {closeGuild}},
        {"guild_notice",
         "guild_notice_bg",
         {toolBar, guild},
         tap("panel_0/btn_2"),
         {tap("btn_return"), closeGuild}},
        {"guild_introduction",
         "guild_notice_bg",
         {toolBar, guild},
         tap("panel_0/btn_1"),
         {tap("btn_return"), closeGuild}},
        {"guild_building",
         "guild_build_layer",
         {toolBar, guild},
         tap("panel_0/btn_0"),
         {tap("guild_build_layer/btn_0"), closeGuild}},
        {"guild_boss_hour",
         "guild_set_time_layer",
         {toolBar, guild, tap("layer_tag_2_0")},
         // The button takes the shown boss's number as its name.
         tapString(865, "panel_2"),
         {tap("guild_set_time_layer/btn_0"), closeGuild}},
        {"guild_boss_box",
         "guild_boss_hint_layer",
         {},
         call([] { HintMgr::Inst()->CreateGuildBossHintLayer("Bog Warden", 1); }),
         {tap("guild_boss_hint_layer/btn_close")}},
    };
}

// Chat, friends, messages, settings and the general boxes that ask, tell or count down.
Windows otherWindows() {
    // The chat is closed by a button outside its own path, and the boxes that open on top of it
    // are closed before it.
    const Move chat = tap("main_ui_5/btn_3"), closeChat = tap("btn_mgr_1");
    // The first button works both ways: it opens the emoji page and closes it again, so it stands
    // in that row as the opening and as the first closing move.
    const Move more = tap("btn_add"), horn = tap("btn_trumpet");
    const Move toolbar = tap("func_touch_rect"), friends = tap("tools_btn_5");
    // The tab is tapped even when it may already be the one shown, so that these rows do not
    // depend on the page that the window was left on.
    const Move friendsTab = tap("type_0_0"), closeFriends = tap("friend_main_layer/btn_close");
    // "friend_search" has the longest way: the tool bar, the window, its tab, the search button
    // and the typed name come before the tap on the result. "friend_applications" needs
    // applicants, so the server sends two before the counter is tapped. "question" is answered
    // with the button that goes back, so the player keeps the role and stays in the world.
    return {
        {"chat", "chat_view", {}, chat, {closeChat}},
        {"chat_emoji", "emoji_pageview", {chat}, more, {more, closeChat}},
        {"horn_choice",
         "chat_trumpet_ui/panel_0",
         {chat},
         horn,
         {tap("chat_trumpet_ui/btn_close"), closeChat}},
        {"horn_text",
         "trumpet_input",
         {chat, horn},
         tap("chat_trumpet_ui/btn_1"),
         {tap("chat_trumpet_ui/btn_0"), closeChat}},
        {"action_menu", "action_menu", {}, call(showPlayerMenu), {tapAt({20, 5})}},
        {"friends", "group_0", {toolbar, friends}, friendsTab, {closeFriends}},
        {"friends_mail", "mail_detail", {toolbar, friends}, tap("type_1_0"), {closeFriends}},
        {"friend_search",
         "selectInfo",
         {toolbar, friends, friendsTab, tap("chat_btn_0"), searchFor("Seraphine")},
         tap("selectBut"),
         {tap("Panel_14/close"), closeFriends}},
        {"friend_box",
         "friend_msgBox",
         {toolbar, friends, friendsTab},
         tap("friend_row_0"),
         {tapAt({20, 20}), closeFriends}},
        {"friend_applications",
         "friend_addfri",
         {console("apply Rowena"), console("apply Cedric")},
         tap("message_ui_bg/btn_3"),
         {tap("Panel_24/close")}},
        {"notice_center",
         "notice_center_panel",
         {},
         tapNoticeWhenLit(MessageCenterMgr::kTeam),
         {tap("notice_center_panel/btn_0")}},
        {"settings",
         "setting_layer",
         {},
         call([] { SettingMgr::inst()->createSettingLayer(); }),
         {tap("setting_layer/button_close")}},
        {"question",
         "hint_box",
         {tap("func_touch_rect"), tap("tools_btn_7")},
         tap("btn_change_role"),
         {tap("btn_ret"), tap("assistant_setting_layer/btn_close")}},
        {"numbers", "hint_box", {}, call(showNumbersBox), {tap("btn_ret")}},
        {"notice",
         "hint_box",
         {},
         console("notice The gates of the old crypt open at dusk. Bring a key, and friends."),
         {tap("btn_confirm")}},
        {"count_down",
         "countdownPanel",
         {},
         call([] { HintMgr::Inst()->CreateCountDownMsgBoxLayer(CountDownKind::EnterInstance); }),
         {tap("ok_btn")}},
    };
}

// The team and its lists, the rankings and the view of another player's equipment.
Windows teamWindows() {
    // The rows that switch to the team's tab end with the mission tab, so that the windows after
    // them find the tracker as it was.
    const Move teamTab = tap("btn_type_1_0"), missionTab = tap("btn_type_0_0");
    // Both rankings are pages of one window, the first shown at once and the second behind its
    // tag.
    const Move ranks = tap("tools_btn_6"), closeRanks = tap("rank_layer_layout/btn_close");
    // The team is created before anybody is invited to it, as an invitation needs a team to belong
    // to.
    const auto formTeam = [] {
        TeamMgr::Inst()->Send_MSG_CS_TEAM_CREATE_REQUEST();
        TeamMgr::Inst()->Send_MSG_CS_TEAM_INVITE_REQUEST("Seraphine");
    };
    // Laid out like a message step of a script: the id 664, Recog 1, four parameters of 0, and the
    // body with the applicant's details parted by slashes.
    const std::string applicants = "send 664 1 0 0 0 0 60/Cora/1/9000/Ironhold";
    // The team row ends by leaving the team as well as closing its panel. A team that stayed would
    // change what later rows meet, such as those that form a party of their own. The applications
    // row is fed by two messages from the server and closes its list both by its button and
    // through the manager.
    return {
        {"team",
         "team_layer_panel",
         {call(formTeam), teamTab},
         tap("btn_type_1_1"),
         {tap("team_layer_panel/btn_0"), call([] { TeamMgr::Inst()->Send_MSG_CS_TEAM_LEAVE(); }),
          missionTab}},
        {"team_nearby",
         "team_near_layer",
         {teamTab},
         tap("mission_team_btn_1"),
         {tap("team_near_layer/close_btn"), missionTab}},
        {"team_applications",
         "team_invite_layer",
         {console(applicants), console("send 664 1 0 0 0 0 58/Dunstan/2/8500/Ashfall")},
         call([] { TeamMgr::Inst()->CreateTeamApplyLayer(); }),
         {tap("team_invite_layer/btn_1"), call([] { TeamMgr::Inst()->CloseTeamApplyLayer(); })}},
        {"rankings_might", "rank_layer_layout/panel_0", {tap("func_touch_rect")}, ranks, {closeRanks}},
        {"rankings_level",
         "rank_layer_layout/panel_1",
         {tap("func_touch_rect"), ranks},
         tap("layer_tag_1_0"),
         {closeRanks}},
        {"equipment_viewer",
         "show_equip_layer",
         {},
         call([] { RoleEquipInfoMgr::Inst()->CreateRoleEquipInfoLayer("Seraphine"); }),
         {tap("show_equip_layer/close_btn")}},
    };
}

// The activities: their lists, the entrances to the instances, and the panels, questions and
// results that belong to a run. Most of these would take a whole run to reach, so they are opened
// by calls with made-up results or by messages that the server is told to send.
Windows activityWindows() {
    // The timed activities are a page of the same window, so this tap leads up to them and this
    // close ends both rows.
    const Move center = tap("func_btn_6"), closeCenter = tap("activity_layer_ui/close_btn");
    // The same two requests as for the team window: a team first, then the invitation to it.
    const auto formParty = [] {
        TeamMgr::Inst()->Send_MSG_CS_TEAM_CREATE_REQUEST();
        TeamMgr::Inst()->Send_MSG_CS_TEAM_INVITE_REQUEST("Seraphine");
    };
    // Ends the rows that formed a party, after the run or the fight itself has been ended.
    const auto leaveParty = [] { TeamMgr::Inst()->Send_MSG_CS_TEAM_LEAVE(); };
    // The panels of a run are opened by message 942 and closed by the same message with 2 as its
    // second parameter: "942 100 1 0 0 0" begins and "942 100 1 2 0 0 0" ends it. The arena's
    // rooms are ended by message 6114 in the same way. A row that opens such a panel has to send
    // the end too, or the client would go on as if the run lasted. The sweep boxes lie over the
    // window of their entrance, so they are closed before it.
    return {
        {"activities", "activity_layer_ui", {}, center, {closeCenter}},
        {"activities_timed", "task_info_panel", {center}, tap("time_activity_btn"), {closeCenter}},
        {"activity_box",
         "activity_msgbox",
         {},
         call([] {
             ActivityMgr::inst()->Send_MSG_CS_ACTIVITY_FMT_REQUEST(1);  // for the title
             // Sent after the request above, so that the title is asked for before the box itself.
             ActivityMgr::inst()->Send_MSG_CS_ACTIVITY_FMT_REQUEST(20, 10, 1);
         }),
         {tap("activity_msgbox/canel_btn")}},
        {"activity_ranking",
         "activity_rank_panel",
         {},
         call([] {
             // The window is made before the ranks are asked for, so that it is there when they
             // come.
             ActivityMgr::inst()->CreateActivityRankLayer(ActivityMgr::kCampRanking);
             ActivityMgr::inst()->Send_MSG_CS_ZYS_ALL_RANK_REQUEST();
         }),
         {tap("activity_rank_panel/close_btn")}},
        {"field_bosses", "field_boss_layer", {}, tap("func_btn_5"), {tap("field_boss_layer/close_btn")}},
        {"battle_ranking",
         "battle_rank_layer",
         {},
         call([] { BattleMgr::Inst()->CreateRankLayer(); }),
         {tap("battle_rank_layer/close_btn")}},
        {"battle_shop",
         "battle_shop_layer",
         {},
         tapNpc("Quartermaster"),
         {tap("battle_shop_layer/close_btn")}},
        {"kingdom_war",
         "kindomwar_layer",
         {},
         call([] { ActivityNpcMgr::inst()->SendMsg(kSiegeRequest); }),
         {tap("Panel_14/close")}},
        {"demon_realm",
         "fmmj_activity_npc_layer",
         {},
         console("npc 3"),
         {tap("fmmj_activity_npc_layer/close_btn")}},
        {"demon_realm_sweep",
         "Fmmj_activity_npc_msg_layer",
         {console("npc 3")},
         tap("fmmj_activity_npc_layer/sweep_btn"),
         {tap("Fmmj_activity_npc_msg_layer/button_no"), tap("fmmj_activity_npc_layer/close_btn")}},
        {"golem_halls",
         "zgjd_activity_npc_layer",
         {},
         console("npc 6"),
         {tap("zgjd_activity_npc_layer/close_btn")}},
        {"golem_halls_sweep",
         "zgjd_activity_npc_msg_layer",
         {console("npc 6")},
         tap("zgjd_activity_npc_layer/sweep_btn"),
         {tap("zgjd_activity_npc_msg_layer/close_btn"), tap("zgjd_activity_npc_layer/close_btn")}},
        {"frost_castle",
         "bscl_activity_npc_layer",
         {},
         console("npc 7"),
         {tap("bscl_activity_npc_layer/close_btn")}},
        {"frost_castle_sweep",
         "bscl_activity_npc_msg_layer",
         {console("npc 7")},
         tap("bscl_activity_npc_layer/sweep_btn"),
         {tap("bscl_activity_npc_msg_layer/button_no"), tap("bscl_activity_npc_layer/close_btn")}},
        {"demon_hunt",
         "zmg_activity_npc_layer",
         {},
         console("npc 1"),
         {tap("zmg_activity_npc_layer/close_btn")}},
        {"staged_challenge",
         "hlsy_activity_npc_layer",
         {},
         console("npc 2"),
         {tap("hlsy_activity_npc_layer/close_btn")}},
        {"dream_land_entry",
         "magic_land_activity_npc_layer",
         {},
         console("npc 5"),
         {tap("magic_land_activity_npc_layer/close_btn")}},
        {"demon_realm_leave",
         "demon_prompt_ui",
         {},
         call([] { DemonMgr::Inst()->CreatePromptLayer(); }),
         {tap("demon_prompt_ui/button_no")}},
        {"town_run_leave",
         "demon_prompt_ui",
         {},
         call([] { TownMgr::Inst()->CreateTownExitLayer(); }),
         {tap("demon_prompt_ui/close")}},
        {"golem_halls_leave",
         "zgjd_prompt_ui",
         {},
         call([] { ZgjdMgr::Inst()->CreatePromptLayer(); }),
         {tap("zgjd_prompt_ui/button_no")}},
        {"frost_castle_leave",
         "bscl_prompt_ui",
         {},
         call([] { BsclMgr::Inst()->CreatePromptLayer(); }),
         {tap("bscl_prompt_ui/close")}},
        {"demon_realm_result",
         "fmmj_activity_result_panel",
         {},
         call([] { DemonMgr::Inst()->UpdateResultLayer(kRunRewards); }),
         {call([] { DemonMgr::Inst()->CloseResultLayer(); })}},
        {"town_run_result",
         "fmmj_activity_result_panel",
         {},
         call([] { TownMgr::Inst()->UpdateTownResultLayer(kRunRewards); }),
         {call([] { TownMgr::Inst()->CloseTownResultLayer(); })}},
        {"golem_halls_result",
         "zgjd_activity_result_panel",
         {},
         call([] { ZgjdMgr::Inst()->UpdateResultLayer(kRunRewards); }),
         {call([] { ZgjdMgr::Inst()->CloseResultLayer(); })}},
        {"frost_castle_result",
         "bscl_activity_result_panel",
         {},
         call([] { BsclMgr::Inst()->UpdateResultLayer(kRunRewards); }),
         {call([] { BsclMgr::Inst()->CloseResultLayer(); })}},
        {"dream_land_panel",
         "magic_land_activity_left_panel",
         {},
         call([] { DreamLandMgr::inst()->decodeLeftInfoData("Emberdeep Cave:12:20"); }),
         {call([] { DreamLandMgr::inst()->CloseDreamLandLeftLayer(); })}},
        {"dream_land_leave",
         "hlsy_activity_exit_panel",
         {call([] { DreamLandMgr::inst()->decodeLeftInfoData("Emberdeep Cave:12:20"); })},
         tap("magic_land_activity_left_panel/close"),
         {tap("hlsy_activity_exit_panel/button_no"),
          call([] { DreamLandMgr::inst()->CloseDreamLandLeftLayer(); })}},
        {"dream_land_result",
         "magic_land_activity_result_panel",
         {},
         call([] { DreamLandMgr::inst()->decodeResultData("20:3725:3000"); }),
         {tap("magic_land_activity_result_panel/close")}},
        {"staged_challenge_panel",
         "hlsy_activity_left_panel",
         {},
         call([] { HlsyActivityMgr::inst()->decodeLeftInfoData("12;Stone Warden;80;100"); }),
         {call([] { HlsyActivityMgr::inst()->CloseHlsyLeftLayer(); })}},
        {"staged_challenge_leave",
         "hlsy_activity_exit_panel",
         {call([] { HlsyActivityMgr::inst()->decodeLeftInfoData("12;Stone Warden;80;100"); })},
         tap("hlsy_activity_left_panel/close"),
         {tap("hlsy_activity_exit_panel/close"),
          call([] { HlsyActivityMgr::inst()->CloseHlsyLeftLayer(); })}},
        {"staged_challenge_result",
         "hlsy_activity_result_panel",
         {},
         call([] { HlsyActivityMgr::inst()->decodeResultData(kStageRewards, 2); }),
         {call([] { HlsyActivityMgr::inst()->CloseHlsyResultLayer(); })}},
        {"staged_challenge_cleared",
         "hlsy_activity_result_panel",
         {},
         call([] { HlsyActivityMgr::inst()->popClearAllCurLevelResult("Whetstone=5;Healing Potion=9"); }),
         {call([] { HlsyActivityMgr::inst()->CloseHlsyResultLayer(); })}},
        {"bubble_point",
         "bubble_point_layer",
         {},
         call([] {
             // The window comes first, so that the timer set next has a place to be shown.
             BubblePointMrg::Inst()->CreateBubblePointLayer();
             BubblePointMrg::Inst()->UpdateBubblePointTimer(3725);
         }),
         {call([] { BubblePointMrg::Inst()->CloseBubblePointLayer(); })}},
        {"bubble_confirm",
         "bubble_point_confirm",
         {},
         call([] { BubblePointMrg::Inst()->CretaeBubblePointConfirm(); }),
         // Staying begins meditation; ending it brings the mission tracker back for the windows after it.
         {tap("bubble_point_confirm/goon"), call([] { mainItemMgr::Inst()->BubblePointExit(); })}},
        {"arena_ready_check",
         "pvp_layer_ui",
         {console("arena party")},
         call([] { PvpMgr::Inst()->CreateIsMeetLayer(); }),
         {tap("pvp_layer_ui/close")}},
        {"arena_versus",
         "pvp_vsanimation_ui",
         {console("arena party")},
         console("send 6113 0 7 0 0 0 0,Garrick/1,Ysolde/2,Brannoc"),
         {waitUntilGone("pvp_vsanimation_ui")}},
        {"arena_result", "pvp_result_ui", {}, console("send 6112 2 3"), {waitUntilGone("pvp_result_ui")}},
        {"demon_run_panel",
         "demon_timer_ui",
         {call(formParty)},
         console("send 942 100 1 0 0 0 0#2#10#90"),
         {console("send 942 100 1 2 0 0 0"), call(leaveParty)}},
        {"demon_run_party",
         "demon_timer_ui/team",
         {call(formParty), console("send 942 100 1 0 0 0 0#2#10#90")},
         tap("demon_timer_ui/team_"),
         {console("send 942 100 1 2 0 0 0"), call(leaveParty)}},
        {"town_run_panel",
         "town_timer_ui",
         {},
         console("send 942 100 2 0 0 0 1#300"),
         {console("send 942 100 2 2 0 0 0")}},
        {"golem_halls_panel",
         "zgjd_timer_ui",
         {},
         console("send 942 1600 0 0 0 0 1#4#600"),
         {console("send 942 1600 0 2 0 0 0")}},
        {"frost_castle_panel",
         "bscl_timer_ui",
         {},
         console("send 942 1700 0 0 0 0 2#1#600"),
         {console("send 942 1700 0 2 0 0 0")}},
        {"arena_waiting_room", "pvp_wait_ui", {}, console("send 6110 3 2 5 90"), {console("send 6114")}},
        {"arena_fight_room",
         "pvp_attack_ui",
         {call(formParty)},
         console("send 6111 7 30"),
         {console("send 6114"), call(leaveParty)}},
        {"arena_death_notice",
         "pvp_dead_ui",
         {},
         console("send 6111 7 30 1"),
         {call([] { PvpMgr::Inst()->CloseDeadLayer(); }), console("send 6114")}},
        {"arena_leave_box",
         "pvp_prompt_ui",
         {console("send 6111 7 30")},
         tap("pvp_attack_ui/close"),
         {tap("pvp_prompt_ui/button_no"), console("send 6114")}},
    };
}

}  // namespace

// The table is built at the first call and then stays as it is, so the span holds for the rest of
// the program. Building it needs no running game: the rows only store closures, and managers,
// widgets and captions are looked up when a move runs. A new row has to keep to this, with any
// call to a manager inside a lambda and not beside it.
std::span<const WindowCase> allWindows() {
    static const Windows all = [] {
        Windows windows;
        // Sets the order of the rows, from the login to the activities. A new group has to be
        // named here to be part of the table. The lists are temporary, so their rows are moved out
        // of them rather than copied.
        for (const auto group : {loginWindows, itemWindows, combatWindows, guideWindows, shopWindows,
                                 guildWindows, teamWindows, otherWindows, activityWindows})
            std::ranges::move(group(), std::back_inserter(windows));
        return windows;
    }();
    return all;
}

// The same rows in the same order as pointers, which are cheap to copy. They point into the table
// that allWindows keeps, so they are never null, stay valid after this vector is gone and must not
// be deleted.
std::vector<const WindowCase*> windowRows() {
    std::vector<const WindowCase*> rows;
    for (const WindowCase& window : allWindows()) rows.push_back(&window);
    return rows;
}

}  // namespace harness
