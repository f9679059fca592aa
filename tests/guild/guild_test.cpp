/*
 * Plays numbered server messages into the guild manager and its screens, taps and fills the
 * widgets, and checks the requests that go out and the texts that show. The small builders at the
 * top write the binary records and bodies, so that a test names just the values it cares about.
 * Two helpers of the fixture bring the game to its usual starting points, the guild list or the
 * hero's own guild, and take the requests this causes off the server, so that later counts begin
 * from nothing. The tests share no state of their own; what they read back is the manager
 * singleton and the widget tree.
 */
#include "base/bytes.h"
#include "common/tables/string_table.h"
#include "engine/ui/widgets.h"
#include "guild/guild_mgr.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// The values that tests vary in one entry of the guild list. The default of applied lets a row be
// written with three values, as in {"Crows", 1, 5}.
struct Row {
    std::string name;
    int level;
    int members;
    bool applied = false;
};

std::string guildRow(const Row& row) {
    base::ByteWriter bytes;
    // The padding fixes the offsets whatever the length of the name: the master's text starts at
    // 31 and the numbers at 64. Three four-byte numbers then end at 76, which puts the applied
    // flag at byte 78.
    bytes.countedText(row.name, 29).padTo(31).countedText("Master of " + row.name, 31).padTo(64);
    return bytes.i32(row.level).i32(row.members).i32(40).u8(0).u8(0).u8(row.applied).u8(0).str();
}

std::string applicant(const std::string& name, int level) {
    return base::ByteWriter().countedText(name, 30).u8(1).i32(level).i32(2500).str();
}

// rank, level, -, max members, members, -, funds, progress, needed, funds needed, contribution, dissolving,
// seconds
std::string buildInfo(int level, int maxMembers, bool dissolving = false, int seconds = 0) {
    base::ByteWriter body;
    // The first six values are 16 bits wide, so a negative limit wraps here: -8 goes out as 65528.
    // The paging test relies on this, as its single page comes about only if the reader takes the
    // value as signed.
    body.u16(2).u16(static_cast<uint16_t>(level)).u16(0).u16(static_cast<uint16_t>(maxMembers)).u16(5).u16(0);
    return body.i32(900).i32(10).i32(100).i32(2000).i32(50).i32(dissolving).i32(seconds).str();
}

class Guild : public WorldTest {
protected:
    // Answers the opening request with the given rows, in the order given; sorting is left to the
    // code under test. The answer also carries what founding a guild asks for, level 30 and 500
    // ingots. The request for the first guild's introduction, 1076, stays with the server, so a
    // test that counts on it must take it.
    void openList(const std::vector<Row>& rows) {
        guild.Send_MSG_OpenGuildLayer();
        EXPECT_EQ(server.next(1035).recog, 0);
        std::vector<std::string> records;
        for (const Row& row : rows) records.push_back(guildRow(row));
        server.send({.id = 199, .param1 = 30, .param2 = 500, .records = records});
    }
    // As a member of the given position, with the members of a level-3 guild.
    void openGuild(int position, const std::string& master = "Brannoc", bool dissolving = false,
                   int seconds = 0) {
        guild.Send_MSG_OpenGuildLayer();
        server.next(1035);
        // The position and the building data come before the guild's own text and members, since
        // the buttons shown depend on the position and the member pages on the limit of 20.
        server.send({.id = 3190, .recog = position});
        server.send({.id = 849, .body = buildInfo(3, 20, dissolving, seconds)});
        // Fields end with a carriage return: the guild's name first, the master's fifth, then
        // sections that each start with a bracketed title. An enemy carries its seconds after a
        // star.
        server.send({.id = 753,
                     .body = "Wolves\r1\r1\r1\r" + master +
                             "\r1\r1\r<Notice>\rHunt at dusk\r<OutNotice>\rAll welcome\r"
                             "<KillGuilds>\rCrows*600\r<AllyGuilds>\rHawks"});
        // A limit of 20 gives 20 / 8 + 1 = 3 pages, each with its own request. Taking them here
        // lets a test count three new ones after a refresh.
        EXPECT_EQ(server.takeAll(1037).size(), 3u);
        server.takeAll(5260);
        server.takeAll(3191);
        // Groups are parted by "#" and open with a rank and a title; seven fields follow for each
        // member. The third group holds two members, Cara and Dunstan, which checks that a group
        // is read to its end.
        server.send({.id = 756,
                     .body = "1/_Master/Brannoc/0/0/60/10/500/1#2/_Vice/Aldric/0/0/50/20/400/1#"
                             "3/_Elder/Cara/0/1/40/30/300/1/Dunstan/0/2/30/5/9/0#5/_Member/Edda/0/2/"
                             "20/2/8/0"});
    }
    // Gathers one column in the order in which the labels are found, which the tests take as the
    // order of the rows.
    std::vector<std::string> column(int index) const {
        std::vector<std::string> texts;
        for (engine::Node* label : game.findAll("col_" + std::to_string(index)))
            texts.push_back(game.textOf(label));
        return texts;
    }

