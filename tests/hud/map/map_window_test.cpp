/*
 * Drives the map window and the teleport window with taps and drags, and judges them by where the
 * hero ends up and which requests reach the test server. The map fixture sends an NPC list before
 * it opens the window, then turns cells into screen points relative to the player's mark. A walk
 * is carried through by confirmSteps, so the hero's cell is checked after that call. The teleport
 * tests set level and VIP level before they open their window, which closes once a destination is
 * taken.
 */
#include "hud/main/main_item_mgr.h"
#include "hud/map/small_map_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/missions/npc_data_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

class MapWindow : public WorldTest {
protected:
    // The town is 56 cells of 64 pixels wide.
    static constexpr float kScale = 960.0f / (56 * 64);

    // The records are name^x^y with a fourth field, and the last one stops after y. The list goes
    // out before the tap, so the window opens with its NPCs known.
    void SetUp() override {
        WorldTest::SetUp();
        server.send({.id = 5085, .body = "Elder^25^32^1|Merchant^35^33^-1|Short^21^36"});
        game.tap("small_map_touch");
    }

    // Counted from the player's mark, so the mark must be on screen, and the point holds for the
    // hero's cell of that moment. Cell y grows downward and screen y upward, hence the swapped
    // subtraction. A cell covers about 17 by 8.6 units on the map: 64 * 960 / 3584 by 32 * 960 /
    // 3584.
    engine::Vec2 mapPointOf(Cell cell) const {
        const engine::Vec2 cells(cell.x - heroCell().x, heroCell().y - cell.y);
        return game.find("player_mark")->screenBounds().center() +
               engine::Vec2(cells.x * 64, cells.y * 32) * kScale;
    }
    size_t dots() const { return game.find("path")->children().size(); }
};

TEST_F(MapWindow, ATapWalksThereAlongAPathThatIsUsedUp) {
    game.tapAt(mapPointOf({45, 36}));
    game.step();
    EXPECT_EQ(dots(), 17U);
    EXPECT_EQ(mainItemMgr::Inst()->autoActionState(), 1);
    game.runUntil([this] { return game.shows("destination"); });
    game.picture("map_window");

    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(45, 36));
    EXPECT_EQ(dots(), 0U);
    EXPECT_FALSE(game.shows("destination"));
    // The path is empty by now, so this update has no dot left to take; the test passes if it
    // returns.
    SmallMapMgr::Inst()->UpdateMarkPos(2);
}

// The limit between tap and drag lies between 14 and 15 units: a move of 15 sends no step, while
// one of 14 still counts as a tap and walks.
TEST_F(MapWindow, ADragDoesNotWalk) {
    const engine::Vec2 start = mapPointOf({31, 36});
    game.drag(start, start + engine::Vec2(15, 0));
    EXPECT_TRUE(confirmSteps().empty());
    game.drag(start, start + engine::Vec2(14, 0));
    EXPECT_FALSE(confirmSteps().empty());
}

TEST_F(MapWindow, MarkersAndRowsWalkToTheirCells) {
    game.tap("small_map_view/Elder");
    EXPECT_TRUE(game.showsText("Elder", "small_map_view"));
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(25, 32));

    game.tapText("Merchant", "npc_list_view");
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(35, 33));

    // Switches the list from NPCs to places; the row leads to a cell on the current map.
    game.tapString(5300);
    game.tapText("Greenwold Fields", "npc_list_view");
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(50, 36));
}

TEST_F(MapWindow, FastFlyGoesWhereTheMapWalkLeads) {
    harness::fillBag(server, {{.id = 4, .type = 266}});
    server.send({.id = 20101, .param1 = 13, .param2 = 49, .body = "C003"});
    // The order to C003 comes first and this row replaces it. No hop is left because the Merchant
    // stands on the current map, and the flight must name his cell, not C003,13,49.
    game.tapText("Merchant", "npc_list_view");
    EXPECT_EQ(MissionMgr::Inst()->hopsLeft(), 0);
    game.tap("button_close");
    game.tap("flyBtn");
    game.run(0.4f);
    EXPECT_EQ(server.next(1006).decoded(), "C001,35,33");
}

