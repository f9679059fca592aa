// The mount and the divine artifact: their records as the server sends them, and the requests that make them
// grow.
#include "base/bytes.h"
#include "engine/ui/widgets.h"
#include "items/artifact/super_equip_layer.h"
#include "items/artifact/super_equip_mgr.h"
#include "items/mount/mount_layer.h"
#include "items/mount/mount_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

constexpr int kFodder = 43, kStone = 40;

// Words 0 to 27; the goal of grade g in word g + 1.
std::string mountRecord(int grade, int slots, int goal) {
    // The record is 28 words of 32 bits, 112 bytes. Word 12 holds the fodder's type plus one and
    // word 13 the number needed, 3.
    base::ByteWriter record;
    for (int word = 0; word < 28; ++word) {
        int value = 0;
        if (word == 0) value = grade;
        if (word == 1) value = slots;
        // A later condition overrides an earlier one. Grade 2 has its goal in word 3, while for
        // grade 27 it would be word 28, past the last one, so no goal is written at all.
        if (word == grade + 1) value = goal;
        if (word == 12) value = kFodder + 1;
        if (word == 13) value = 3;
        // The value tells both grade and word: words 14 and 15 are 34 and 35 for grade 2, and 44
        // and 45 for grade 3.
        if (word >= 14) value = 10 * grade + word;
        record.i32(value);
    }
    return record.str();
}

class Mount : public WorldTest {
protected:
    void sendMount(int grade, int stars, int experience, std::vector<std::string> records) {
        server.send({.id = 879,
                     .recog = grade,
                     .param1 = stars,
                     .param2 = experience,
                     .records = std::move(records)});
    }
    // The star pictures on show: the slots' backgrounds, or the stars lit in them.
    static int shownStars(bool lit) {
        // Counts by the end of the picture's path, which differs for a slot's background and a lit
        // star. The window must be open, since its layer is dereferenced.
        int count = 0;
        countStars(*MountMgr::Inst()->layer(), lit ? "/mount_star.pvr.ccz" : "/mount_star_bg.pvr.ccz", count);
        return count;
    }
    static void countStars(engine::Node& node, std::string_view picture, int& count) {
        for (const auto& child : node.children()) {
            if (auto* image = dynamic_cast<engine::Image*>(child.get()); image && image->isShown())
                count += image->imagePath().ends_with(picture);
            // Goes down into every child, whether or not it is an image on show, so stars are
            // found at any depth.
            countStars(*child, picture, count);
        }
    }
};

TEST_F(Mount, ShowsBothGradesStarsAndTheBarAndFeeds) {
    fillBag(server, {{.id = 1, .type = kFodder, .count = 20}, {.id = 2, .type = kFodder, .count = 5}});
    MountMgr::Inst()->CreateMountLayer();
    server.next(5131);
    EXPECT_EQ(std::tuple(shownStars(false), shownStars(true)), std::tuple(0, 0))
        << "nothing before the reply";
    // Three records arrive, for grades 2, 3 and 4, and the third is ignored. Grade 2 has five
    // slots, and three stars are lit in them.
    sendMount(2, 3, 50, {mountRecord(2, 5, 200), mountRecord(3, 6, 300), mountRecord(4, 7, 400)});
    EXPECT_FALSE(MountMgr::Inst()->record(4)) << "only two records are read";
    EXPECT_EQ(std::tuple(shownStars(false), shownStars(true)), std::tuple(5, 3));
    // 50 of 200 is a quarter, but the bar stands slightly below it at 24.9975. The tolerance of
    // 0.001 is narrow enough to tell this from a plain 25.
    EXPECT_NEAR(game.find<engine::Bar>("exp_bar")->percent(), 24.9975f, 1e-3);
    EXPECT_TRUE(game.showsText("34 -- 35", "property_0"));
    EXPECT_TRUE(game.showsText("44 -- 45", "property_1"));
    EXPECT_TRUE(game.showsText("44%", "property_0"));
    // The bag holds stacks of 20 and 5, which are added up. The 3 beside it comes from word 13 of
    // the record.
    EXPECT_EQ(game.textOf("use_value_0"), "25") << "all stacks of the fodder";
    EXPECT_EQ(game.textOf("use_value_1"), "3");
    EXPECT_TRUE(game.showsString(1200, "mount_layer"));
    EXPECT_FALSE(game.showsString(300, "mount_layer")) << "a caption of the settings tabs";
    game.picture("mount");

    game.tapString(1210, "mount_layer");
    const auto feed = server.next(5132);
    EXPECT_EQ(std::tuple(feed.recog, feed.param1, feed.param2, feed.param3), std::tuple(31, 1, 1, 1));
    sendMount(2, 3, 100, {mountRecord(2, 5, 200), mountRecord(3, 6, 300)});
    EXPECT_NEAR(game.find<engine::Bar>("exp_bar")->percent(), 49.995f, 1e-3);
    game.tapString(1211, "mount_layer");
    EXPECT_FALSE(server.sent(5132));
}

TEST_F(Mount, OddRecordsShowWhatIsSound) {
    MountMgr::Inst()->CreateMountLayer();
    // Both records claim grade 2. The second, with 9 slots, must not replace the first, with 5.
    sendMount(2, 1, 50, {mountRecord(2, 5, 200), mountRecord(2, 9, 999)});
    EXPECT_EQ(MountMgr::Inst()->record(2)->word(1), 5) << "the first record of a grade stays";
    sendMount(27, 1, 50, {mountRecord(27, 5, 0)});
    EXPECT_FLOAT_EQ(game.find<engine::Bar>("exp_bar")->percent(), 0) << "the goal lies outside the record";
    // A goal of 0 would be a division by zero, so the bar has to read 0 instead.
    sendMount(2, 1, 50, {mountRecord(2, 5, 0)});
    EXPECT_FLOAT_EQ(game.find<engine::Bar>("exp_bar")->percent(), 0) << "a goal of 0";
    sendMount(2, 1, 50, {});
    EXPECT_FALSE(MountMgr::Inst()->record(2)) << "each report replaces the records";
}