    GuildMgr& guild = *GuildMgr::Inst();
};

TEST_F(Guild, OnlyHeroesAbove24GetTheListWhichAsksForTheFirstIntroduction) {
    setLevel(24);
    game.tap("func_touch_rect");
    game.tap("tools_btn_4");
    EXPECT_TRUE(game.showsString(50153));
    EXPECT_FALSE(server.sent(1035));

    setLevel(25);
    openList(
        {{"Riverfolk", 3, 10}, {"Ironhold", 5, 4}, {"Emberwatch", 5, 9}, {"Crows", 1, 5}, {"Hawks", 1, 2}});
    // The higher level goes first, and at equal level the guild with more members: Emberwatch with
    // 9 stands before Ironhold with 4, and Riverfolk comes after both at level 3 despite its 10.
    EXPECT_THAT(column(1), ElementsAre("Emberwatch", "Ironhold", "Riverfolk", "Crows", "Hawks"));
    // The text rank starts at the fourth row; the first three have an empty label.
    EXPECT_THAT(column(0), ElementsAre("", "", "", "4", "5"));
    EXPECT_EQ(server.next(1076).body, "Emberwatch");
    server.send({.id = 829, .body = "We hunt at dawn."});
    EXPECT_EQ(game.textOf("text_0"), "We hunt at dawn.");
    // Emberwatch is already the chosen row, so tapping it must not ask for its introduction a
    // second time.
    game.tapText("Emberwatch");
    EXPECT_FALSE(server.sent(1076));
    game.tapText("Crows");
    EXPECT_EQ(server.next(1076).body, "Crows");
    settle();
    game.picture("guild_list");

    game.fill("search_box", "Iron");
    game.tap("btn_4");
    const auto search = server.next(5188);
    // The search text travels encoded, so it is compared after decoding and not as the raw body.
    EXPECT_EQ(search.decoded(), "Iron");
    EXPECT_EQ(search.param1, 0);
    game.tap("check_box_1");
    EXPECT_TRUE(server.sent(5190));
    EXPECT_FALSE(game.find<engine::CheckBox>("check_box_1")->isEnabled());
    // The two boxes exclude each other: this one repeats the search with param1 set to 1 and
    // clears the other.
    game.tap("check_box_0");
    EXPECT_EQ(server.next(5188).param1, 1);
    EXPECT_FALSE(game.find<engine::CheckBox>("check_box_1")->isChecked());
    game.fill("search_box", "");
    // An empty search goes out as the plain list request 1078, not as a search for nothing.
    guild.SearchList("");
    EXPECT_EQ(server.next(1078).param1, 1);
}

