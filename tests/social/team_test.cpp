/*
 * Plays the server's side of the team feature and checks what the client makes of it. A test sends
 * a numbered message or taps a widget, then reads the widgets, the lists and role kept by the team
 * manager, or the next request the client sent. The manager is the state the windows share: member
 * lists, applications and invitations land there whether or not a window is open. Order matters in
 * two places: a member list that names the player can clear waiting requests, and the role stays
 * until the message that ends the team.
 */
#include <fmt/format.h>

#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "common/windows/ui_node.h"
#include "engine/io/settings.h"
#include "engine/ui/widgets.h"
#include "social/team/team_mgr.h"
#include "social/team/team_protocol.h"
#include "support/world_test.h"

using testing::ElementsAre;

namespace {

// The item table's ids plus 1, as the member list carries them.
constexpr int kRecruitArmour = 2002, kRecruitSword = 2001, kDawnWings = 3011;

// Writes one entry of the member list. The closing slash lets entries be joined by plain
// concatenation: a call with "Torvald", 0, 0, 2001 gives
// "Torvald/1/0/42/Dawnguard/0/0/2001/C001/0/", with the wings after the map code and not beside
// the other worn items.
std::string member(std::string_view name, int leader, int cloth = 0, int weapon = 0, int wing = 0) {
    return fmt::format("{}/1/0/42/Dawnguard/{}/{}/{}/C001/{}/", name, leader, cloth, weapon, wing);
}

class Team : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The tracker, with its team tab, comes with the first missions.
        server.send({.id = 643, .body = "QMission*Type|1|1|0$Title|A New Arrival"});
    }
    // Reads the opening request as well as making it, so that the next 1019 a test looks for is
    // the one its own tap caused.
    void openWindow() {
        game.tap("btn_type_1_0");
        game.tap("btn_type_1_1");
        EXPECT_EQ(server.next(1019).recog, 1);
    }
    void sendMembers(const std::string& body) { server.send({.id = 667, .body = body}); }
    // Makes the hero the leader by naming it with the leader flag set. The other entries must
    // already be in the form that member() writes.
    void lead(const std::string& others = {}) { sendMembers(member(kHeroName, 1, kRecruitArmour) + others); }
    // Goes by the place in the list as shown, which can differ from the order in which the members
    // were sent.
    engine::Node* cell(int index) const { return game.find<engine::ListView>("team_view_list")->item(index); }
    std::string picture(int index, const char* part) const {
        return cell(index)->find<engine::Image>(part)->imagePath();
    }
    std::vector<std::string> nearbyRows() const {
        std::vector<std::string> rows;
        for (const auto& row : game.find("view_list")->children()) rows.push_back(game.textOf(row.get()));
        return rows;
    }
    // Recog 1 marks a 664 as an application; other values of the same message are result codes.
    // The name comes second here, after the level, while an invitation starts with it.
    void apply(const std::string& name) {
        server.send({.id = 664, .recog = 1, .body = "60/" + name + "/1/5100/Ironhold"});
    }

    // Set while the fixture is constructed, so the manager's instance is asked for before SetUp
    // runs.
    TeamMgr& team = *TeamMgr::Inst();
};

TEST(TeamProtocol, AnEmptyTextIsAnEmptyListAndALongOneIsRefused) {
    EXPECT_THAT(team::parseMembers(""), testing::Optional(testing::IsEmpty()));
    // The explicit length keeps the leading zero byte and the four letters after it. The text
    // counts as ended at that byte, so the result is an empty list and not a refusal.
    EXPECT_THAT(team::parseNearby(std::string("\0junk", 5)), testing::Optional(testing::IsEmpty()));
    // The limit is inclusive: a text of exactly the longest length is read, and one character more
    // gives no value at all, which callers can tell from an empty list.
    EXPECT_TRUE(team::parseNearby(std::string(team::kLongestText, '#')));
    EXPECT_FALSE(team::parseNearby(std::string(team::kLongestText + 1, '#')));
}

