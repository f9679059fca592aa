// A seeded player who taps, drags, holds and types on whatever is on the screen. Besides what is checked
// here, the sanitizers watch for crashes and the harness for missing resources. TILEREALM_SEED_OFFSET=100
// plays other games than the ones that CI plays.
#include <cxxabi.h>

#include <random>
#include <typeindex>

#include "activity/center/activity_layer.h"
#include "activity/instances/dream_land_layers.h"
#include "activity/instances/hlsy_activity_layers.h"
#include "activity/instances/run_panel.h"
#include "activity/npc/activity_npc_layers.h"
#include "activity/pvp/pvp_prepare_layer.h"
#include "activity/pvp/pvp_result_layer.h"
#include "activity/pvp/pvp_room_panels.h"
#include "activity/pvp/pvp_vs_animation.h"
#include "base/text.h"
#include "common/windows/ui_node.h"
#include "engine/application.h"
#include "engine/io/resources.h"
#include "engine/scene/stage.h"
#include "engine/time/clock.h"
#include "engine/ui/controls.h"
#include "engine/ui/edit_box.h"
#include "engine/ui/list_view.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_list_layer.h"
#include "hud/main/main_item_mgr.h"
#include "shop/trade/trading_layer.h"
#include "shop/treasure/treasure_layer.h"
#include "shop/welfare/gift_box_layer.h"
#include "social/friends/friend_layer.h"
#include "social/ranking/rank_layer.h"
#include "social/team/team_layer.h"
#include "support/scene_query.h"
#include "support/standin_test.h"
#include "world/actors/game_actor_npc.h"
#include "world/actors/npc_manager.h"
#include "world/scene/game_world_controller.h"
#include "world/targets/resurrection_layer.h"

using namespace engine;
namespace query = harness::query;