TEST_F(Guild, AnApplicationIsMarkedAndAnAcceptanceOpensTheGuild) {
    openList({{"Ironhold", 5, 4}, {"Crows", 1, 5}});
    server.next(1076);
    game.tap("btn_1");
    EXPECT_EQ(server.next(1077).body, "Ironhold");
    EXPECT_TRUE(game.isBusy());
    server.send({.id = 198, .recog = 0, .records = {"Ironhold"}});
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.showsString(753));
    EXPECT_TRUE(game.shows("applied"));
    EXPECT_TRUE(game.showsString(829, "btn_1"));

    // A name that cannot be framed is not sent, and nothing waits for its answer.
    guild.Send_MSG_CS_GUILD_APPLY_REQUEST("Iron!hold");
    // The answer above has ended the wait for the first application, so a busy state here could
    // come only from the refused name.
    EXPECT_FALSE(game.isBusy() || server.sent(1077));

    // The acceptance itself carries no guild data. It makes the manager ask again with 1035, and
    // the answer to that replaces the list with the guild's layer.
    server.send({.id = 1047, .recog = 0});
    server.next(1035);
    server.send({.id = 753, .body = "Ironhold\r1\r1\r1\rBrannoc\r1\r1"});
    EXPECT_TRUE(game.shows("guild_layer_info"));
    EXPECT_FALSE(game.shows("guild_list_layer"));
    // The body above ends before any bracketed section, so the text stays empty.
    EXPECT_EQ(game.textOf("value_0"), "");
}

