/*
 * Fills the bag and the worn slots through server messages, asks for items to be put on, taken off
 * or gathered, and checks the requests and the texts shown. What cannot be worn is turned down
 * before anything is sent. A change of equipment stays open until the server answers it, and
 * another has to wait for that answer, so the tests reply between calls.
 */
#include "items/records/player_item_controller.h"
#include "items/records/wearable.h"
#include "support/test_items.h"
#include "support/world_test.h"
#include "world/auto/auto_item_pick.h"
#include "world/auto/auto_maximum_equip.h"
#include "world/player/player_property_mgr.h"

namespace {

using Wearing = WorldTest;

TEST_F(Wearing, WhatDoesNotFitIsRefusedWithTheReason) {
    setLevel(5);
    // A woman's armour, a wizard's wand, and a sword for level 10.
    harness::fillBag(server, {{.id = 1, .type = 2002}, {.id = 2, .type = 2010}, {.id = 3, .type = 2100}});
    // The three items fail on different conditions, and each must show its own text.
    for (const auto& [itemId, reason] : {std::pair{1, 20101}, {2, 20102}, {3, 20100}}) {
        EXPECT_EQ(PlayerPropertyMgr::Inst()->TakeOnEquip(itemId), 0);
        game.run(1);
        EXPECT_TRUE(game.showsString(reason)) << reason;
    }
    EXPECT_FALSE(server.sent(1003));
    setLevel(10);  // the sword's own level
    EXPECT_TRUE(playerMayWear(*ItemDataMgr::Inst()->FindItemDataByID(2100)));
    EXPECT_EQ(PlayerPropertyMgr::Inst()->TakeOnEquip(3), 1);
    EXPECT_EQ(server.next(1003).recog, 3);
}

TEST_F(Wearing, OneTakeOffAtATimeAndARefusalKeepsTheItem) {
    harness::wear(server, {{1, {.id = 1, .type = 2000}}, {3, {.id = 2, .type = 2103}}});
    auto* properties = PlayerPropertyMgr::Inst();
    // The argument is an item's id, not its slot, and nothing worn has id 9.
    EXPECT_EQ(properties->TakeOffEquip(9), 0);
    properties->TakeOffEquip(2);
    // Dropped, because the request for item 2 is still open. That one names slot 3, where item 2
    // is worn.
    properties->TakeOffEquip(1);
    EXPECT_EQ(server.next(1004).param1, 3);
    EXPECT_FALSE(server.sent(1004));
    // Message 620 refuses: the player is told, the item stays on and the next request may go out.
    server.send({.id = 620});
    game.run(1);
    EXPECT_TRUE(game.showsString(20113));

    properties->TakeOffEquip(1);
    EXPECT_EQ(server.next(1004).recog, 1);
    // Message 619 confirms, and only now does item 1 leave the worn items.
    server.send({.id = 619, .recog = 1 << 24});
    EXPECT_FALSE(playerItemController::Inst()->GetEquipDataById(1));
    EXPECT_TRUE(playerItemController::Inst()->GetEquipDataById(2));
}

// The server hands the piece that came off back to the bag; only a true find is announced.
TEST_F(Wearing, APieceThatCameOffIsNoGain) {
    harness::wear(server, {{1, {.id = 1, .type = 2000}}});
    harness::fillBag(server, {{.id = 3, .type = 2100}});
    game.run(3);
    PlayerPropertyMgr::Inst()->TakeOnEquip(3);
    EXPECT_EQ(server.next(1003).recog, 3);
    server.send({.id = 615});
    // Item 1 returns to the bag and is no gain. Item 9 below has the same type but a new id, so
    // the id must decide.
    harness::giveItem(server, {.id = 1, .type = 2000});
    game.run(0.5f);
    EXPECT_FALSE(game.showsText("Gained"));
    harness::giveItem(server, {.id = 9, .type = 2000});
    game.run(0.5f);
    EXPECT_TRUE(game.showsText("Gained"));
}

TEST_F(Wearing, BestEquipmentGoesOnOneAnswerAtATime) {
    harness::wear(server, {{1, {.id = 1, .type = 2000}}, {3, {.id = 2, .type = 2103}}});
    // A better sword, a wizard's wand, a worse helm and two rings.
    harness::fillBag(server, {{.id = 3, .type = 2100},
                              {.id = 4, .type = 2110},
                              {.id = 5, .type = 2003},
                              {.id = 6, .type = 2006},
                              {.id = 7, .type = 2106}});
    autoMaximumEquip::Inst()->OptimaizeEquippment();
    // The sword goes to slot 1 and the rings to slots 6 and 7; the wand and the worse helm are
    // left out. The game stays busy until the last answer.
    for (const auto& itemAndSlot : {std::pair{3, 1}, {7, 6}, {6, 7}}) {
        EXPECT_TRUE(game.isBusy());
        const auto request = server.next(1003);
        EXPECT_EQ(std::pair(request.recog, request.param1), itemAndSlot);
        server.send({.id = 615});
        server.send({.id = 202, .param1 = request.recog});
    }
    EXPECT_FALSE(game.isBusy());

    // Nothing better is left in the bag, so a second run only shows a text.
    autoMaximumEquip::Inst()->OptimaizeEquippment();
    game.run(1);
    EXPECT_TRUE(game.showsString(20104));
}

TEST_F(Wearing, EquipmentIsGatheredOnlyAboveTheChosenQuality) {
    addDrop(7, {30, 33}, "Iron Sword");
    // The threshold that rules the sword out comes first, so picking begun under the lower one
    // cannot carry over into that check.
    for (const int threshold : {2, 1}) {
        autoItemPick::Inst()->SetPickEquipQuality(threshold);
        autoItemPick::Inst()->PickMyItem();
        EXPECT_EQ(autoItemPick::Inst()->isPicking(), threshold < 2);
    }
}

}  // namespace