TEST_F(Team, TheTabOpensTheWindowWhereTheLeaderStandsFirstAndLeaves) {
    openWindow();
    server.send({.id = 659, .param1 = 1});
    EXPECT_TRUE(game.find<engine::CheckBox>("check_box_0")->isChecked());
    EXPECT_FALSE(game.shows("team_layer_panel/btn_3"));
    // The box was ticked by the 659 above, so this tap unticks it and the request carries the new
    // state, 0.
    game.tap("check_box_0");
    const auto autoOption = server.next(1019);
    EXPECT_EQ(autoOption.recog, 2);
    EXPECT_EQ(autoOption.param1, 0);

    game.tap("team_layer_panel/btn_1");
    server.next(1020);
    server.send({.id = 660});
    // The leader is sent second on purpose: the checks below find it in cell 0, so the window
    // itself puts the leader first.
    sendMembers(member("Torvald", 0, 0, kRecruitSword) + member(kHeroName, 1, kRecruitArmour, 0, kDawnWings));
    EXPECT_EQ(team.role(), TeamRole::Leader);
    EXPECT_EQ(game.textOf(cell(0)->find("name")), kHeroName);
    EXPECT_TRUE(cell(0)->find("mark")->isVisible());
    EXPECT_FALSE(cell(1)->find("mark")->isVisible());
    EXPECT_EQ(picture(0, "body"), uiImage("public_ui/role_body/0_00001"));
    EXPECT_EQ(picture(0, "wing"), uiImage("public_ui/role_wing/0_00001"));
    // Without armour the body falls back to a plain figure, picture 0, while missing wings become
    // the transparent picture.
    EXPECT_EQ(picture(1, "body"), uiImage("public_ui/role_body/0_00000"));
    EXPECT_EQ(picture(1, "weapon"), uiImage("public_ui/role_weapon/0_00001"));
    EXPECT_EQ(picture(1, "wing"), uiImage("public_ui/p_alpha"));
    EXPECT_TRUE(game.shows("team_layer_panel/btn_3") && !game.shows("team_layer_panel/btn_1"));
    settle();
    game.picture("team_window");

    game.tap("team_layer_panel/btn_3");
    EXPECT_TRUE(game.showsString(921));
    game.tap("btn_confirm");
    server.next(1084);
    server.send({.id = 666, .recog = 1});
    // The list and role are read only after the line has appeared, when the 666 has surely been
    // handled.
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(918); }));
    EXPECT_EQ(game.find<engine::ListView>("team_view_list")->itemCount(), 0);
    EXPECT_EQ(team.role(), TeamRole::None);
    EXPECT_TRUE(game.shows("team_layer_panel/btn_1"));
}

// The numbers are ids plus 1, so finding the item means taking 1 away, and INT32_MIN less 1 does
// not fit in an int. Such a number has to end up like 0, as nothing worn.
TEST_F(Team, WornItemsNumberedFromTheLowestNumberShowNoLook) {
    openWindow();
    lead(member("Torvald", 0, INT32_MIN, INT32_MIN, INT32_MIN));
    EXPECT_EQ(picture(1, "body"), uiImage("public_ui/role_body/0_00000"));
    EXPECT_EQ(picture(1, "wing"), uiImage("public_ui/p_alpha"));
}

// The confirm box outlives the window that opened it, so its answer may not depend on that
// window's widgets. Asking to leave does not empty the member list either: Torvald stays listed
// while no 666 has come.
TEST_F(Team, TheLeaveBoxAnswersAfterItsWindowHasGone) {
    openWindow();
    lead(member("Torvald", 0));
    game.tap("team_layer_panel/btn_3");
    team.CloseTeamLayer();
    game.tap("btn_confirm");
    server.next(1084);
    // The tracker's team tab lists the members meanwhile.
    EXPECT_TRUE(game.showsText("Torvald", "view_1"));
}

TEST_F(Team, TheMemberListSetsTheRoleOnlyWhenItNamesThePlayer) {
    apply("Brenna");
    server.send({.id = 913, .body = "Cora/Ashfall/3/6000/2"});
    EXPECT_EQ(team.invitations().size(), 1);
    // The last entry has five fields where a whole one has ten. It is dropped alone and the two
    // before it are kept, so the count is 2.
    sendMembers(member("Torvald", 1) + member("Seraphine", 0) + "Brenna/1/1/3/x");
    EXPECT_EQ(team.members().size(), 2);
    EXPECT_EQ(team.role(), TeamRole::None);
    EXPECT_EQ(team.applications().size(), 1);

    // Being named settles the role by the leader flag, here 0 for a plain member, and being in a
    // team makes the waiting applications and invitations pointless, so both lists are emptied.
    sendMembers(member("Torvald", 1) + member(kHeroName, 0));
    EXPECT_EQ(team.role(), TeamRole::Member);
    EXPECT_TRUE(team.applications().empty() && team.invitations().empty());
    // An empty list removes the members but names nobody, so the role stays as it was until the
    // 666 below resets it.
    sendMembers("");
    EXPECT_TRUE(team.members().empty());
    EXPECT_EQ(team.role(), TeamRole::Member);

    server.send({.id = 666, .recog = 4});
    EXPECT_EQ(team.role(), TeamRole::None);
    // The overlong tail costs the valid entry ahead of it too, unlike the short broken entry
    // above, which was dropped by itself.
    sendMembers(member("Torvald", 1) + std::string(4096, 'x'));
    EXPECT_TRUE(team.members().empty());
}