TEST_F(Guild, FoundingNeedsTheTermsAndAUsableName) {
    setMoney(100'000, 100);
    openList({{"Ironhold", 5, 4}});
    game.tap("btn_2");
    auto* create = game.find<engine::Widget>("btn_create");
    // 100 ingots are short of the 500 asked, so the button is both disabled and dimmed.
    EXPECT_FALSE(create->isEnabled());
    EXPECT_EQ(create->opacity(), 120);
    EXPECT_THAT(game.texts("guild_create_bg"), testing::Contains("500 ingots"));
    game.tap("btn_return");

    // Exactly the level and the ingots that founding asks for.
    setMoney(100'000, 500);
    setLevel(30);
    server.send({.id = 199, .param1 = 30, .param2 = 500, .records = {guildRow({"Ironhold", 5, 4})}});
    game.tap("btn_2");
    game.tap("check_auto_accept");
    // Three names hold a character that separates or frames message fields, and the last holds a
    // reserved word. The check after the loop proves that none of them reached the server.
    for (const char* name : {"Wol/ves", "Wol*ves", "Wol!ves", "admin wolves"}) {
        game.fill("name_box", name);
        game.tap("btn_create");
        EXPECT_TRUE(game.showsString(752));
    }
    EXPECT_FALSE(server.sent(3072));
    game.fill("name_box", "Wolves");
    game.tap("btn_create");
    const auto request = server.next(3072);
    EXPECT_EQ(request.recog, 1);
    // The length of 7 takes in the closing zero byte after the six letters. Without it the
    // expected string would stop at "Wolves" and not match.
    EXPECT_EQ(request.body, std::string("Wolves", 7));
    game.run(1);
    EXPECT_FALSE(game.find<engine::Widget>("btn_create")->isEnabled());
    // The button stays locked for a while after a request, which stops a double tap from founding
    // twice. It is still locked after 1 second and free by 2.5 seconds.
    game.run(1.5f);
    EXPECT_TRUE(game.find<engine::Widget>("btn_create")->isEnabled());
    server.send({.id = 762, .recog = 0});
    EXPECT_TRUE(game.showsString(751));
    settle();
    game.picture("guild_create");
}

TEST_F(Guild, MembersAreOrderedAndTheirManagerActsOnThem) {
    openGuild(2);
    // The rows do not follow the order sent: Dunstan arrives before Edda, within the third group,
    // yet is shown after her.
    EXPECT_THAT(column(0), ElementsAre("Brannoc", "Aldric", "Cara", "Edda", "Dunstan"));
    EXPECT_THAT(game.texts("panel_0"), testing::Contains("Hunt at dusk"));
    // The enemy shows by its name, without the seconds of the enmity.
    EXPECT_THAT(game.texts("panel_0/list_1"), ElementsAre("Crows"));
    EXPECT_TRUE(game.shows("panel_member/btn_2"));
    EXPECT_FALSE(game.shows("panel_member/btn_0"));
    settle();
    game.picture("guild_info");

    game.tapText("Brannoc");
    // Passes whether no menu opens for the master or one opens without the promotion entry.
    EXPECT_FALSE(game.shows("action_menu") && game.showsString(1618, "action_menu"));
    game.tapText("Aldric");
    game.tapText("Cara");
    ASSERT_TRUE(game.showsString(1618, "action_menu"));
    game.tapString(1618, "action_menu");
    const auto promote = server.next(1086);
    EXPECT_EQ(promote.recog, 2);
    EXPECT_EQ(promote.param1, 1);
    EXPECT_EQ(promote.body, "Cara");
    // A result of 0 makes the manager read all member pages again; another result shows an error
    // instead.
    server.send({.id = 1086, .recog = 0});
    EXPECT_EQ(server.takeAll(1037).size(), 3u);
    server.send({.id = 1086, .recog = 3});
    EXPECT_TRUE(game.showsString(2608) && game.showsString(2612));

    game.tapText("Edda");
    game.tapString(1620, "action_menu");
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(1039).body, "Edda");
    // This answer names nobody, so the manager must remember from its own request that Edda is the
    // one to take out.
    server.send({.id = 759});
    EXPECT_THAT(column(0), ElementsAre("Brannoc", "Aldric", "Cara", "Dunstan"));
}

// The member list is asked for in pages of eight, one request a page; the member limit that sets the pages
// stops at the 720 members that a member list can carry, however large the server's number.
TEST_F(Guild, TheMemberListIsAskedPageByPageUpToWhatAGuildCanHold) {
    struct Case {
        int maxMembers;
        size_t requests;
    };
    // The count is limit / 8 + 1, with at least one page: 7 gives 1, 40 gives 6 and 719 gives 90.
    // From 720 on it stays at 91, and a negative limit still asks once.
    const Case cases[] = {{7, 1}, {40, 6}, {719, 90}, {720, 91}, {728, 91}, {32767, 91}, {-8, 1}};
    for (const Case& each : cases) {
        server.send({.id = 849, .body = buildInfo(3, each.maxMembers)});
        server.send({.id = 1086, .recog = 0});
        const auto requests = server.takeAll(1037);
        ASSERT_EQ(requests.size(), each.requests) << each.maxMembers;
        // Pages are numbered from 0, so the last request carries the count less one.
        EXPECT_EQ(requests.back().param3, static_cast<int>(each.requests) - 1) << each.maxMembers;
    }
}

TEST_F(Guild, AMemberLeavesAndTheMasterCannot) {
    openGuild(5);
    game.tap("panel_member/btn_3");
    EXPECT_TRUE(game.showsString(846));
    game.tap("btn_confirm");
    const auto leave = server.next(1038);
    EXPECT_EQ(leave.recog, 2);
    EXPECT_EQ(leave.body, kHeroName);
    // The layer closes on the confirmation, before the server has answered.
    EXPECT_FALSE(game.shows("guild_layer_info"));
    server.send({.id = 1046});
    server.send({.id = 3190, .recog = 0});
    EXPECT_TRUE(game.showsString(845));
    EXPECT_EQ(guild.guildInfo().position, 0);
}

TEST_F(Guild, ACancelledQuestionLeavesNoAnswerBehind) {
    openGuild(1, kHeroName);
    game.tap("panel_member/btn_0");
    EXPECT_TRUE(game.showsString(847));
    // The dissolve question is dropped here. The two notices that follow reuse the confirm button,
    // and if the old action were still attached, confirming either would send 5144.
    game.tap("btn_ret");
    game.tap("panel_member/btn_3");
    EXPECT_TRUE(game.showsString(844));
    game.tap("btn_confirm");
    server.send({.id = 849, .body = buildInfo(1, 20)});
    game.tap("layer_tag_3_0");
    EXPECT_TRUE(game.showsString(858));
    game.tap("btn_confirm");
    EXPECT_FALSE(server.sent(5144) || server.sent(1038));
}

TEST_F(Guild, TheMasterAnswersApplicantsAndDissolves) {
    openGuild(1, kHeroName);
    server.send({.id = 934, .recog = 3});
    EXPECT_THAT(game.texts("panel_member/btn_2"), testing::Contains("3"));
    game.tap("panel_member/btn_2");
    server.next(1079);
    server.send(
        {.id = 197, .records = {applicant("Cara", 40), applicant("Abel", 31), applicant("Bryn", 35)}});
    settle();
    game.picture("guild_applicants");
    // Nothing has been ticked by hand, so refusing all three shows that applicants arrive ticked.
    game.tap("btn_1", "guild_apply_layer");
    std::vector<std::string> refused;
    for (const auto& request : server.takeAll(1038)) {
        EXPECT_EQ(request.recog, 0);
        refused.push_back(request.body);
    }
    EXPECT_THAT(refused, ElementsAre("Abel", "Bryn", "Cara"));

    // One box cleared also clears the box for all, and leaves two applicants to accept. The rows
    // remain after an answer, which is why the next round can again send three.
    game.tap(game.findAll("check").at(1));
    EXPECT_FALSE(game.find<engine::CheckBox>("check_all")->isChecked());
    game.tap("btn_0", "guild_apply_layer");
    EXPECT_EQ(server.takeAll(1038).size(), 2u);
    game.tap("check_all");
    game.tap("btn_0", "guild_apply_layer");
    EXPECT_EQ(server.takeAll(1038).size(), 3u);
    // A tap outside the window closes it, and closing reads the members and 3191 again, as the
    // answers may have changed them.
    game.tapAt({20, 20});
    EXPECT_FALSE(game.shows("guild_apply_layer"));
    EXPECT_EQ(server.takeAll(1037).size(), 3u);
    EXPECT_TRUE(server.sent(3191));

    game.tap("panel_member/btn_0");
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(5144).recog, 1);
    server.send({.id = 849, .body = buildInfo(3, 20, true, 3600)});
    game.run(1);
    // One tick has passed: 3600 - 1 = 3599 seconds, shown as 00:59:59.
    EXPECT_EQ(game.textOf("time_label"), tr(2574) + "00:59:59");
    settle();
    game.picture("guild_dissolving");
    game.tap("panel_member/btn_1");
    game.tap("btn_confirm");
    EXPECT_EQ(server.next(5144).recog, 2);
}