// The 116 bytes of a state.
std::string artifactState(int level, const std::string& name) {
    // Level at byte 1, five pairs of 16-bit stats from byte 12, and the name in 56 bytes from byte
    // 60, which makes 116. Level 4 starts with the pair 40 and 80, and level 5 ends with 54 and
    // 104.
    base::ByteWriter state;
    state.u8(0).u8(level).u8(2).padTo(12);
    for (int stat = 0; stat < 5; ++stat) state.u16(10 * level + stat).u16(20 * level + stat);
    return state.padTo(60).text(name, 56).str();
}

class Artifact : public WorldTest {
protected:
    // State 1 is the artifact as it is now and state 2 its next level. For state 1 the experience
    // is what has been reached, for state 2 what is needed. Two pieces of the stone are the price.
    void sendState(int which, int level, int experience, const std::string& name = "Idol of the Bear") {
        server.send({.id = 5180,
                     .recog = 1,
                     .param1 = which,
                     .param2 = experience,
                     .param3 = 2,
                     .param4 = kStone,
                     .body = artifactState(level, name)});
    }
    // Asks the manager each time, so that a closed window shows up as null and no old pointer is
    // kept.
    SuperEquipLayer* window() const { return SuperEquipMgr::inst()->layer(); }
};

TEST_F(Artifact, BothStatesSideBySideAndTheButtonFollowsTheMode) {
    fillBag(server, {{.id = 3, .type = kStone, .count = 7}, {.id = 9, .type = kStone, .count = 4}});
    SuperEquipMgr::inst()->createSuperEquipLayer();
    EXPECT_EQ(server.next(5180).recog, 1);
    sendState(1, 4, 120);
    // The window fills its texts only once it has both states, since they compare one with the
    // other.
    EXPECT_EQ(game.textOf("value_text_1"), "") << "nothing until both have come";
    sendState(2, 5, 300, "Idol of the Owl");
    EXPECT_EQ(game.textOf("value_text_0"), "Idol of the Bear:");
    EXPECT_EQ(game.textOf("value_text_1"), "4 of 5");
    EXPECT_EQ(game.textOf("value_text_3"), "40--80");
    EXPECT_EQ(game.textOf("value_text_8"), "Idol of the Owl:");
    EXPECT_EQ(game.textOf("value_text_15"), "54--104");
    EXPECT_EQ(game.textOf("value_text_16"), "2");
    // The stacks hold 7 and 4. The window shows the first and not their sum, 11.
    EXPECT_EQ(game.textOf("value_text_17"), "7") << "the first stack of the material";
    EXPECT_EQ(game.textOf("value_text_18"), "120/300");
    EXPECT_FLOAT_EQ(game.find<engine::Bar>("exp_progressbar")->percent(), 10);
    game.picture("divine_artifact");
    game.tapString(389, "super_equip_layer");
    EXPECT_EQ(server.next(5180).recog, 2);

    // Each case gives the level, the experience reached, the experience needed and the request
    // expected. Request 3 needs both level 5 and a full bar: 299 of 300 or level 4 gives request
    // 2.
    const std::tuple<int, int, int, int> cases[] = {{5, 300, 300, 3}, {5, 299, 300, 2}, {4, 300, 300, 2}};
    for (const auto& [level, reached, needed, request] : cases) {
        sendState(1, level, reached);
        sendState(2, 1, needed, "Idol of the Owl");
        game.tap("upgrade_btn");
        EXPECT_EQ(server.next(5180).recog, request) << level << " " << reached;
    }
    EXPECT_TRUE(game.showsString(389)) << "the last case upgrades";
}

TEST_F(Artifact, OtherRepliesAndLongBodiesChangeNothing) {
    SuperEquipMgr::inst()->createSuperEquipLayer();
    sendState(1, 3, 10);
    sendState(2, 4, 300);
    // Three replies that must be dropped: one whose recog is not 1, one whose body is a byte
    // longer than the 116 of a state, and one for a state that is neither 1 nor 2. Level and name
    // stay those of the first reply.
    server.send({.id = 5180, .recog = 2, .body = std::string(40, 'x')});
    server.send({.id = 5180, .recog = 1, .param1 = 1, .body = std::string(117, 'x')});
    server.send({.id = 5180, .recog = 1, .param1 = 3, .body = artifactState(5, "Idol of the Lynx")});
    EXPECT_EQ(SuperEquipMgr::inst()->getCurrentSuperEquipData().level(), 3);
    EXPECT_EQ(SuperEquipMgr::inst()->getCurrentSuperEquipData().name(), "Idol of the Bear");

    // A second pair of states makes the open window draw itself again, which is where a second
    // icon could pile up on the first.
    sendState(1, 3, 20);
    sendState(2, 4, 300);
    int icons = 0;
    for (const auto& child : game.find("image_0")->children()) icons += child->name() == "state_icon";
    EXPECT_EQ(icons, 1) << "a refresh replaces the icon";

    game.tapAt({20, 20});
    EXPECT_FALSE(window()) << "a touch outside the panel closes it";
}

}  // namespace