TEST_F(Team, RequestsAreKeptOnceByName) {
    apply("Brenna");
    apply("Brenna");
    ASSERT_EQ(team.applications().size(), 1);
    EXPECT_EQ(team.applications()[0].number2, 5100);
    EXPECT_EQ(team.applications()[0].text1, "Ironhold");

    // Runs of separators count as one in an invitation.
    server.send({.id = 913, .body = "Cora//Ashfall/3/6000/2"});
    // The name is the key and the first request wins: the kept invitation still reads Ashfall
    // below, not Elsewhere.
    server.send({.id = 913, .body = "Cora/Elsewhere"});
    ASSERT_EQ(team.invitations().size(), 1);
    const auto& invitation = team.invitations()[0];
    EXPECT_EQ(invitation.name, "Cora");
    EXPECT_EQ(invitation.text1, "Ashfall");
    // Had the doubled slash counted as an empty field, the text would be empty and each number
    // would sit one place too late.
    EXPECT_EQ(invitation.number1, 3);
    EXPECT_EQ(invitation.number2, 6000);
    EXPECT_EQ(invitation.job, 2);

    // With this setting on, an invitation is dropped on arrival, so the count stays at 1.
    engine::settings::setBool("refuse_team", true);
    server.send({.id = 913, .body = "Dunstan/x/1/1/1"});
    EXPECT_EQ(team.invitations().size(), 1);
}

// Each list keeps the newest fifty requests.
TEST_F(Team, RequestsKeepTheNewestFifty) {
    // Runs 51 times, one more than a list holds. Request 0 falls off the front, which leaves 1 to
    // 50 in order of arrival.
    for (int index = 0; index <= 50; ++index) {
        const std::string number = std::to_string(index);
        apply("Applicant " + number);
        server.send({.id = 913, .body = "Inviter " + number + "/Ashfall/3/6000/2"});
    }
    const auto names = [](const std::vector<TeamMgr::ApplyMemmber>& requests) {
        return std::tuple(requests.size(), requests.front().name, requests.back().name);
    };
    EXPECT_EQ(names(team.applications()), std::tuple(50u, "Applicant 1", "Applicant 50"));
    EXPECT_EQ(names(team.invitations()), std::tuple(50u, "Inviter 1", "Inviter 50"));
}

TEST_F(Team, AgreeingToAnInvitationSendsBothWholeNames) {
    const std::string inviter(600, 'N');
    // A name of 600 characters would show any cut made while the two names are joined with the
    // backslash.
    team.Send_MSG_CS_TEAM_INVITE_AGREE(inviter);
    EXPECT_EQ(server.next(5159).body, inviter + "\\" + kHeroName);
}

TEST_F(Team, ResultCodesShowTheirLines) {
    struct Case {
        int id, recog, string;
    };
    // The line depends on the message and its code together: -1 means string 951 in a 664 but 912
    // in a 3192.
    for (const auto [id, recog, string] :
         {Case{664, -1, 951}, Case{664, -10, 960}, Case{663, 0, 915}, Case{665, 0, 916}, Case{3192, -1, 912},
          Case{3192, 1, 913}, Case{666, 2, 919}, Case{666, 3, 917}}) {
        server.send({.id = id, .recog = recog});
        EXPECT_TRUE(game.runUntil([&] { return game.showsString(string); })) << id << " " << recog;
    }
    // Their strings do not exist, so a line would fail the test.
    for (const int silent : {-8, 0, 2, -11}) server.send({.id = 664, .recog = silent});
    // Not taken while the window is closed.
    EXPECT_EQ(team.handleMessage(netMessage(659, 1, 0, 0, 0, 0)), -1);
}