// A dissolving count from the lowest number ends at the first tick, as a spent one does.
TEST_F(Guild, ADissolveCountFromTheLowestNumberStopsAtOnce) {
    // Taking one from INT32_MIN would overflow, which is undefined for a signed int, so the tick
    // must test for a spent count before it subtracts.
    openGuild(1, kHeroName, true, INT32_MIN);
    const std::string before = game.textOf("time_label");
    game.run(2);
    EXPECT_EQ(game.textOf("time_label"), before);
}

// 0 is a second of its own, which hides the count; the info tab starts the count afresh whenever it shows.
TEST_F(Guild, ADissolveCountShowsItsLastSecondsAndStartsAfreshOnTheInfoTab) {
    openGuild(1, kHeroName, true, 2);
    // Slightly more than a second, so that the tick has surely fallen: 2 becomes 1. The next
    // second brings 0.
    game.run(1.05f);
    EXPECT_EQ(game.textOf("time_label"), tr(2574) + "00:00:01");
    EXPECT_TRUE(game.shows("time_label"));
    game.run(1);
    EXPECT_FALSE(game.shows("time_label"));

    server.send({.id = 849, .body = buildInfo(3, 20, true, 3)});
    game.tap("layer_tag_1_0");
    // Longer than the 3 seconds of the count. Had it run on behind the other tab, it would be
    // spent; started afresh, it shows 2 after one tick.
    game.run(5);
    game.tap("layer_tag_0_0");
    game.run(1.05f);
    EXPECT_EQ(game.textOf("time_label"), tr(2574) + "00:00:02");
}