namespace {

constexpr int kGames = 8;
constexpr int kMovesPerGame = 2500;
constexpr int kMovesPerRound = 100;
constexpr int kMovesPerVisit = 50;

constexpr const char* kTyped[] = {
    "hello",     "7",     "99999999999",   "-1", "你好，世界", "%s%n%d", "<1|1><2|",
    "a/b!c#d:e", "\\a12", "@AttackMode,1", " ",
};
// What the server does to the player meanwhile, among it what other players ask.
constexpr const char* kEvents[] = {"die",           "die",          "goto C001",      "goto C002",
                                   "goto C003",     "exp 4000",     "coins",          "spawn 1",
                                   "refuse",        "give 2100",    "give 16 5",      "give 266 2",
                                   "buff 1 20",     "points 500",   "power 300",      "recharge 1",
                                   "brawl 20",      "tip",          "notice Hear",    "dots 1",
                                   "banner Hark",   "npc 1",        "npc 2",          "npc 3",
                                   "npc 4",         "npc 5",        "npc 6",          "npc 7",
                                   "apply Rowena",  "apply Cedric", "whisper Rowena", "mail Hi Royal_Elixir",
                                   "trade ask",     "trade cancel", "trade refuse",   "prizes 4",
                                   "lucky Mira",    "wheel open",   "dailydots",      "target 1 3",
                                   "camp",          "escort",       "guide",          "rank 120 3",
                                   "bosses",        "guild invite", "run kill",       "arena next",
                                   "arena result 3"};
// The server's scripts open these windows: friends, guild, field bosses, first recharge and level guide.
constexpr const char* kScriptEvents[] = {
    "send 942 910 0 0 0 0 1",  "send 942 920 0 0 0 0 1",  "send 942 930 0 0 0 0 1",
    "send 942 1001 0 0 0 0 1", "send 942 1111 0 0 0 0 1",
};
// Every 50 moves begin with a way into a feature, so that a game takes each at least once: controls tapped in
// turn (LIST#TAG is the list's item of that tag, dragged into sight), after a '@' an NPC of the map talked
// to, or after a '!' what the server does.
const std::vector<std::vector<std::string>> kVisits = {
    {"tools_btn_4"},                                  // the guild, or the list of guilds
    {"tools_btn_5"},                                  // friends
    {"tools_btn_5", "type_1_0"},                      // mail
    {"btn_type_1_0", "btn_type_1_1"},                 // the team
    {"btn_type_1_0", "mission_team_btn_1"},           // players nearby to team with
    {"tools_btn_6"},                                  // rankings
    {"!trade ask", "message_ui_bg/btn_4", "agreed"},  // a trade
    {"func_btn_1"},                                   // the treasure hunt
    {"func_btn_0"},                                   // welfare
    {"func_btn_6"},                                   // the activity center
    {"func_btn_6", "time_activity_btn"},              // its timed activities, the arena among them
    {"!goto C001", "@Realm Guard Dorn", "fmmj_activity_npc_layer/btn"},  // an NPC's entry into a run
    {"!run kill", "!run kill", "!run kill", "!run kill"},                // its kills, up to its result
    {"!goto C001", "@Huntmaster Oswin", "zmg_activity_npc_layer/btn"},   // off to the hunt's boss
    {"!goto C001", "@Golem Keeper Rusk", "zgjd_activity_npc_layer/btn"},
    {"!goto C001", "@Tower Warden Ilse", "hlsy_activity_npc_layer/challenge_btn"},
    {"!goto C001", "@Dream Seer Wynn", "magic_land_activity_npc_layer/btn"},
    {"!goto C001", "@Frost Envoy Sela", "bscl_activity_npc_layer/btn"},
    {"!goto C001", "@Siege Marshal Hald"},
    {"!run demon", "!run kill"},  // runs that the server starts
    {"!run dream", "!run kill"},
    {"!run trial", "!trial reset"},
    {"!run town", "ok_btn"},
    {"!arena party", "func_btn_6", "time_activity_btn", "activity_layer_ui/listview#13",
     "task_info_panel/btn", "activity_msgbox/sure_btn",
     "pvp_layer_ui/prepare"},  // the arena, as the leader of a party
    {"!arena next", "!arena next", "!arena next", "!arena result 2"},
    {"!guild none", "tools_btn_4"},
    {"!guild invite"},
    {"tools_btn_1"},  // the bag
    {"tools_btn_0"},  // the character
    {"func_btn_3"},   // the mall
    {"small_map_touch"},
};
// The features that the visits lead into, each with the windows and panels that show it was reached.
struct Feature {
    const char* name;
    std::vector<std::type_index> shownBy;
};
const std::vector<Feature> kFeatures = {
    {"guild", {typeid(GuildInfoLayer), typeid(GuildListLayer)}},
    {"friends", {typeid(FriendLayer)}},
    {"mail", {}},  // the friends window's mail tab
    {"team", {typeid(TeamLayer)}},
    {"rankings", {typeid(RankLayer)}},
    {"trade", {typeid(TradingLayer)}},
    {"treasure", {typeid(TreasureLayer)}},
    {"welfare", {typeid(GiftBoxLayer)}},
    {"activities", {typeid(ActivityLayer)}},
    {"npc_entry", {typeid(ActivityNpcEntryLayer), typeid(HlsyActivityNpcLayer)}},
    {"run", {typeid(RunTimerLayer), typeid(DreamLandLeftLayer), typeid(HlsyActivityLeftLayer)}},
    {"arena",
     {typeid(PvpPrepareLayer), typeid(PvpTeamInfoLayer), typeid(PvpTeamInfoAndAttackLayer),
      typeid(PvpVSAnimation), typeid(PvpResultLayer)}},
    {"arena_room", {typeid(PvpTeamInfoLayer), typeid(PvpTeamInfoAndAttackLayer)}},
    {"revival", {typeid(ResurrectionLayer)}},
};

// The main screen's controls that bring others into sight: the tool bar, the function menu's other page
// and the mission tracker, which slides aside.
constexpr std::pair<std::string_view, const char*> kOpeners[] = {{"tools_btn_", "func_touch_rect"},
                                                                 {"func_btn_", "change_btn"},
                                                                 {"btn_type_", "btn_rect"},
                                                                 {"mission_team_btn_", "btn_rect"}};

// Parts of the names of the controls that turn a window's pages.
constexpr const char* kTabs[] = {"tag", "tab", "type_"};
// Parts of the names of controls that lead out of a window.
constexpr const char* kWaysOut[] = {"close", "btn_ret", "skip",   "cancel",
                                    "back",  "exit",    "ok_btn", "btn_mgr"};

class RandomPlayer : public StandinTest, public testing::WithParamInterface<int> {
protected:
    RandomPlayer() {
        const char* offset = std::getenv("TILEREALM_SEED_OFFSET");
        seed_ = GetParam() + (offset ? base::toInt(offset) : 0);
        dice_.seed(seed_);
        // With every map at hand, no download makes one run differ from the next.
        resources::addSearchPathInFront(harness::buildFolder() + "served");
    }

