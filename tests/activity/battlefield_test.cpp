/*
 * Drives the battlefield ranking, the tracker's score entry and the gain line of battle money by
 * feeding server messages into the running game and reading back what the scene shows. openRanking
 * makes the whole exchange: the window asks with 1091, the game waits, and an 865 with the records
 * ends the wait. Messages 6102 and 653 come unasked and change the own row and the money. Several
 * tests read the BattleMgr singleton beside the scene, so that what is stored and what is shown
 * are checked together.
 */
#include "activity/battlefield/battle_mgr.h"
#include "base/bytes.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "engine/render/sprite_frame.h"
#include "engine/render/texture.h"
#include "engine/scene/sprite.h"
#include "engine/ui/widgets.h"
#include "support/world_test.h"

namespace {

// Packs one ranking record in wire order: a rank byte, a zero byte, two text fields of 31 and a
// 32-bit score. With one byte for the rank, ranks above 255 can't be built here; a 6102 message
// carries those.
std::string row(int rank, const std::string& name, const std::string& guild, int score) {
    return base::ByteWriter().u8(rank).u8(0).text(name, 31).text(guild, 31).i32(score).str();
}

class Battlefield : public WorldTest {
protected:
    static BattleMgr& battle() { return *BattleMgr::Inst(); }

    void SetUp() override {
        WorldTest::SetUp();
        // The dot's state is kept in the settings and one test below turns it off, so it is
        // switched on again before each test.
        engine::settings::setBool("battle_red_dot_state", true);
    }

