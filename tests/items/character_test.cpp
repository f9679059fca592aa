// The character window, putting equipment on and off, and the offer of better equipment.
#include "base/bytes.h"
#include "engine/ui/widgets.h"
#include "items/character/role_layer_mgr.h"
#include "items/records/player_item_controller.h"
#include "support/test_items.h"
#include "support/world_test.h"

namespace {

using namespace harness;
using testing::HasSubstr;

constexpr int kAttributesString = 200;
constexpr int kBagString = 201;
constexpr int kPowerString = 202;

constexpr TestItem kPlainSword{.id = 1, .type = 2000};
constexpr TestItem kFineSword{.id = 2, .type = 2300, .level = 3, .bound = true};
constexpr TestItem kArmour{.id = 3, .type = 2301};

// What the answers to putting on and taking off carry.
constexpr int looks(int body, int weapon) {
    // The body look lies from bit 24 up and the weapon look from bit 8 up, so looks(4, 4) is
    // 67108864 + 1024 = 67109888. A weapon look above 255 would run into the bits above its own
    // byte.
    return body << 24 | weapon << 8;
}

class Character : public WorldTest {
protected:
    // The window comes up on the attributes tab, so only another tab needs a tap.
    void open(int tabString = kAttributesString) {
        RoleLayerMgr::Inst()->CreateRoleLayer();
        game.step();
        if (tabString != kAttributesString) game.tapString(tabString, "role_layer");
    }
    // Gives an empty path when there is no such image, so a check for a part of the path fails
    // instead of crashing.
    std::string pictureOf(const char* name) {
        const auto* image = game.find<engine::Image>(name);
        return image ? image->imagePath() : "";
    }
    // The bar must be on show, as it is used unchecked.
    float percentOf(const char* name) { return game.find<engine::Bar>(name)->percent(); }
    // The icon's tag is the type.
    engine::Node* bagIcon(int typeId) {
        // Searches the bag panel only, so a worn piece of the same type is not found. Null means
        // that the bag shows no icon of that type.
        for (engine::Node* icon : game.findAll("role_layer/panel_2/item_btn")) {
            if (icon->tag() == typeId) return icon;
        }
        return nullptr;
    }
    // Builds the record of the power grade with fixed values around the arguments: grade 4, a hurt
    // reduction of 6, attack 35, a power of 150 out of 200 and recovery 12. The fields must keep
    // this order and these widths, since the record is plain bytes.
    void sendPower(int points, int needed, bool last = false) {
        base::ByteWriter record;
        record.u16(4)
            .u16(0)
            .u32(points)
            .u32(needed)
            .u16(6)
            .u16(0)
            .u16(35)
            .u16(0)
            .i32(150)
            .i32(200)
            .u16(12)
            .u8(last);
        server.send({.id = 1000, .body = record.str()});
    }

