/*
 * Tests the field boss window from the packed records to the countdown, the notice in chat and the
 * hunt. Request 5283 asks for the list and 6119 brings it, either for the window or for the quiet
 * announcement, as the flag of SendMsgBossDataResponse decides. Rows and the chosen boss's panel
 * count down from the respawn seconds on the game's clock. openWindow chooses boss 1 in advance,
 * so the lists it is given include that id.
 */
#include "activity/field_boss/field_boss_layer.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "base/bytes.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "hud/missions/mission_mgr.h"
#include "social/chat/chat_mgr.h"
#include "support/world_test.h"

namespace {

// Describes a boss in a test's terms. The fields are filled by position, so their order matters to
// the lists below; a respawn of 0 makes the boss alive.
struct BossRecord {
    int id;
    std::string name;
    int respawn = 0;
    int monster = 5;
    std::string map = "C002";
    int x = 40;
    int y = 41;
};

// Packs a boss in wire order. The alive byte is derived from the respawn time, so the two can't
// contradict each other here.
std::string record(const BossRecord& boss) {
    base::ByteWriter bytes;
    bytes.i32(boss.id).u8(0).text(boss.name, 31).text(boss.map, 11).text("It roams the meadow.", 101);
    bytes.text("Healing Potion#Iron Sword", 100)
        .u8(boss.respawn == 0)
        .u8(0)
        .u16(20)
        .u16(boss.monster)
        .zeros(2);
    // The signed respawn goes out as an unsigned field, so -1 is sent as 4294967295, the largest
    // value it can hold.
    return bytes.u32(boss.respawn).u16(boss.x).u16(boss.y).u16(100).u16(100).str();
}

class FieldBosses : public WorldTest {
protected:
    static FieldBossMgr& bosses() { return *FieldBossMgr::inst(); }

    void sendBosses(const std::vector<BossRecord>& list) {
        std::vector<std::string> records;
        for (const auto& boss : list) records.push_back(record(boss));
        server.send({.id = 6119, .records = records});
    }

    void openWindow(const std::vector<BossRecord>& list) {
        // The choice is made before the window exists, so the window opens with boss 1 on its
        // panel.
        bosses().selectBoss(1);
        bosses().createFieldBossLayer();
        EXPECT_TRUE(game.isBusy());
        server.next(5283);
        sendBosses(list);
        EXPECT_FALSE(game.isBusy());
    }

