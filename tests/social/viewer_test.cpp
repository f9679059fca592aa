/*
 * Packs a player's equipment into the binary record the server would send and checks the window
 * built from it. A test first opens the viewer by name, which sends a request and marks the game
 * busy, and then answers with a record or a failure code. The order is strict: an answer that no
 * request is waiting for builds nothing. While the window stays open, a further answer fills it
 * afresh.
 */
#include "base/bytes.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "items/records/item_record.h"
#include "social/viewer/role_equip_info_mgr.h"
#include "support/test_items.h"
#include "support/world_test.h"

using namespace harness;

namespace {

// The item table's ids.
constexpr int kRecruitSword = 2000, kRecruitArmour = 2001, kRuby = 2006, kKingsblade = 3000,
              kDawnWings = 3010;

struct Viewed {
    // Counts from 1, while picture names count from 0: code 2 gives pictures that start with 1_,
    // and code 1 those that start with 0_.
    int sexCode = 2;
    std::string name = "Torvald";
    int job = 1;
    int level = 55;
    int fightPower = 1234567;
    std::map<int, TestItem> bySlot;
};

// The 2416 bytes.
std::string record(const Viewed& viewed) {
    // The order and widths here are the format. The name starts at byte 5 and takes 97, the job is
    // at 102, the level at 108, the fight power at 156 and the first slot at 161.
    base::ByteWriter bytes;
    bytes.u8(static_cast<uint8_t>(viewed.sexCode)).zeros(4).text(viewed.name, 97);
    bytes.u8(static_cast<uint8_t>(viewed.job)).zeros(5).u16(static_cast<uint16_t>(viewed.level)).zeros(46);
    bytes.i32(viewed.fightPower).zeros(1);
    for (int slot = 0; slot < 20; ++slot) {
        const auto item = viewed.bySlot.find(slot);
        // An empty slot still takes its 107 bytes, or the later slots would shift. Slot 6
        // therefore starts at 161 + 6 * 107 = 803, and the twenty slots end at 2301, with padding
        // after that.
        bytes.bytes(item == viewed.bySlot.end() ? std::string(107, '\0') : itemRecord(item->second));
    }
    return bytes.padTo(2416).str();
}

// Chosen for the edge cases: slots 6 and 7 hold the same gem with different levels, slot 9 a type
// that the item table lacks, and slots 12 and 13 lie on the second page.
const Viewed kTorvald{.bySlot = {{0, {.id = 70, .type = kRecruitArmour}},
                                 {1, {.id = 71, .type = kRecruitSword}},
                                 {6, {.id = 76, .type = kRuby, .level = 3, .bound = true}},
                                 {7, {.id = 77, .type = kRuby}},
                                 {9, {.id = 79, .type = 9999}},
                                 {12, {.id = 82, .type = kKingsblade}},
                                 {13, {.id = 83, .type = kDawnWings}}}};

class Viewer : public WorldTest {
protected:
    // Takes the request off the server's queue, so a test can later claim that no further 82 was
    // sent.
    void open(const std::string& name = "Torvald") {
        viewer.CreateRoleEquipInfoLayer(name);
        const auto request = server.next(82);
        EXPECT_EQ(request.body, name);
        EXPECT_EQ(request.param1, -1);
        EXPECT_EQ(request.param2, -1);
        EXPECT_TRUE(game.isBusy());
    }
    void answer(const Viewed& viewed) { server.send({.id = 751, .body = record(viewed)}); }
    std::string picture(const char* name) const { return game.find<engine::Image>(name)->imagePath(); }
    // Counts the digit pictures that exist, up to ten, so it also notices pictures left over from
    // a longer number.
    int digits() const {
        int count = 0;
        for (int index = 0; index < 10; ++index)
            count += game.find("show_equip_layer/" + numbered("p_num_", index)) ? 1 : 0;
        return count;
    }

    RoleEquipInfoMgr& viewer = *RoleEquipInfoMgr::Inst();
};

TEST_F(Viewer, ShowsWhatThePlayerWears) {
    open();
    EXPECT_FALSE(game.shows("show_equip_layer"));
    answer(kTorvald);
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.shows("show_equip_layer"));
    EXPECT_TRUE(game.shows("viewed_0") && game.shows("viewed_6"));
    EXPECT_FALSE(game.find("viewed_9"));  // not in the item table
    EXPECT_EQ(game.textOf("role_info_0"), "Torvald");
    EXPECT_EQ(game.textOf("role_level"), "LV.55");
    EXPECT_EQ(digits(), 7);
    // The second sex, the noble weapon and the wings.
    EXPECT_EQ(picture("role_cloth"), uiImage("public_ui/role_body/1_00001"));
    // A weapon is worn in slot 1 too, but the one in slot 12 decides the picture.
    EXPECT_EQ(picture("role_weapon"), uiImage("public_ui/role_weapon/1_00007"));
    EXPECT_EQ(picture("role_wing"), uiImage("public_ui/role_wing/1_00001"));
    settle();
    game.picture("equipment_viewer");

    game.tap("viewed_6");
    ASSERT_TRUE(viewer.selectedRecord());
    EXPECT_EQ(viewer.selectedRecord()->itemId, 76);
    // Its level is its own, whatever the next slot holds.
    EXPECT_EQ(viewer.selectedRecord()->reinforceLevel, 3);
    EXPECT_TRUE(game.shows("equip_tip"));
}

TEST_F(Viewer, ASecondAnswerReplacesTheFirst) {
    open();
    answer(kTorvald);
    // A negative power still draws one digit, and the other pictures of the earlier seven must go.
    // With no armour, wings or slot 12, the figure falls back to the plain body, the transparent
    // wings and the slot 1 weapon.
    answer({.sexCode = 1, .fightPower = -5, .bySlot = {{1, {.id = 71, .type = kRecruitSword}}}});
    EXPECT_EQ(digits(), 1);
    EXPECT_FALSE(game.find("viewed_0"));
    EXPECT_EQ(picture("role_cloth"), uiImage("public_ui/role_body/0_00000"));
    EXPECT_EQ(picture("role_weapon"), uiImage("public_ui/role_weapon/0_00001"));
    EXPECT_EQ(picture("role_wing"), uiImage("public_ui/p_alpha"));
}

TEST_F(Viewer, TheSwitchTurnsThePage) {
    open();
    answer(kTorvald);
    EXPECT_FALSE(game.shows("viewed_12"));
    game.tap("switch_btn_0");
    EXPECT_TRUE(game.shows("viewed_12") && game.shows("switch_btn_1"));
    EXPECT_FALSE(game.shows("viewed_0") || game.shows("switch_btn_0"));
    game.tap("switch_btn_1");
    EXPECT_TRUE(game.shows("viewed_0"));
}

TEST_F(Viewer, OneAtATimeAndGoneForAnUnknownName) {
    open();
    // A second call while the first answer is awaited is ignored: it sends no request.
    viewer.CreateRoleEquipInfoLayer("Seraphine");
    EXPECT_FALSE(server.sent(82));
    // The failure comes without a record. It must also end the busy state, or the game would go on
    // waiting.
    server.send({.id = 751, .recog = -1});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(2700); }));
    EXPECT_FALSE(game.find("show_equip_layer"));
    EXPECT_FALSE(game.isBusy());
    // Late answers fill nothing.
    answer(kTorvald);
    EXPECT_FALSE(game.find("show_equip_layer"));

    // A failed request does not block the next one, and a tap in the corner, outside the window,
    // closes it.
    open("Seraphine");
    answer(kTorvald);
    game.tapAt({10, 10});
    EXPECT_FALSE(game.find("show_equip_layer"));
}

}  // namespace