TEST_F(MapWindow, WithoutAPictureNothingIsMarkedOrWalked) {
    // Taken before the picture goes, because mapPointOf reads the player's mark and the mark is
    // hidden afterwards.
    const engine::Vec2 point = mapPointOf({31, 36});
    SmallMapMgr::Inst()->setMap("C999", "");
    SmallMapMgr::Inst()->UpdateMap(0, false);
    EXPECT_FALSE(game.shows("player_mark"));
    game.tapAt(point);
    EXPECT_TRUE(confirmSteps().empty());
}

TEST_F(MapWindow, ANewNpcListIsCutTo32AndBringsTheCurrentMapBack) {
    // Opens the world map first, so that the new list has a view to bring the window back from.
    game.tap("map_type_1_0");
    std::string list;
    for (int i = 0; i < 40; ++i) list += "Guard^" + std::to_string(i) + "^30^-1|";
    server.send({.id = 5085, .body = list});
    EXPECT_EQ(NpcDataMgr::Inst()->npcs().size(), 32U);
    EXPECT_FALSE(game.shows("world_map_rect"));
    EXPECT_FALSE(game.showsText("Guard", "npc_list_view"));
}

TEST_F(MapWindow, WorldMarksTeleportThoseWhoQualify) {
    game.tap("map_type_1_0");
    game.picture("world_map");
    // A refused mark brings a message and no request, and leaves the map open for the next tap.
    game.tap("mark_12/button");
    EXPECT_TRUE(game.runUntil([this] { return game.showsString(5205); }));
    EXPECT_FALSE(server.sent(5186));

    // The request does not carry the mark's own number: mark 5 asks for destination 6.
    game.tap("mark_5/button");
    EXPECT_EQ(server.next(5186).recog, 6);
    EXPECT_FALSE(game.shows("small_map_layer"));
}

using Teleport = WorldTest;

TEST_F(Teleport, WindowOffersWhatLevelAndVipLevelAllow) {
    setLevel(12);
    TransferMgr::inst()->createTransferLayer();
    game.picture("teleport");
    EXPECT_EQ(game.textOf("destination_10/level"), "15+ to enter");
    // A destination locked by VIP level shows the level it asks for on its button, here 3.
    EXPECT_EQ(game.textOf("destination_24/button"), "3");
    EXPECT_TRUE(game.showsString(5200, "destination_25"));
    EXPECT_EQ(game.findAll("listView/titleBg").size(), 3U);

    // The tap on a locked destination leaves the window open, so destination 8 can be tapped
    // without creating it again.
    game.tap("destination_24/button");
    game.picture("teleport_locked");
    EXPECT_FALSE(server.sent(5186));
    game.tap("destination_8/button");
    EXPECT_EQ(server.next(5186).recog, 8);
    EXPECT_FALSE(game.shows("transfer"));

    server.send({.id = 5206, .recog = 3});
    EXPECT_TRUE(game.runUntil([this] { return game.showsString(5206); }));

    // A level or VIP level equal to the one a destination asks for is enough.
    hero.vipLevel = 1;
    setLevel(15);
    // The accepted teleport closed the window, so it is created again and now shows the new
    // levels.
    TransferMgr::inst()->createTransferLayer();
    EXPECT_EQ(game.textOf("destination_10/level"), "Level 16-20");
    EXPECT_EQ(game.textOf("destination_21/level"), "40+ to enter");
    EXPECT_EQ(game.textOf("destination_21/button"), "");  // locked by its level alone
    game.tap("destination_10/button");
    EXPECT_EQ(server.next(5186).recog, 10);
    setLevel(50);
    TransferMgr::inst()->createTransferLayer();
    EXPECT_EQ(game.textOf("destination_24/level"), "Level 60 boss");  // locked by its VIP level alone
    EXPECT_EQ(game.textOf("destination_24/button"), "3");
}

}  // namespace
