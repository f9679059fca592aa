/*
 * Sends server messages to the world and checks what the player's property store keeps, what the
 * host is told and which requests go out. The fixture enters the world with a known hero; its
 * tests then send a message and read the store through references bound once to it. A request such
 * as taking on equipment stays open until the server's answer arrives, so the order of sends and
 * calls matters there. The WorldProtocol tests need no world and hand bytes or text straight to
 * the parsers.
 */
#include "base/bytes.h"
#include "platform/host_bridge.h"
#include "support/world_test.h"
#include "world/actors/game_actor_player.h"
#include "world/controllers/game_player_controller.h"
#include "world/controllers/map_protocol.h"
#include "world/player/player_property_mgr.h"
#include "world/player/player_protocol.h"

namespace {

using testing::ElementsAre;

class Properties : public WorldTest {
protected:
    void SetUp() override {
        // The observer and the hero's fields are set before WorldTest::SetUp(), because that call
        // brings the hero in: his guild and level must be in place and the entry notice must find
        // a listener.
        platform::HostBridge::Inst()->setObserver(
            [this](const auto& message) { notices.emplace(message.name, message.values); });
        hero.guild = "Night Owls";
        hero.vipLevel = 3;
        WorldTest::SetUp();
    }
    // The observer holds a pointer to this fixture, so it is replaced before the fixture is
    // destroyed.
    void TearDown() override { platform::HostBridge::Inst()->setObserver({}); }

