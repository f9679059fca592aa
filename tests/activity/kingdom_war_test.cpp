/*
 * Sends message 6123 to a running game and checks the window it opens, from the names, time and
 * figures drawn to the requests its button sends. The helper info packs three figures and two
 * slash-separated texts into one body, so that the tests vary just the texts. A test has to send
 * 6123 before it can look at the window.
 */
#include "activity/kingdom_war/kindom_war_mgr.h"
#include "base/bytes.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/ui/image.h"
#include "support/world_test.h"

namespace {

std::string info(const std::string& names, const std::string& numbers) {
    base::ByteWriter body;
    body.i32(0).i32(3 << 24 | 2 << 8).i32(1 << 16);  // middle
    body.i32(1).i32(90 << 24 | 1 << 8).i32(0);       // left: a cloth without a picture
    body.i32(0).i32(1 << 24).i32(0);                 // right
    return body.u8(0).text(names, 81).text(numbers, 22).str();
}

using KingdomWar = WorldTest;

TEST_F(KingdomWar, NamesTheHoldersAndWhenTheWarOpens) {
    server.send({.id = 6123, .body = info("Iron Wolves/Garrick/Ysolde", "2880/1/4")});
    EXPECT_EQ(game.textOf("hh_name"), "Iron Wolves");
    // The first number, 2880, is 2 * 1440 and gives the 2 here; the 1439 below falls one short of
    // 1440 and moves on to text 31409.
    EXPECT_EQ(game.textOf("kq_time"), tr(31408, 2) + "[" + tr(31401) + "]4" + tr(31410));
    EXPECT_EQ(game.textOf("name_1"), "Garrick");
    EXPECT_EQ(game.textOf("name_0"), "Ysolde");
    EXPECT_FALSE(game.shows("normal_1"));
    EXPECT_FALSE(game.shows("normal_0"));
    EXPECT_TRUE(game.shows("normal_2"));
    // The left figure's cloth has no picture: the silhouette stands in.
    const auto* left = game.find("normal_0_0");
    EXPECT_EQ(static_cast<const engine::Image*>(left->children()[1].get())->imagePath(),
              uiImage("public_ui/role_body/999"));

    // A second message updates the open window; five names draw no figure.
    server.send({.id = 6123, .body = info("Dawnguard/a/b/c/d", "1439")});
    EXPECT_EQ(game.textOf("hh_name"), "Dawnguard");
    EXPECT_TRUE(game.textOf("kq_time").starts_with(tr(31409)));
    EXPECT_EQ(game.textOf("name_2"), "");
    EXPECT_EQ(game.findAll("kindomwar_layer").size(), 1u);
}

TEST_F(KingdomWar, AShortBodyReadsAsZerosAndTheButtonLeadsToTheWar) {
    server.send({.id = 6123, .body = "x"});
    EXPECT_EQ(game.textOf("hh_name"), "");
    game.tap("Panel_14/button");
    EXPECT_FALSE(game.shows("kindomwar_layer"));
    EXPECT_TRUE(game.shows("activity_layer_ui"));
    EXPECT_EQ(server.next(5187).recog, 1);
    // Requests under one id come out in the order they were sent: the one with recog 1 has been
    // taken above, which leaves the 20/16 pair for this call.
    const auto first = server.next(5187);
    EXPECT_EQ(std::tuple(first.recog, first.param1), std::tuple(20, 16));
    // It takes whatever it is offered.
    EXPECT_EQ(KindomWarMgr::Inst()->handleMessage(netMessage(6124, 0, 0, 0, 0, 0)), 1);
}

}  // namespace