    // Every other game starts a new role, with its lessons; some are played in windows of other shapes.
    void enterTheWorld() {
        if (seed_ % 4 == 2) game.resize(1024, 768);
        if (seed_ % 8 == 7) game.resize(1560, 720);
        if (seed_ % 2 == 0) {
            reachWorld();
        } else {
            reachWorldAsNewRole();
        }
        random::seed(seed_);
    }

    void move() {
        const int choice = roll(100);
        if (choice < 54) {
            game.tapAt(onAControl());
        } else if (choice < 58) {
            game.tapAt(onAControl(isOnTheMainScreen));
        } else if (choice < 62) {
            game.tapAt(onAControl(looksLikeATab));
        } else if (choice < 72) {
            game.tapAt(anywhere());
        } else if (choice < 80) {
            const Vec2 from = onAControl();
            game.flick(from, from + Vec2(roll(400) - 200, roll(400) - 200));
        } else if (choice < 84) {
            game.pressAt(onAControl());
            game.run(1.1f);
            game.release();
        } else if (choice < 90) {
            game.pressAt(onAControl(), 0);
            game.pressAt(onAControl(), 1);
            const int first = roll(2);
            game.release(first);
            game.release(1 - first);
        } else if (choice < 93) {
            game.wheel(onAControl(), static_cast<float>(roll(7) - 3));
        } else if (choice < 97) {
            typeSomewhere();
        } else {
            standin.runCommand(roll(8) == 0 ? oneOf(kScriptEvents) : oneOf(kEvents));
        }
        game.step(roll(5));
        lookAround();
    }

    // Windows, and the side panels of the main screen, among them those of runs.
    void lookAround() {
        for (const auto& window : UINode::Inst()->children()) windowsSeen_.emplace(typeid(*window.get()));
        bool inARun = false;
        for (const auto& panel : mainItemMgr::Inst()->children()) {
            if (!isARunPanel(*panel)) continue;
            windowsSeen_.emplace(typeid(*panel.get()));
            inARun = true;
        }
        if (inARun != inARun_) ++(inARun ? runsEntered_ : runsLeft_);
        inARun_ = inARun;
        if (!mailSeen_ && windowsSeen_.contains(typeid(FriendLayer))) {
            const Node* mail = game.find("mail_detail");
            mailSeen_ = mail && query::visibleBox(*mail);
        }
    }

    std::string featuresReached() const {
        std::string reached, missed;
        for (const Feature& feature : kFeatures) {
            const bool seen =
                feature.shownBy.empty() ? mailSeen_ : std::ranges::any_of(feature.shownBy, [&](auto type) {
                    return windowsSeen_.contains(type);
                });
            (seen ? reached : missed) += std::string(" ") + feature.name;
        }
        return fmt::format("Features reached:{}; missed:{}; runs entered {}, left {}", reached, missed,
                           runsEntered_, runsLeft_);
    }

    void visit(const std::vector<std::string>& steps) {
        for (const std::string& step : steps) {
            if (step.starts_with('!')) {
                standin.runCommand(step.substr(1));
            } else if (step.starts_with('@')) {
                talkTo(step.substr(1));
            } else if (const auto tag = step.find('#'); tag != std::string::npos) {
                tapItem(step.substr(0, tag), base::toInt(step.substr(tag + 1)));
            } else {
                reach(step);
            }
            game.run(0.5f);
            lookAround();
        }
    }

    // As a player looks for a control: the windows over it are closed, the bar, page or tracker that holds
    // it is brought into sight, and a run whose panel hides the tracker is left.
    void reach(const std::string& name) {
        for (int attempt = 0; attempt < 16; ++attempt) {
            if (const Node* control = game.find(name); control && query::visibleBox(*control)) {
                const Vec2 point = inside(*control);
                if (takesTheTouch(point, *control)) return game.tapAt(point);
            }
            clearTheWayTo(name);
            game.run(0.5f);
        }
    }