    playerItemController& items = *playerItemController::Inst();
};

// The parameter: whether the removal from the bag comes before the answer.
class Wearing : public Character, public testing::WithParamInterface<bool> {};

// Follows a swap from the tap in the bag to the answer and back. Putting on sends the item's id
// and the place, here 1; the server then confirms with the new looks, removes the sword from the
// bag and hands back the one worn before.
TEST_P(Wearing, ASwordMovesFromTheBagToTheDollAndBack) {
    wear(server, {{0, kArmour}, {1, kPlainSword}});
    fillBag(server, {kFineSword, {.id = 10, .type = 10, .count = 5}, {.id = 11, .type = 11, .count = 5}});
    open(kBagString);
    const int swordSlot = items.findBagItem(kFineSword.id)->position;
    // The request's param1 is expected to be 1, so a bag slot of 1 sent by mistake would otherwise
    // go unnoticed.
    ASSERT_NE(swordSlot, 1) << "must differ from the weapon slot";

    game.tap(bagIcon(kFineSword.type));
    game.picture("equip_tooltip");
    // The arrow marks a piece as better than the worn one. It is absent further down, where the
    // tooltip belongs to the worn sword itself.
    EXPECT_THAT(pictureOf("Image_22"), HasSubstr("arrow_up"));
    EXPECT_EQ(game.textOf("equip_tip/score"), "101");
    EXPECT_EQ(game.textOf("Label_23"), "88");
    game.tapString(1607, "equip_tip");
    const auto request = server.next(1003);
    EXPECT_EQ(request.recog, kFineSword.id);
    EXPECT_EQ(request.param1, 1);

    const FakeServer::Message answer{.id = 615, .recog = looks(4, 4)},
        removal{.id = 202, .param1 = kFineSword.id};
    // When the removal comes first, the sword has already left the bag as the answer arrives. The
    // worn place must still end up with sword 2, so the answer cannot depend on finding it in the
    // bag.
    server.send(GetParam() ? removal : answer);
    server.send(GetParam() ? answer : removal);
    giveItem(server, kPlainSword);
    EXPECT_EQ(items.GetEquipIdByPos(1), kFineSword.id);
    EXPECT_FALSE(bagIcon(kFineSword.type));
    EXPECT_EQ(items.findBagItem(kPlainSword.id)->position, swordSlot) << "its slot is the one that was freed";
    EXPECT_EQ(game.textOf("worn_1"), "+3");
    // The number in the picture's path is the weapon look 4 from the answer, not something read
    // from the item.
    EXPECT_THAT(pictureOf("doll_weapon"), HasSubstr("role_weapon/0_00004"));
    game.picture("character_bag");

    game.tap("worn_1/item_btn");
    EXPECT_FALSE(game.shows("Image_22"));
    game.tapString(1608, "equip_tip");
    EXPECT_EQ(server.next(1004).recog, kFineSword.id);
    // A weapon look of 0 leaves the hand empty, which the doll shows with the transparent picture.
    server.send({.id = 619, .recog = looks(4, 0)});
    giveItem(server, kFineSword);
    EXPECT_FALSE(game.shows("worn_1"));
    EXPECT_TRUE(bagIcon(kFineSword.type));
    EXPECT_THAT(pictureOf("doll_weapon"), HasSubstr("p_alpha"));
}

INSTANTIATE_TEST_SUITE_P(EitherOrder, Wearing, testing::Bool());

TEST_F(Character, TheDollKeepsItsClothesWhenTheServerNamesNoLook) {
    // Places 25 and -1 lie outside the doll, as does -3 below. Of the five pieces the server
    // names, only the armour at 0 and the sword at 1 get an icon.
    wear(server, {{0, kArmour}, {25, {.id = 8, .type = 2003}}, {-1, {.id = 9, .type = 2003}}});
    open();
    server.send({.id = 821, .param1 = 1, .body = itemRecord(kPlainSword)});
    server.send({.id = 821, .param1 = -3, .body = itemRecord(kFineSword)});
    // Piece 9 was sent for place -1, so its removal must leave both the icons and the doll's
    // clothes as they are.
    server.send({.id = 202, .param1 = 9});
    EXPECT_EQ(game.findAll("role_layer/panel_0/item_btn").size(), 2u);
    EXPECT_THAT(pictureOf("doll_body"), HasSubstr("role_body/0_00004"));

    // Taking away the armour does change the doll: its body falls back to look 0.
    server.send({.id = 202, .param1 = kArmour.id});
    EXPECT_THAT(pictureOf("doll_body"), HasSubstr("role_body/0_00000"));
}

TEST_F(Character, NobleGearIsDrawnOnceTheServerAgrees) {
    wear(server,
         {{0, kArmour}, {1, kPlainSword}, {12, {.id = 4, .type = 3000}}, {13, {.id = 5, .type = 3012}}});
    open();
    game.tap("equip_switch_0");
    game.tap("check_0");
    // The tap only asks: 1 requests that noble gear be drawn. Until the server answers, the doll
    // keeps the look of the plain sword and has no wing.
    EXPECT_EQ(server.next(9008).recog, 1);
    EXPECT_THAT(pictureOf("doll_weapon"), HasSubstr("0_00001"));
    EXPECT_THAT(pictureOf("doll_wing"), HasSubstr("p_alpha"));

    // The agreement switches both pictures at once, to the gear worn at places 12 and 13.
    server.send({.id = 6121, .recog = 1});
    EXPECT_THAT(pictureOf("doll_weapon"), HasSubstr("0_00007"));
    EXPECT_THAT(pictureOf("doll_wing"), HasSubstr("role_wing/0_00002"));
    game.picture("character_noble");
    game.tap("check_0");
    // With noble gear on show, the same box asks for 2, the request to switch it off.
    EXPECT_EQ(server.next(9008).recog, 2);
}

TEST_F(Character, AttributesShowTheServersNumbers) {
    wear(server, {{0, kArmour}, {1, kFineSword}, {3, {.id = 4, .type = 2103}}, {6, {.id = 5, .type = 2406}}});
    // The test's hero is the source of what the server sends, so the power has to be set before
    // sendProperties.
    hero.fightPower = 45678;
    sendProperties();
    // Two different buffs must give two rows in the list.
    for (const int buff : {1, 3}) server.send({.id = 6026, .param1 = buff, .param2 = 600});
    open();
    EXPECT_EQ(game.find<engine::ListView>("role_layer/buff_listview")->itemCount(), 2);
    game.picture("character_attributes");
    // The texts stand in the order of the fields property_0 to property_10, so the index names the
    // field that differs.
    const char* const values[] = {"0",     "40", "0",  "60-110", "30-55", "31-56",
                                  "12-25", "18", "15", "5",      "10-20"};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(game.textOf("role_layer/property_" + std::to_string(i)), values[i]) << i;
    EXPECT_EQ(game.textOf("progressbar_0"), "800/1000");
    EXPECT_EQ(percentOf("progressbar_2"), 25);

    hero.fightPower = 123;
    // A maximum of 0 must give a bar at 0 percent and not a division by zero. Both are set before
    // setLevel, the only call between here and the checks.
    hero.maxMp = hero.maxExp = 0;
    setLevel(51);
    EXPECT_EQ(game.textOf("role_info_0"), "LV.51");
    // The power shrinks from 45678 to 123: the third digit is now 3, and the picture of the fourth
    // must be gone rather than keep its old digit.
    EXPECT_THAT(pictureOf("role_layer/p_num_2"), HasSubstr("p_num_3"));
    EXPECT_FALSE(game.shows("role_layer/p_num_3"));
    EXPECT_EQ(percentOf("progressbar_1"), 0);
    EXPECT_EQ(percentOf("progressbar_2"), 0);

    game.tap("role_layer/button_close");
    EXPECT_FALSE(game.shows("role_layer"));
    // The health changes while the window is closed, and the next opening must show the new value.
    setHp(5, 0);
    open();
    EXPECT_EQ(game.textOf("progressbar_0"), "5/1000");
}

TEST_F(Character, ThePowerGradeRisesWithEnoughPoints) {
    open(kPowerString);
    // Before any record has come, the tab shows no points out of 100 and an empty bar.
    EXPECT_EQ(game.textOf("experience"), "0/100");
    EXPECT_EQ(percentOf("power_value"), 0);

    // 60 points of the 100 needed are too few, so there is no hint, and the tap on the button
    // brings a notice instead of request 5271.
    sendPower(60, 100);
    game.picture("character_power");
    EXPECT_EQ(game.textOf("level_value"), "4");
    EXPECT_EQ(game.textOf("hurt_sub_value"), "6%");
    EXPECT_EQ(game.textOf("attack_value"), "35");
    EXPECT_EQ(game.textOf("recover_value"), "12");
    // The bar shows the power of 150 out of 200, not the 60 points out of 100.
    EXPECT_EQ(percentOf("power_value"), 75);
    EXPECT_FALSE(game.shows("role_layer/hint_2"));
    game.tap("updrage");
    game.run(0.5f);
    EXPECT_TRUE(game.showsString(219));
    EXPECT_FALSE(server.sent(5271));

    // This message updates the grade without a full record: the power drops from 150 to 90 and the
    // upgrade becomes possible, so the hint and the dot appear at once.
    server.send({.id = 47, .param1 = 90, .param2 = 60, .param3 = 40});
    EXPECT_EQ(game.textOf("power_scale"), "90/200");
    EXPECT_TRUE(game.shows("role_layer/hint_2") && game.shows("upgrade_dot"));
    game.tap("updrage");
    server.next(5271);
    // The answer starts the flash, which must have removed itself two seconds later.
    server.send({.id = 5210, .recog = 1});
    EXPECT_TRUE(game.shows("grade_flash"));
    game.run(2);
    EXPECT_FALSE(game.shows("grade_flash"));

    // At the last grade even 500 points out of 100 allow no upgrade: the button and the hint go,
    // and a text takes the place of the points.
    sendPower(500, 100, true);
    EXPECT_FALSE(game.shows("updrage") || game.shows("role_layer/hint_2"));
    EXPECT_TRUE(game.showsString(220, "experience"));
}

class NewCharacter : public Character {
protected:
    void SetUp() override {
        // The level is set before entering the town, so the character is at level 1 from the
        // start.
        hero.level = 1;
        enterTown();
    }
};

TEST_F(NewCharacter, AsksForThePowerGradeOnceAndCannotSeeItYet) {
    sendProperties();
    // Properties sent again must not bring a second request, so exactly one is expected.
    EXPECT_EQ(server.takeAll(5169).size(), 1u);
    // 100 points out of 100 would be enough for the hint, but the level holds it back. The record
    // is kept: once the level reaches 18 the hint shows without another record.
    sendPower(100, 100);
    open(kPowerString);
    game.run(0.5f);
    EXPECT_TRUE(game.showsString(50610));
    EXPECT_FALSE(game.shows("updrage") || game.shows("role_layer/hint_2"));
    setLevel(18);  // the level at which the grade opens
    open();
    EXPECT_TRUE(game.shows("role_layer/hint_2"));
}

// The offer counts the seconds that passed, also those of a frame that took three.
TEST_F(Character, TheOfferOfABetterPieceCountsALongFrameWhole) {
    wear(server, {{1, kFineSword}, {3, {.id = 4, .type = 2003}}});
    giveItem(server, {.id = 20, .type = 2103});
    game.stall(3);
    game.run(1.5f);
    EXPECT_FALSE(server.sent(1003));
    game.run(0.6f);
    EXPECT_EQ(server.next(1003).recog, 20);
}

// Each tick counts the whole seconds of its own time: on frames of three quarters of a second the timer ticks
// every second and a half, and the fifth tick accepts.
TEST_F(Character, TheOfferCountsTheWholeSecondsOfEachTick) {
    wear(server, {{1, kFineSword}, {3, {.id = 4, .type = 2003}}});
    giveItem(server, {.id = 20, .type = 2103});
    // Nine frames make 6.75 seconds and four ticks, each worth one whole second, so 4 of 5 are
    // counted. The tenth frame brings the fifth tick at 7.5 seconds.
    for (int frame = 0; frame < 9; ++frame) game.stall(0.75f);
    EXPECT_FALSE(server.sent(1003));
    game.stall(0.75f);
    EXPECT_EQ(server.next(1003).recog, 20);
}

// The plain sword is weaker than the worn one and gets no offer. The helmet for place 3 comes
// first, and the boots for place 11, where nothing is worn, wait for their turn.
TEST_F(Character, BetterPiecesAreOfferedInTurnAndWornAfterTheCountDown) {
    wear(server, {{1, kFineSword}, {3, {.id = 4, .type = 2003}}});
    giveItem(server, kPlainSword);
    giveItem(server, {.id = 20, .type = 2103});
    giveItem(server, {.id = 21, .type = 2031});
    game.run(4.5f);
    game.picture("better_equipment");
    EXPECT_FALSE(server.sent(1003));
    game.run(1);
    const auto helmet = server.next(1003);
    EXPECT_EQ(helmet.recog, 20);
    EXPECT_EQ(helmet.param1, 3);
    // The answer is what puts the helmet on; until then the request alone changes nothing in place
    // 3.
    server.send({.id = 615});
    EXPECT_EQ(items.GetEquipIdByPos(3), 20);

    game.run(1);
    // Tapping the button accepts at once, without waiting for the rest of the countdown.
    game.tap("root/panel_0/btn");
    const auto boots = server.next(1003);
    EXPECT_EQ(boots.recog, 21);
    EXPECT_EQ(boots.param1, 11);
    server.send({.id = 615});
    // Six seconds are longer than a full countdown, so any offer still waiting would have sent its
    // request by now.
    game.run(6);
    EXPECT_FALSE(server.sent(1003));
    EXPECT_FALSE(game.shows("root/panel_0/btn"));
}

TEST_F(Character, TheOfferWeighsReinforcementAndPutsOnThePieceItJudged) {
    // Kind 1, level 9: attack bonuses 18 and 36, and nothing else.
    base::ByteWriter bonus;
    // The record of the bonus is sent before the swords are worn or given, as the scores below
    // depend on it.
    bonus.u8(9).u8(0).u16(18).u16(36).zeros(8).u16(1).u16(0);
    server.send({.id = 909, .records = {bonus.str()}});
    setLevel(20);
    wear(server, {{1, {.id = 1, .type = 2000, .level = 9}}});  // a Recruit Sword, 3-8: scores 81
    fillBag(server, {{.id = 5, .type = 2100}});

    giveItem(server, {.id = 6, .type = 2100});  // an Iron Sword, 6-16, at +0: scores 28
    // By its bare attack the Iron Sword would win, 6-16 against 3-8. The bonus of level 9 on the
    // worn sword turns this round, 81 against 28, so no offer may come.
    game.run(6);
    EXPECT_FALSE(server.sent(1003)) << "weaker than the worn piece at its level";

    // Now the bag holds three swords of one type, and only number 7 beats the worn one. The
    // request must name the piece that was scored, since a search by type could end at number 5.
    giveItem(server, {.id = 7, .type = 2100, .level = 9});  // at +9: scores 96
    game.run(5.5f);
    const auto request = server.next(1003);
    EXPECT_EQ(request.recog, 7) << "not the first Iron Sword of the bag, which is weaker";
    EXPECT_EQ(request.param1, 1);
}

}  // namespace