    // A multimap keeps repeated notices of one name, which lets the tests count them.
    std::multimap<std::string, platform::HostValues> notices;
    PlayerPropertyMgr& store = *PlayerPropertyMgr::Inst();
    // Bound once, so a check after a message sees the new values without fetching again. This
    // needs the store to keep updating the same object.
    const PlayerSample& sample = *store.GetSample();
};

TEST_F(Properties, AreStoredAsReported) {
    EXPECT_EQ(std::tuple(sample.level, sample.vipLevel, sample.gold, sample.ingots),
              std::tuple(50, 3, 100'000, 1000));
    EXPECT_EQ(std::tuple(sample.attr1Low, sample.attr1High, sample.attr5Low, sample.attr5High),
              std::tuple(12, 25, 31, 56));
    EXPECT_EQ(std::tuple(sample.hp, sample.mp, sample.maxHp, sample.maxMp), std::tuple(800, 300, 1000, 400));
    EXPECT_EQ(store.GetSpecial()->fightPower, 3200);
    EXPECT_EQ(store.guildName(), "Night Owls");
    EXPECT_FLOAT_EQ(gameActorPlayer::mAttackDuration, 0.6f);
    EXPECT_FLOAT_EQ(gameActorPlayer::mSkillDuration, 0.7f);

    // With 77 in recog, message 53 must leave the hero's 800 hp alone. setHp() then has to reach
    // both the stored sample and the actor.
    server.send({.id = 53, .recog = 77, .param1 = 1, .param3 = 2});
    EXPECT_EQ(sample.hp, 800);
    setHp(40, 30);
    EXPECT_EQ(std::tuple(sample.hp, sample.mp, heroActor().hp()), std::tuple(40, 30, 40));
    // One signed number carries both values: -5 reads as luck 0 and curse 5.
    server.send({.id = 654, .recog = -5});
    EXPECT_EQ(std::tuple(store.luck(), store.curse()), std::tuple(0, 5));
    // Four values travel in the numeric fields and the last two in the body, parted by a slash.
    server.send({.id = 864, .recog = 1, .param1 = 2, .param2 = 3, .param3 = 4, .body = "5/6"});
    EXPECT_EQ(std::tuple(sample.liutongbi, sample.activityPoints, sample.liquan, sample.shuijing,
                         sample.zhizunScrap, sample.shenqiScrap),
              std::tuple(1, 2, 3, 4, 5, 6));
    server.send({.id = 951, .recog = 1, .param1 = 2, .param2 = 3, .param3 = 4});
    EXPECT_EQ(std::tuple(sample.yudaifu, sample.hunzhi, sample.gongxunzhi, sample.zhanxuezhi),
              std::tuple(1, 2, 3, 4));
}

TEST_F(Properties, ARefusedBodyChangesNothing) {
    server.send({.id = 864, .recog = 1, .param1 = 2, .param2 = 3, .param3 = 4, .body = "5/6"});
    // Here param1 packs two values: 0x0302 gives poisonResistance 2 from the low byte and
    // healthRecovery 3 from the high one. The fifth field of the body, 9, is manaRecovery.
    server.send({.id = 752, .recog = 7, .param1 = 0x0302, .body = "0,0,0,0,9"});
    // An empty body and one a single byte too long are both refused. The 9s in the numeric fields
    // must not get through either, so a refusal has to come before anything is stored.
    for (const size_t bytes : {0, 129}) {  // the longest is 128
        server.send(
            {.id = 864, .recog = 9, .param1 = 9, .param2 = 9, .param3 = 9, .body = std::string(bytes, '1')});
    }
    for (const size_t bytes : {0, 4096}) {  // the longest is 4095
        server.send({.id = 752, .recog = 9, .param1 = 0x0909, .body = std::string(bytes, '1')});
    }
    EXPECT_EQ(std::tuple(sample.liutongbi, sample.activityPoints, sample.liquan, sample.shuijing,
                         sample.zhizunScrap, sample.shenqiScrap),
              std::tuple(1, 2, 3, 4, 5, 6));
    const PlayerSpecial& special = *store.GetSpecial();
    EXPECT_EQ(std::tuple(special.magicResistance, special.poisonResistance, special.healthRecovery,
                         special.manaRecovery),
              std::tuple(7, 2, 3, 9));
}

TEST_F(Properties, HostHearsOfTheEntryOnceAndOfEachRise) {
    // The hero already has level 50, so the first call is no rise. 51 is one, the repeated 51 is
    // not, and 49 is a fall: one notice in all, with curr_level 51.
    for (const int level : {50, 51, 51, 49}) setLevel(level);
    // ASSERT rather than EXPECT, since the next line dereferences what find() returns.
    ASSERT_EQ(notices.count("onEnterGame"), 1u);
    const auto& entry = notices.find("onEnterGame")->second;
    EXPECT_EQ(platform::textOf(entry, "roleName"), kHeroName);
    EXPECT_EQ(platform::textOf(entry, "roleLevel"), "50");
    EXPECT_EQ(platform::textOf(entry, "roleGuild"), "Night Owls");
    ASSERT_EQ(notices.count("onLevelChanged"), 1u);
    EXPECT_EQ(platform::numberOf(notices.find("onLevelChanged")->second, "curr_level"), 51);
}

TEST_F(Properties, ShortBodiesReadAsZeros) {
    // Only the low byte of recog counts for magicResistance, so 0x107 gives 7. The body ends
    // before its fifth field, which leaves manaRecovery at 0.
    server.send({.id = 752, .recog = 0x107, .body = "1,2"});
    EXPECT_EQ(std::tuple(store.GetSpecial()->magicResistance, store.GetSpecial()->manaRecovery),
              std::tuple(7, 0));

    // Without its text the numbers are kept, but nothing is announced.
    server.send({.id = 52, .recog = 9, .records = {"\x3C"}});
    // The record is the single byte 0x3C, level 60. maxExp would lie past its end and reads as 0,
    // while gold comes from recog.
    EXPECT_EQ(std::tuple(sample.gold, sample.level, sample.maxExp), std::tuple(9, 60, 0u));
    EXPECT_EQ(notices.count("onLevelChanged"), 0u);
    // Experience must still be stored while maxExp is 0.
    server.send({.id = 44, .recog = 10, .param1 = 10});
    EXPECT_EQ(sample.exp, 10u);
}

TEST_F(Properties, OneTakeOnAtATime) {
    EXPECT_EQ(store.TakeOnEquip(5, {}, 1, true), 1);
    // The call returns 1 although the first request is still open and nothing more is sent, so the
    // return value does not tell whether a request went out.
    EXPECT_EQ(store.TakeOnEquip(6, {}, 2, true), 1);
    EXPECT_EQ(server.takeAll(1003).size(), 1u);
    // Message 616 closes the open request, after which the same call sends item 6 for slot 2.
    server.send({.id = 616});
    store.TakeOnEquip(6, {}, 2, true);
    const auto request = server.next(1003);
    EXPECT_EQ(std::tuple(request.recog, request.param1), std::tuple(6, 2));

    EXPECT_EQ(store.TakeOffEquip(99), 0);
    EXPECT_FALSE(server.sent(1004));
}

TEST_F(Properties, OnlyThreeWaysToReviveAreSent) {
    // The values on either side of the range, -1 and 3, are dropped without a request.
    for (const int choice : {-1, 2, 3}) gamePlayerController::Inst()->RequestRevive(choice);
    const auto requests = server.takeAll(1011);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].body, "@RevivePlayer,2");
}

TEST(WorldProtocol, RecordsThatRunPastTheBodyAreRefused) {
    // A u16 is followed by two records, each a u32 length and that many bytes: 2 + 4 + 4 + 4 + 52
    // = 66 bytes.
    const std::string whole = base::ByteWriter().u16(2).u32(4).bytes("Bree").u32(52).zeros(52).str();
    EXPECT_TRUE(map_protocol::parseActorInView(whole));
    EXPECT_TRUE(player_protocol::splitProperties(whole));
    for (size_t size = 0; size < whole.size(); ++size) {
        // Ten bytes end exactly behind "Bree". splitProperties() accepts that one record, but
        // parseActorInView() needs the second as well.
        const bool isOneWholeRecord = size == 10;
        EXPECT_FALSE(map_protocol::parseActorInView(whole.substr(0, size))) << size;
        EXPECT_EQ(player_protocol::splitProperties(whole.substr(0, size)).has_value(), isOneWholeRecord)
            << size;
    }
}

TEST(WorldProtocol, MapRulesHoldNoNegativeIntervals) {
    // The intervals are sent as 16 bits and must be read as signed. Taken as unsigned, -1 would
    // become a wait of 65535 ms instead of 0.
    for (const auto& [sent, read] : std::vector<std::pair<int16_t, int>>{
             {700, 700}, {0, 0}, {-1, 0}, {INT16_MIN, 0}, {INT16_MAX, INT16_MAX}}) {
        const auto rules = player_protocol::parseMapRules(base::ByteWriter()
                                                              .zeros(5)
                                                              .u16(static_cast<uint16_t>(sent))
                                                              .u16(static_cast<uint16_t>(sent))
                                                              .str());
        ASSERT_TRUE(rules);
        EXPECT_EQ(std::tuple(rules->skillIntervalMs, rules->attackIntervalMs), std::tuple(read, read))
            << sent;
    }
}

TEST(WorldProtocol, NamePlates) {
    // In the raw string \1 and \0 are a backslash and a digit, two characters each. The colour is
    // the middle value behind the bar.
    const auto full = map_protocol::parseNamePlate(R"(Bree\1,Owls\1,2\1,\0,\1,|x/249/7)");
    EXPECT_EQ(std::tuple(full.name, full.color, full.guild), std::tuple("Bree", 249, "Owls"));
    EXPECT_THAT(full.titleMarks, ElementsAre(2, 0, 5));

    // With three parts and no bar, the guild and the marks stay empty and the colour falls back to
    // 255.
    const auto threeParts = map_protocol::parseNamePlate(R"(Bree\0,Owls\1,2)");
    EXPECT_EQ(std::tuple(threeParts.color, threeParts.guild), std::tuple(255, ""));
    EXPECT_TRUE(threeParts.titleMarks.empty());
}

}  // namespace