    void clearTheWayTo(const std::string& name) {
        if (const std::vector<Node*> exits = controls(looksLikeAWayOut); !exits.empty())
            return game.tapAt(inside(*exits.front()));
        for (const auto& [part, opener] : kOpeners) {
            const Node* control = name.starts_with(part) ? game.find(opener) : nullptr;
            if (control && query::visibleBox(*control)) return game.tapAt(inside(*control));
        }
        for (const char* step : {"close", "tab_r", "image_no"}) {
            const std::vector<Node*> leave =
                controls([&](const Widget& control) { return leavesARun(control, step); });
            if (leave.empty()) continue;
            game.tapAt(inside(*leave.front()));
            game.run(0.5f);
            if (const Node* yes = game.find("button_yes"); yes && query::visibleBox(*yes))
                game.tapAt(inside(*yes));
            return;
        }
    }

    // Drags the list until the item comes into sight.
    void tapItem(const std::string& listName, int tag) {
        const auto* list = game.find<ListView>(listName);
        const auto box = list ? query::visibleBox(*list) : std::nullopt;
        for (int index = 0; box && index < list->itemCount(); ++index) {
            const Node* item = list->item(index);
            if (item->tag() != tag) continue;
            for (int drags = 0; drags < 6 && !query::visibleBox(*item); ++drags) {
                const float by = item->screenBounds().center().y < box->center().y ? 0.8f : -0.8f;
                game.drag(box->center(), box->center() + Vec2(0, by * box->size.height / 2));
                game.run(0.3f);
            }
            if (query::visibleBox(*item)) game.tapAt(inside(*item));
            return;
        }
    }

    // From the cell beside it, so that nobody has to walk.
    void talkTo(const std::string& name) {
        const auto find = [&] { return npcManager::Inst()->FindOneNpcInCurrViewFieldByName(name, 0, 0); };
        const gameActorNpc* npc = find();
        if (!npc) return;
        standin.runCommand(fmt::format("goto C001 {} {}", npc->cell().x + 1, npc->cell().y));
        game.run(1);
        if ((npc = find())) game.tapAt(npc->GetNode()->toScreen({0, 40}));
    }

    // A new role, its first lessons over, is given the levels at which the features open.
    void growUp() {
        standin.runCommand("exp 100000");
        game.run(1);
    }

    bool stopsBeingBusy() {
        for (int seconds = 0; seconds < 10 && game.isBusy(); ++seconds) game.run(1);
        return !game.isBusy();
    }

    // Tries the controls that look like a way out, a tap beside the window, and at last anything.
    bool findsTheWayBackToTheWorld() {
        for (int attempt = 0; attempt < 300; ++attempt) {
            if (touchesReachTheWorld()) return true;
            const std::vector<Node*> exits = controls(looksLikeAWayOut);
            if (attempt % 3 != 2 && !exits.empty()) {
                game.tapAt(inside(*oneOf(exits)));
            } else {
                game.tapAt(roll(2) == 0 ? anywhere() : onAControl());
            }
            game.run(0.25f);
        }
        return false;
    }

    int seed_ = 0;
    std::set<std::type_index> windowsSeen_;
    bool mailSeen_ = false;
    bool inARun_ = false;
    int runsEntered_ = 0, runsLeft_ = 0;

private:
    int roll(size_t sides) { return static_cast<int>(dice_() % sides); }
    float share() { return static_cast<float>(roll(1000)) / 1000; }

    template <class Choices>
    std::ranges::range_value_t<Choices> oneOf(const Choices& choices) {
        return choices[roll(std::size(choices))];
    }

    // They lead into the features, which taps all over the screen seldom find.
    static bool isOnTheMainScreen(const Widget& control) {
        for (const Node* node = &control; node; node = node->parent()) {
            if (node == mainItemMgr::Inst()) return true;
        }
        return false;
    }

    static bool looksLikeATab(const Widget& control) {
        return std::ranges::any_of(kTabs,
                                   [&](const char* part) { return base::contains(control.name(), part); });
    }

    // The main screen's controls lead out of no window, whatever their names.
    static bool looksLikeAWayOut(const Widget& control) {
        if (isOnTheMainScreen(control)) return false;
        // The cross in a window's corner leads out, whatever its name, and so does a button titled Cancel.
        if (const auto* button = dynamic_cast<const engine::Button*>(&control);
            button && (base::contains(button->imagePath(), "btn_close") || button->text() == "Cancel"))
            return true;
        return std::ranges::any_of(kWaysOut,
                                   [&](const char* part) { return base::contains(control.name(), part); });
    }