TEST_F(Guild, EndedRelationsAndEnmitiesKeepOneEntryAGuild) {
    openGuild(1, kHeroName);
    server.send({.id = 199, .records = {guildRow({"Crows", 1, 5})}});
    // Crows is already an enemy with 600 seconds from the guild's text, so the new enmity must
    // replace that entry and not add a second one.
    server.send({.id = 3187, .recog = 0, .body = "Crows*300"});
    EXPECT_THAT(guild.enemies(), ElementsAre(GuildEnemy{"Crows", 300}));
    EXPECT_EQ(guild.guildList().at(0).relation, GuildMgr::kEnemy);
    server.send({.id = 770, .recog = 2, .body = "Crows"});
    EXPECT_TRUE(guild.enemies().empty());
    EXPECT_EQ(guild.guildList().at(0).relation, GuildMgr::kNoRelation);
    // A result other than 0 is a refusal and must leave the enemies as they are.
    server.send({.id = 3187, .recog = 5, .body = "Crows"});
    EXPECT_TRUE(guild.enemies().empty());
    server.send({.id = 5201, .body = "request*7;2*8"});
    ASSERT_EQ(guild.donateOptions().size(), 2u);
    EXPECT_EQ(guild.donateOptions()[1].kind, 8);
    // The option was sent without a count, which reads as 0, and a success takes one off: 0 - 1 =
    // -1.
    server.send({.id = 5201, .body = "success*7"});
    EXPECT_EQ(guild.donateOptions()[0].remainingTimes, -1);
    // A count from the lowest number stays there.
    server.send({.id = 5201, .body = "request*7;2;1;2;3;-2147483648"});
    server.send({.id = 5201, .body = "success*7"});
    EXPECT_EQ(guild.donateOptions()[0].remainingTimes, INT32_MIN);
}

// A body without "/" is the inviting guild's name alone: the invitation keeps it, so that it can be answered.
TEST_F(Guild, AnInvitationKeepsItsGuildNameWhateverFieldsFollow) {
    struct Case {
        std::string body;
        std::string guildName;
        int number1;
        std::string text2;
        int number3;
    };
    // The fields are guild, number1, text2, one left unchecked here, and number3. An empty field
    // keeps its place and reads as 0 or an empty text, so those after it do not shift.
    const Case cases[] = {{"Red Fang/3/Grimwald/12/40", "Red Fang", 3, "Grimwald", 40},
                          {"Red Fang", "Red Fang", 0, "", 0},
                          {"Red Fang//Grimwald//40", "Red Fang", 0, "Grimwald", 40},
                          {"", "", 0, "", 0}};
    for (const Case& each : cases) {
        server.send({.id = 3194, .body = each.body});
        const GuildInviteInfo& invite = guild.guildInvites().back();
        EXPECT_EQ(std::tuple(invite.guildName, invite.number1, invite.text2, invite.number3),
                  std::tuple(each.guildName, each.number1, each.text2, each.number3))
            << each.body;
    }
    // The empty body counts as an invitation too, and the three from the same guild are not
    // merged.
    EXPECT_EQ(guild.guildInvites().size(), std::size(cases));
}