TEST_F(Team, NearbyPlayersAreInvitedByTheLeader) {
    openWindow();
    lead();
    game.tap("team_layer_panel/btn_2");
    server.next(5266);
    // Entries are parted by # and fields by slashes. The hero's own entry gets no row. Seraphine's
    // last field, 3, is shown as "3/5"; Torvald's entry stops after the fourth field, so his guild
    // is blank and string 937 takes the place of the count.
    server.send({.id = 3196,
                 .body = std::string("50/") + kHeroName +
                         "/0/3200/Dawnguard/1#64/Seraphine/1/8800/Dawnguard/3#"
                         "31/Torvald/0/1500"});
    EXPECT_THAT(nearbyRows(), ElementsAre("Seraphine 64 8800 Dawnguard 3/5", "Torvald 31 1500   " + tr(937)));
    EXPECT_TRUE(game.shows("btn_0") && game.shows("btn_2") && !game.shows("team_near_layer/btn_1"));
    settle();
    game.picture("team_nearby");

    game.tapText("Seraphine", "view_list");
    game.tapString(1602, "action_menu");
    EXPECT_EQ(server.next(5158).body, "Seraphine");
    server.send({.id = 664, .recog = -5});
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(955); }));

    game.tap("team_near_layer/btn_2");
    EXPECT_EQ(server.next(5263).recog, 2);
    // No server message comes between the tap and this line, so the client shows it by itself.
    EXPECT_TRUE(game.runUntil([&] { return game.showsString(914); }));
    // Closing it while the team window is open only hides it.
    game.tapAt({20, 20});
    EXPECT_FALSE(game.shows("team_near_layer"));
    EXPECT_TRUE(game.shows("team_layer_panel"));
    // Opening the hidden list again shows the two rows it had, with no new 3196 sent.
    team.CreateTeamNearLayer();
    EXPECT_EQ(nearbyRows().size(), 2);
    team.CloseTeamLayer();
    // Closing the team window removes the hidden list altogether, which is why this looks for the
    // widget and not just whether it shows.
    EXPECT_FALSE(game.find("team_near_layer"));
}

// The hero's entry comes first and gets no row. Were the backgrounds chosen by place in the
// message, the three rows would be 1, 0, 1 instead of 0, 1, 0. Equal names also keep a row each
// here, unlike in the request lists.
TEST_F(Team, NearbyRowsAlternateOverTheRowsShown) {
    team.CreateTeamNearLayer();
    server.send({.id = 3196,
                 .body = std::string("50/") + kHeroName + "/0/3200/x/1#31/Torvald/0/1500#31/Torvald/0/1500#" +
                         "64/Seraphine/1/8800/Dawnguard/3"});
    std::vector<std::string> backgrounds;
    for (const auto& row : game.find("view_list")->children())
        backgrounds.push_back(static_cast<const engine::Image*>(row.get())->imagePath());
    const std::string first = uiImage("layers_ui/team_layer/team_n_item_bg_0");
    const std::string second = uiImage("layers_ui/team_layer/team_n_item_bg_1");
    EXPECT_THAT(backgrounds, ElementsAre(first, second, first));
}

TEST_F(Team, AMemberOnlyRefreshesTheNearbyList) {
    sendMembers(member("Torvald", 1) + member(kHeroName, 0));
    team.CreateTeamNearLayer();
    EXPECT_TRUE(game.shows("btn_0"));
    EXPECT_FALSE(game.shows("team_near_layer/btn_1") || game.shows("team_near_layer/btn_2"));
    // Alone, the refresh button takes the middle. The same call made as leader lays the buttons
    // out again, with refresh to the right of this point and btn_2 to the left.
    const float middle = game.find("btn_0")->position().x;
    sendMembers(member(kHeroName, 1));
    team.CreateTeamNearLayer();
    EXPECT_LT(game.find("btn_2")->position().x, middle);
    EXPECT_GT(game.find("btn_0")->position().x, middle);
}

TEST_F(Team, TheApplicationWindowAnswersEachRow) {
    // Leading has to come before the applications, since a member list that names the hero can
    // clear those already waiting.
    lead();
    apply("Brenna");
    apply("Cora");
    team.CreateTeamApplyLayer();
    EXPECT_EQ(game.find<engine::ListView>("view_list")->itemCount(), 2);
    // Each heading stands over what its column holds, and the one button says that it clears the list.
    const std::vector<std::string> headings{tr(981), tr(980), tr(985), tr(982), tr(983)};
    for (int column = 0; column < std::ssize(headings); ++column)
        EXPECT_EQ(game.textOf("title_desc_bg/desc_" + std::to_string(column)), headings[column]) << column;
    EXPECT_TRUE(game.showsText("Dismiss all", "btn_1"));
    settle();
    game.picture("team_applications");
    // Both rows hold buttons with the same names, so the path reaches the first row, Brenna's.
    // Once she is answered her row is gone and the next tap falls on Cora, whose refusal sends no
    // 1021.
    game.tap("view_list/answer_1");
    EXPECT_EQ(server.next(1021).body, "Brenna");
    game.tap("view_list/answer_0");
    EXPECT_FALSE(server.sent(1021));
    EXPECT_TRUE(team.applications().empty());
    EXPECT_FALSE(game.find<engine::Widget>("btn_1")->isEnabled());
}

}  // namespace