    // Those of the topmost window first.
    static std::vector<Node*> controls(const std::function<bool(const Widget&)>& wanted) {
        std::vector<Node*> found = query::shownNodes();
        std::erase_if(found, [&](Node* node) {
            const auto* widget = node->isTouchable() ? dynamic_cast<const Widget*>(node) : nullptr;
            return !widget || !wanted(*widget) || !query::visibleBox(*widget);
        });
        return found;
    }

    // On a run's side panel: the control that asks whether to leave the run, the tab that slides the panel
    // back into sight, and the tab of the page that holds that control.
    static bool leavesARun(const Widget& control, std::string_view name) {
        if (control.name() != name) return false;
        for (const Node* node = &control; node; node = node->parent()) {
            if (isARunPanel(*node)) return true;
        }
        return false;
    }

    // The arena's rooms count among them.
    static bool isARunPanel(const Node& node) {
        return node.isVisible() && (dynamic_cast<const ActivitySidePanel*>(&node) ||
                                    dynamic_cast<const DreamLandLeftLayer*>(&node) ||
                                    dynamic_cast<const HlsyActivityLeftLayer*>(&node));
    }

    static bool takesTheTouch(Vec2 point, const Node& control) {
        input::touchDown(0, point);
        const bool taken = input::hasClaimed(0, control);
        input::cancelAllTouches();
        return taken;
    }

    Vec2 anywhere() { return stage::visibleRect().at(share(), share()); }
    Vec2 inside(const Node& node) { return query::visibleBox(node)->at(share(), share()); }

    // Favours the topmost window.
    Vec2 onAControl(const std::function<bool(const Widget&)>& wanted = [](const Widget&) { return true; }) {
        const std::vector<Node*> all = controls(wanted);
        return all.empty() ? anywhere() : inside(*all[roll(1 + roll(all.size()))]);
    }

    void typeSomewhere() {
        const auto boxes =
            controls([](const Widget& control) { return dynamic_cast<const EditBox*>(&control); });
        game.tapAt(boxes.empty() ? onAControl() : inside(*oneOf(boxes)));
        for (int pieces = 1 + roll(3); pieces > 0; --pieces) input::typeText(oneOf(kTyped));
        input::pressKey(oneOf(std::array{Key::Enter, Key::Backspace, Key::Left, Key::Escape}));
    }

    bool touchesReachTheWorld() {
        const Node* world = nullptr;
        for (const auto& child : game.scene().children()) {
            if (dynamic_cast<GameWorldController*>(child.get())) world = child.get();
        }
        input::touchDown(0, stage::visibleRect().center());
        const bool reached = world && input::hasClaimed(0, *world);
        input::cancelAllTouches();
        return reached;
    }

    std::mt19937 dice_;
};

TEST_P(RandomPlayer, NeverGetsStuck) {
    enterTheWorld();
    for (int moves = 0; moves < kMovesPerGame && !HasFailure();) {
        if (moves == kMovesPerRound && seed_ % 2 == 1) growUp();
        for (const int end = moves + kMovesPerRound; moves < end; ++moves) {
            if (moves % kMovesPerVisit == 0)
                visit(kVisits[(seed_ * 3 + moves / kMovesPerVisit) % kVisits.size()]);
            move();
        }
        application::render();
        EXPECT_TRUE(stopsBeingBusy()) << "after " << moves << " moves:\n" << game.dump();
        EXPECT_TRUE(findsTheWayBackToTheWorld()) << "after " << moves << " moves:\n" << game.dump();
    }
    EXPECT_GE(windowsSeen_.size(), 15u) << "the player hardly got around";
    std::cout << "Windows seen:";
    for (const auto& window : windowsSeen_) {
        const std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(window.name(), nullptr, nullptr, nullptr), std::free);
        std::cout << ' ' << (name ? name.get() : window.name());
    }
    std::cout << '\n' << featuresReached() << std::endl;
    if (HasFailure()) game.picture("random_player_" + std::to_string(seed_));
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomPlayer, testing::Range(0, kGames));

}  // namespace