// Invitations and alliance proposals keep the newest fifty; one answered leaves room for the next.
TEST_F(Guild, InvitationsAndProposalsKeepTheNewestFifty) {
    // Runs 51 times, one more than is kept, so exactly the entry numbered 0 has to go.
    for (int index = 0; index <= 50; ++index) {
        const std::string number = std::to_string(index);
        server.send({.id = 3194, .body = "Guild " + number + "/" + number + "/Leader " + number + "/0/0"});
        server.send({.id = 944, .body = "Envoy " + number + "/Banner " + number});
    }
    const auto& invites = guild.guildInvites();
    ASSERT_EQ(invites.size(), 50u);
    EXPECT_EQ(std::tuple(invites.front().guildName, invites.front().number1), std::tuple("Guild 1", 1));
    EXPECT_EQ(std::tuple(invites.back().guildName, invites.back().text2),
              std::tuple("Guild 50", "Leader 50"));

    const auto& proposals = guild.allyApplies();
    EXPECT_EQ(proposals.size(), 50u);
    // Proposals are keyed by the guild, the second field; the first is kept as the name to reply
    // to.
    EXPECT_FALSE(proposals.contains("Banner 0"));
    ASSERT_TRUE(proposals.contains("Banner 1") && proposals.contains("Banner 50"));
    EXPECT_EQ(proposals.at("Banner 50").replyName, "Envoy 50");

    // Leaves 49, so number 51 fits without loss; number 52 then pushes out the oldest, Banner 1.
    guild.removeAllyApplyHintItem("Banner 7");
    server.send({.id = 944, .body = "Envoy 51/Banner 51"});
    EXPECT_EQ(proposals.size(), 50u);
    EXPECT_TRUE(proposals.contains("Banner 1") && proposals.contains("Banner 51"));
    server.send({.id = 944, .body = "Envoy 52/Banner 52"});
    EXPECT_FALSE(proposals.contains("Banner 1"));
    EXPECT_TRUE(proposals.contains("Banner 2"));
}

// Each notice of an opened boss counts in the notice center: a stream of ever new bosses keeps the newest
// fifty, a boss noticed again keeps its place, and one shown leaves room for the next.
TEST_F(Guild, NoticesOfOpenedBossesKeepTheNewestFifty) {
    for (int boss = 0; boss <= 50; ++boss) server.send({.id = 5185, .recog = boss});
    // A repeat must not make boss 1 the newest. It is still the oldest when 52 arrives, and is
    // dropped then.
    server.send({.id = 5185, .recog = 1});
    const auto& notices = guild.bossHints();
    EXPECT_EQ(notices.size(), 50u);
    EXPECT_FALSE(notices.contains(0));
    EXPECT_TRUE(notices.contains(1) && notices.contains(50));

    guild.removeBossHintItem(7);
    server.send({.id = 5185, .recog = 51});
    EXPECT_EQ(notices.size(), 50u);
    server.send({.id = 5185, .recog = 52});
    EXPECT_FALSE(notices.contains(1));
    EXPECT_TRUE(notices.contains(2) && notices.contains(52));
}

TEST_F(Guild, BossesKeepTheirDropsAndHours) {
    // The drops are text at offset 313, parted by "#"; the rest of the 416 bytes is zero.
    std::string boss = base::ByteWriter().u8(2).countedText("Old Grim", 40).padTo(313).bytes("12#34").str();
    boss.resize(416, '\0');
    server.send({.id = 5183, .records = {boss}});
    ASSERT_EQ(guild.bosses().size(), 1u);
    EXPECT_EQ(guild.bosses()[0].name, "Old Grim");
    // The drops are found under 1, while the boss itself is at index 0.
    EXPECT_THAT(guild.bossDrops().at(1), ElementsAre(12, 34));
    // The recog matches the first byte of the record, 2, and not the boss's place in the list.
    server.send({.id = 5203, .recog = 2, .param1 = 21});
    EXPECT_EQ(guild.bosses()[0].openingHour, 21);
}

}  // namespace