    void openRanking(const std::vector<std::string>& records) {
        battle().CreateRankLayer();
        // Taking the request proves that it was sent. The wait is checked before the answer goes
        // out, since the answer must be what ends it.
        const auto request = server.next(1091);
        EXPECT_EQ(std::tuple(request.recog, request.param1), std::tuple(0, 14));
        EXPECT_TRUE(game.isBusy());
        server.send({.id = 865, .records = records});
        EXPECT_FALSE(game.isBusy());
    }
};

TEST_F(Battlefield, TheRankingShowsMedalsNumbersAndTheOwnRow) {
    openRanking({row(1, "Garrick", "Iron Wolves", 500), row(2, "Ysolde", "Dawnguard", 470),
                 row(4, "Orla", "Dawnguard", 300), row(7, kHeroName, "", 120)});
    EXPECT_TRUE(game.shows("battle_rank_layer/panel"));
    EXPECT_FALSE(game.shows("battle_rank_layer/panel_1"));
    const auto* list = game.find<engine::ListView>("list_view");
    // Four records give three items, because the hero's record goes to own_item instead. Item 0
    // has rank 1 and bears a medal; item 2 has rank 4 and shows it as a number.
    ASSERT_EQ(list->itemCount(), 3);
    EXPECT_TRUE(list->item(0)->find("medal"));
    EXPECT_EQ(game.textOf(list->item(2)->find("rank")), "4");
    EXPECT_EQ(game.textOf("own_item/rank"), "7");
    EXPECT_EQ(game.textOf("own_item/score"), "120");

    game.tapText("Orla", "list_view");
    EXPECT_TRUE(game.shows("action_menu"));
}

TEST_F(Battlefield, AnEmptyRankingStillShowsTheOwnRow) {
    // Rank 0 stands for no rank, so the label shows text 20618 instead of a number. With nobody
    // else in the list, panel_1 takes the place of panel.
    openRanking({row(0, kHeroName, "Dawnguard", 0)});
    EXPECT_FALSE(game.shows("battle_rank_layer/panel"));
    EXPECT_TRUE(game.shows("battle_rank_layer/panel_1"));
    EXPECT_EQ(game.textOf("own_item/rank"), tr(20618));
    EXPECT_EQ(game.textOf("own_item/guild"), "Dawnguard");

    // A short record reads as zeros, and a list without records keeps the own row.
    server.send({.id = 865, .records = {row(1, "Garrick", "", 500).substr(0, 40), row(3, kHeroName, "", 9)}});
    // The cut at 40 bytes falls inside the guild field, so the score behind it is missing
    // altogether.
    EXPECT_EQ(battle().rankRows().at(0).guild, "");
    EXPECT_EQ(battle().rankRows().at(0).score, 0);
    EXPECT_EQ(battle().ownRow().rank, 3);
    // The length is passed along because a plain literal would end at its first zero byte.
    EXPECT_FALSE(battle::parseRanking(std::string("\0\0", 2)).hasOwn);
}

// On the battlefield the tracker's entry shows the own score and rank, each in its place.
TEST_F(Battlefield, TheTrackerShowsTheOwnScoreAndRank) {
    server.send({.id = 643, .recog = 77, .body = "QMission*Type|1|1|0$Title|Hold the Line"});  // the tracker
    changeMap("C014", {20, 20});
    server.send({.id = 6102, .recog = 88, .param1 = 0});
    EXPECT_EQ(game.textOf("view_0/score_value"), "88");
    EXPECT_EQ(game.textOf("view_0/rank_value"), tr(20618));
    server.send({.id = 6102, .recog = 90, .param1 = 300});
    EXPECT_EQ(battle().ownRow().rank, 300);  // kept whole
    EXPECT_EQ(game.textOf("view_0/score_value"), "90");
    EXPECT_EQ(game.textOf("view_0/rank_value"), "300");
}

TEST_F(Battlefield, TheOwnNameOpensNoMenuAndTheRuleEndsTheDotForGood) {
    // The hero is sent twice: one record fills the own row, and the other stays in the list, where
    // his name can be tapped.
    openRanking({row(1, kHeroName, "", 50), row(2, "Garrick", "", 40), row(1, kHeroName, "", 50)});
    game.tapText(kHeroName, "list_view");
    EXPECT_FALSE(game.shows("action_menu"));
    EXPECT_TRUE(game.shows("battle_rank_layer/red_dot"));
    game.tap("battle_rank_layer/rule");
    EXPECT_FALSE(game.shows("battle_rank_layer/red_dot"));
    EXPECT_FALSE(battle().GetBattleRedState());
    game.tapAt({20, 620});  // beside the rule
    game.tap("battle_rank_layer/close_btn");
    // The window is built anew, so the missing dot has to come from the kept state and not from
    // the widget hidden before.
    battle().CreateRankLayer();
    server.next(1091);
    EXPECT_FALSE(game.shows("battle_rank_layer/red_dot"));
}

TEST_F(Battlefield, ASelectionThatAShorterListLacksIsDropped) {
    openRanking(
        {row(1, "Garrick", "", 9), row(2, "Orla", "", 8), row(3, "Ysolde", "", 7), row(9, kHeroName, "", 1)});
    // Selects index 2, which the next list no longer has: besides the own row it brings a single
    // item.
    game.tapText("Ysolde", "list_view");
    game.tapAt({20, 5});  // beside the menu
    server.send({.id = 865, .records = {row(1, "Garrick", "", 9), row(9, kHeroName, "", 1)}});
    const auto* list = game.find<engine::ListView>("list_view");
    ASSERT_EQ(list->itemCount(), 1);
    EXPECT_FALSE(list->item(0)->find("selected")->isVisible());
    EXPECT_FALSE(game.isBusy());
}

// The gain line of battle money shows what came in since the last report.
TEST_F(Battlefield, AGainOfBattleMoneyShowsTheDifference) {
    const auto title = engine::textures::load(uiImage("layers_ui/message_layer/message_gongji_txt"));
    // Turns the gain lines into text. A sprite with the title texture followed by digits reading
    // ":20" becomes "battle money:20"; a sprite with another picture reads "other" and so fails
    // the comparison.
    const auto gains = [&] {
        std::vector<std::string> shown;
        for (engine::Node* line : game.findAll("panel_1")) {
            for (const auto& gain : line->children()) {
                std::string text;
                for (const auto& part : gain->children()) {
                    if (auto* sprite = dynamic_cast<engine::Sprite*>(part.get()))
                        text +=
                            sprite->frame() && sprite->frame()->texture == title ? "battle money" : "other";
                    if (auto* digits = dynamic_cast<engine::Digits*>(part.get())) text += digits->text();
                }
                if (!text.empty()) shown.push_back(text);
            }
        }
        return shown;
    };
    // Gold and ingots repeat the hero's present amounts, so they add no gain of their own. The
    // first 100 has nothing to be compared with, 120 - 100 gives the 20, and the drop to 90 is
    // stored but shows no line.
    for (const int money : {100, 120, 90})
        server.send({.id = 653, .recog = hero.gold, .param1 = hero.ingots, .param3 = money});
    game.run(0.5f);
    EXPECT_EQ(gains(), std::vector<std::string>{"battle money:20"});
    EXPECT_EQ(battle().battleMoney(), 90);
}

}  // namespace