    // Finds a row by the boss id in its tag and not by its place, so the tests don't depend on the
    // order of the list. An id without a row gives an empty text, which fails the comparison.
    std::string rowTime(int bossId) {
        auto* list = game.find<engine::ListView>("field_boss_layer/listview");
        for (int index = 0; index < list->itemCount(); ++index) {
            if (list->item(index)->tag() == bossId) return game.textOf(list->item(index)->find("time"));
        }
        return "";
    }
};

TEST_F(FieldBosses, RecordsAreCutAtTheirFieldsAndTheFirstOfAnIdStays) {
    const std::string cut = record({1, "Goblin Chief1 of the meadow"});
    // The body starts with a count of 4, and each record follows its own 32-bit length. Of the
    // four promised, the second repeats id 1 and the last claims 5000 bytes but has 5, so two
    // bosses remain.
    std::string body = base::ByteWriter().u16(4).str();
    for (const auto& one : {cut, record({1, "Second"}), record({2, std::string(40, 'x'), 30})})
        body += base::ByteWriter().u32(static_cast<uint32_t>(one.size())).str() + one;
    body += base::ByteWriter().u32(5000).str() + "short";  // runs past the end: the list ends
    const auto list = field_boss::parseBosses(body);
    ASSERT_EQ(list.size(), 2u);
    // The name ends before its first digit: "Goblin Chief1 of the meadow" keeps what stands before
    // the 1.
    EXPECT_EQ(list.at(1).name, "Goblin Chief");
    EXPECT_EQ(list.at(1).drops, (std::vector<std::string>{"Healing Potion", "Iron Sword"}));
    EXPECT_EQ(list.at(2).name, std::string(31, 'x'));  // ends with its field
    EXPECT_EQ(list.at(2).respawnSeconds, 30);
    EXPECT_TRUE(list.at(1).alive);
    // The wire's seconds are unsigned: what lies past the counts' range is counted from its end.
    EXPECT_EQ(field_boss::parseMonster(record({3, "Far", -1})).respawnSeconds, INT32_MAX);
    EXPECT_EQ(field_boss::parseMonster(record({3, "Far", INT32_MAX})).respawnSeconds, INT32_MAX);
}

TEST_F(FieldBosses, RowsCountDownAndTheChosenBossShowsOneState) {
    openWindow({{1, "Goblin Chief"}, {2, "Minotaur", 3725}, {3, "Wyvern", 65}});
    // 3725 seconds are shown as 1 hour and 2 minutes, 65 as 1 minute and 5 seconds: the rows
    // switch to hours when there are any.
    EXPECT_EQ(rowTime(1), tr(40026));
    EXPECT_EQ(rowTime(2), tr(40025, 1, 2));
    EXPECT_EQ(rowTime(3), tr(40024, 1, 5));
    game.run(1.05f);
    EXPECT_EQ(rowTime(2), tr(40025, 1, 2));  // 3725 - 1 + 1
    EXPECT_EQ(rowTime(3), tr(40024, 1, 5));
    // After the second tick the row shows 65 - 2 + 1 = 64 seconds.
    game.run(1);
    EXPECT_EQ(rowTime(3), tr(40024, 1, 4));

    // The live boss stays alive from the first tick on; the other counts on the panel.
    EXPECT_TRUE(game.shows("state_panel2"));
    EXPECT_FALSE(game.shows("state_panel1"));
    EXPECT_TRUE(game.find<engine::Widget>("panel/btn")->isBright());
    game.tapText("Minotaur");
    EXPECT_TRUE(game.shows("state_panel1"));
    EXPECT_FALSE(game.shows("state_panel2"));
    EXPECT_FALSE(game.find<engine::Widget>("panel/btn")->isBright());
    // The panel adds the seconds that the row leaves out: 3725 - 2 + 1 = 3724, which is 1 hour, 2
    // minutes and 4 seconds.
    EXPECT_EQ(game.textOf("state_panel1/time"), tr(400251, 1, 2, 4));
    EXPECT_EQ(game.textOf("state_panel1/address"),
              "[" + SceneNodeMgr::Inst()->GetMapNameByMapId("C002") + "]");
}

TEST_F(FieldBosses, ARefusedListEmptiesItAndEndsTheWait) {
    openWindow({{1, "Goblin Chief"}});
    bosses().createFieldBossLayer();  // already open: no second wait
    EXPECT_FALSE(game.isBusy());
    bosses().SendMsgBossDataResponse(false);
    server.next(5283);
    // The wait is started by hand so that the empty answer has one to end.
    LoadingMgr::Inst()->SetLoading();
    server.send({.id = 6119});
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(bosses().bosses().empty());
}

TEST_F(FieldBosses, TheQuietListAnnouncesLiveBossesOnly) {
    const size_t notices = ChatMgr::Inst()->GetNotice().size();
    bosses().SendMsgBossDataResponse(true);
    server.next(5283);
    sendBosses({{1, "Minotaur", 40}});
    // A list with nobody alive adds no notice at all, not even one without names.
    EXPECT_EQ(ChatMgr::Inst()->GetNotice().size(), notices);

    bosses().SendMsgBossDataResponse(true);
    server.next(5283);
    sendBosses({{1, "Goblin Chief"}, {2, "Minotaur", 40}, {3, "Wyvern"}});
    ASSERT_EQ(ChatMgr::Inst()->GetNotice().size(), notices + 1);
    // One notice gathers the live bosses, with a comma after each name, the last one included.
    EXPECT_EQ(ChatMgr::Inst()->GetNotice().back(), tr(40091, "Goblin Chief,Wyvern,"));
    EXPECT_FALSE(bosses().isWindowOpen());
}

// The hunt leads to the chosen boss's own map and cell.
TEST_F(FieldBosses, OnlyAHeroOfLevel55GoesHunting) {
    setLevel(54);
    // The two bosses differ in map and cell, so a hunt for the wrong one can't end at the right
    // place.
    openWindow({{1, "Goblin Chief", 0, 5, "C001", 26, 33}, {2, "Minotaur", 0, 5, "C002", 64, 17}});
    game.tapText("Minotaur");
    game.tap("panel/btn");
    EXPECT_TRUE(game.showsText(tr(400252)));
    EXPECT_TRUE(bosses().isWindowOpen());
    setLevel(55);
    game.tap("panel/btn");
    EXPECT_FALSE(bosses().isWindowOpen());
    EXPECT_EQ(MissionMgr::Inst()->hopsLeft(), 1);
    confirmSteps();
    // The hero arrives a little away from the boss, so the last steps have to be walked to reach
    // 64, 17.
    changeMap("C002", {66, 15});
    confirmSteps();
    EXPECT_EQ(heroCell(), Cell(64, 17));
}

}  // namespace

// The row starts from the plain seconds, while the panel already uses the formula with the added
// second. They agree once the first tick has passed: 65 - 1 + 1 = 65.
TEST_F(FieldBosses, BeforeTheFirstTickThePanelShowsASecondMoreThanItsRow) {
    openWindow({{1, "Goblin Chief"}, {3, "Wyvern", 65}});
    game.tapText("Wyvern");
    EXPECT_EQ(rowTime(3), tr(40024, 1, 5));
    EXPECT_EQ(game.textOf("state_panel1/time"), tr(40024, 1, 6));  // 65 - 0 + 1
    game.run(1.05f);
    EXPECT_EQ(game.textOf("state_panel1/time"), tr(40024, 1, 5));
}

// The longest respawn that a list can tell, and the second more that the panel shows before the first tick.
TEST_F(FieldBosses, TheLongestRespawnCountsDownOnThePanel) {
    // INT32_MAX seconds are 596523 hours, 14 minutes and 7 seconds. The panel's extra second makes
    // that 8 and passes the 32-bit signed range, so the sum must be formed in a wider type.
    openWindow({{1, "Goblin Chief"}, {3, "Wyvern", -1}});
    game.tapText("Wyvern");
    EXPECT_EQ(rowTime(3), tr(40025, 596523, 14));  // INT32_MAX seconds
    EXPECT_TRUE(game.shows("state_panel1"));
    EXPECT_EQ(game.textOf("state_panel1/time"), tr(400251, 596523, 14, 8));
    game.run(1.05f);
    EXPECT_EQ(game.textOf("state_panel1/time"), tr(400251, 596523, 14, 7));
}
