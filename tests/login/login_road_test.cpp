// The login screens and the road behind them, against a scripted server.
#include <fmt/format.h>

#include "base/files.h"
#include "common/state/game_state_mgr.h"
#include "engine/io/settings.h"
#include "engine/scene/stage.h"
#include "engine/ui/widget.h"
#include "login/flow/fast_login_in.h"
#include "login/flow/game_login_in.h"
#include "login/flow/login_mgr.h"
#include "login/flow/login_protocol.h"
#include "login/screens/compact_login_layer.h"
#include "login/screens/remembered_accounts.h"
#include "login/update/update_res_mgr.h"
#include "net/codec.h"
#include "net/http_downloader.h"
#include "platform/host_bridge.h"
#include "standin/link/web_server.h"
#include "support/game_test.h"
#include "world/animation/actor_sequence_frame_anim.h"

using namespace testing;

namespace {

// Each role takes six fields. The star marks the role that is selected when the list opens, so
// btn_enter picks Bob without a tap on him.
constexpr const char* kTwoRoles = "Ann/2/0/31/1/100/*Bob/1/0/7/0/200";

// The test plays both the platform and the servers by hand. Host messages are kept by name, so a
// repeated one overwrites the values of the one before.
class LoginRoad : public GameTest {
protected:
    LoginRoad() {
        platform::HostBridge::Inst()->setHost(nullptr);
        platform::HostBridge::Inst()->setObserver(
            [this](const platform::HostMessage& message) { toHost[message.name] = message.values; });
    }

    // "S1" and so on; the second is in maintenance.
    void openWithServers(int count) {
        // The total goes along with each entry, and all entries share the scripted server's port.
        // A count of 0 adds nothing but still opens the login screen.
        for (int i = 1; i <= count; ++i) {
            gameLoginIn::Inst()->AddServerInfo(
                count, {fmt::format("S{}", i), "127.0.0.1", server.port(), i == 2 ? 3 : 0});
        }
        gameStateMgr::Inst()->SetGameState(gameState::kLogin);
    }

    void platformLogin() {
        game.tap("login");
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(toHost.contains("accountLogin"));
        // The address is delivered before the login result because request 2001, which the result
        // sets off, carries it near the end of its body.
        platform::HostBridge::Inst()->deliver(R"({"name": "WifiMacRecv", "values": {"wifi_mac": "0a:1b"}})");
        platform::HostBridge::Inst()->deliver(
            R"({"name": "SDKLoginCB", "values": {"userName": "ann", "sessionId": "t0ps3cret", "channelId": "9"}})");
        game.step();
    }

    std::string here() const { return fmt::format("127.0.0.1/{}", server.port()); }

    // Follows the order of a real login: 529 names the user, 530 gives the next address and the
    // number 555 that later requests repeat, and 520 lists the roles. An empty list leads to the
    // creation screen.
    void answerUpToRoles(const std::string& roles) {
        server.send({.id = 529, .body = "ok|u77"});
        server.send({.id = 530, .body = here() + "/555"});
        server.send({.id = 520, .body = roles});
    }

    void openRoles(const std::string& roles) {
        openWithServers(1);
        platformLogin();
        answerUpToRoles(roles);
        // Drops the requests made on the way here, so that later checks see only what the test
        // itself causes.
        server.clear();
    }

    void enter(const char* field, std::string_view text) {
        // The input is the last child of the named field, so the field itself cannot be filled
        // directly.
        game.fill(game.find(field)->children().back().get(), text);
        game.pressEnter();
    }

    void logInTyped(std::string_view account, std::string_view password) {
        LoginMgr::Inst()->SetShowType(LoginView::Account);
        enter("name_bg", account);
        enter("password_bg", password);
        game.tap("login_btn");
    }

    // Dereferences the result of find, so the place must already be on the screen with a figure in
    // it.
    actorSequenceFrameAnim& figure(const std::string& place) {
        return *game.find<actorSequenceFrameAnim>(place + "/SHOW_ROLE_ANI_ZHANSHI_MAN");
    }

    std::map<std::string, platform::HostValues> toHost;
};

}  // namespace

// Walks the whole chain over three connections. 529 and 530 are answered at the gateway, 530 leads
// to the server with the roles, and 525 leads to the game server, where 658 opens the world.
TEST_F(LoginRoad, HandsOverFromGatewayToGameServer) {
    openWithServers(1);
    platformLogin();
    const auto logIn = server.next(2001);
    EXPECT_EQ(logIn.body, "ann/" + Encode6BitBuf("t0ps3cret") + "/a/a/1.0/0a:1b/9");
    EXPECT_EQ(logIn.param4, 0);

    // The third field is surplus and must not disturb the reading of the second, which becomes the
    // user id reported to the host.
    server.send({.id = 529, .body = "ok|u77|more"});
    EXPECT_THAT(server.next(104), FieldsAre(104, 0, 0, 0, 0, 0, "S1"));
    EXPECT_EQ(platform::textOf(toHost["userIDUpdated"], "userID"), "u77");
    EXPECT_EQ(gameLoginIn::lastServerName(), "S1");
    // An account named by the platform is not put on the list of remembered ones; only typed
    // logins get there.
    EXPECT_THAT(login::rememberedAccounts(), IsEmpty());

    server.send({.id = 530, .body = here() + "/555"});
    // The number from the 530 answer comes back twice, as the last header value and inside the
    // body.
    EXPECT_THAT(server.next(100), FieldsAre(100, 0, 0, 0, 1, 555, "u77/555/S1"));
    server.send({.id = 520, .body = kTwoRoles});
    game.picture("login_two_roles");
    game.tap("btn_enter");
    EXPECT_THAT(server.next(103), FieldsAre(103, 0, 0, 0, 0, 555, "u77/Bob"));

    server.send({.id = 525, .body = here()});
    // The game server is greeted with a raw line instead of a numbered message, hence nextLine.
    EXPECT_EQ(server.nextLine(), "*#u77/Bob/555/482913675/0");
    // Starts from false so that the check for true below proves that entering the world sets it.
    engine::settings::setBool("Guild_Show", false);
    server.send({.id = 658});
    EXPECT_THAT(server.pendingIds(), Not(IsEmpty()));
    // Other requests may follow on entry, but 1018 has to be the first of them.
    EXPECT_EQ(server.pendingIds().front(), 1018);
    EXPECT_THAT(server.next(1018), FieldsAre(1018, 0, 0, 0, 0, 555, "*/0a:1b/*/0/9"));
    EXPECT_TRUE(gameStateMgr::Inst()->isInWorld());
    EXPECT_TRUE(engine::settings::getBool("Guild_Show"));

    const auto log = base::readFile(game.writableFolder() + "logs/client.log");
    // The log has to mention the field, which proves that the message was logged at all, and yet
    // must not contain its value.
    EXPECT_THAT(log, Optional(AllOf(HasSubstr("sessionId>"), Not(HasSubstr("t0ps3cret")))));
}

// Each answer is one field short: 529 lacks the user id, 530 the number after the port and 525 the
// port. No request may follow, and the account stays the one from the platform.
TEST_F(LoginRoad, AnswersWithTooFewFieldsChangeNothing) {
    openWithServers(1);
    platformLogin();
    server.clear();
    server.send({.id = 529, .body = "ok"});
    server.send({.id = 530, .body = here()});
    server.send({.id = 525, .body = "127.0.0.1"});
    EXPECT_THAT(server.pendingIds(), IsEmpty());
    EXPECT_EQ(gameLoginIn::Inst()->account(), "ann");
}

TEST_F(LoginRoad, ALostOrUnreachableServerIsReportedOnce) {
    openWithServers(1);
    logInTyped("ann", "pw");
    EXPECT_TRUE(game.isBusy());
    // The temporary listener is destroyed at the end of this statement, which leaves a port number
    // on which nothing listens.
    const uint16_t unusedPort = standin::Listener().port();
    server.send({.id = 530, .body = fmt::format("127.0.0.1/{}/1", unusedPort)});
    EXPECT_FALSE(game.isBusy());
    EXPECT_TRUE(game.showsString(20420));
    game.tap("btn_confirm");

    // The typed account and password are still in place after the failure, so one tap is enough to
    // try again.
    game.tap("login_btn");
    answerUpToRoles(kTwoRoles);
    server.close();
    EXPECT_TRUE(game.showsString(20421));
    game.tap("btn_confirm");
    // Time passes after the answer so that a second prompt for the same loss would have appeared
    // by the next check.
    game.run(1);
    EXPECT_FALSE(game.shows("hint_box"));
    EXPECT_TRUE(game.shows("login"));
}

TEST_F(LoginRoad, RefusalByTheGameServerLeadsBack) {
    openRoles(kTwoRoles);
    server.send({.id = 658, .param1 = 2});
    // The close follows the refusal at once. The player must still read the reason, string 51500,
    // and not just learn that the connection is gone.
    server.close();
    EXPECT_TRUE(game.showsString(51500));
    game.tap("btn_confirm");
    EXPECT_TRUE(game.shows("login"));
}

TEST_F(LoginRoad, ServerListOpensOnTheNewestGroupAndRefusesMaintenance) {
    openWithServers(25);
    game.tap("show_bg");
    // Groups hold twelve servers and the newest comes first, so 25 servers make groups of 1, 12
    // and 12, and the list opens on S25 alone.
    EXPECT_THAT(game.texts("list_view"), ElementsAre("25-25", "13-24", "01-12"));
    EXPECT_EQ(game.textOf("server_list"), "25 S25");

    game.tapText("01-12");
    // Changing the group leaves no server selected, so confirming gives the same message as an
    // empty server list.
    game.tap("btn_sure");
    EXPECT_TRUE(game.showsString(20407));
    game.tapText("02 S2");
    game.tap("btn_sure");
    game.run(1);
    // S2 was added with state 3, which can be selected but not confirmed.
    EXPECT_TRUE(game.showsString(20410));
    game.tapText("12 S12");
    game.tap("btn_sure");
    EXPECT_EQ(game.textOf("txt_info"), "S12");
    // The index counts from zero over the whole list and not within the group, so S12 is 11.
    EXPECT_EQ(gameLoginIn::Inst()->serverIndex(), 11);
}

TEST_F(LoginRoad, OnlyANewServersFlagIsBracketed) {
    // Names run one ahead of the flags: S1 has flag 0 and shows no label, S2 has flag 1 and S5 has
    // flag 4. The count of 5 passed below has to match the number of flags.
    for (int flag = login::ServerInfo::kNoFlag; flag <= login::ServerInfo::kClosed; ++flag) {
        gameLoginIn::Inst()->AddServerInfo(
            5, {fmt::format("S{}", flag + 1), "127.0.0.1", server.port(), 0, flag});
    }
    gameStateMgr::Inst()->SetGameState(gameState::kLogin);
    game.tap("show_bg");
    EXPECT_THAT(game.texts("server_list"), ElementsAre("01 S1", "02 S2", "(New)", "03 S3", "Recommended",
                                                       "04 S4", "Popular", "05 S5", "Closed"));
}

TEST_F(LoginRoad, WithoutServersNothingIsSent) {
    openWithServers(0);
    game.tap("login");
    EXPECT_TRUE(game.showsString(20407));
    // The tap is refused before the platform is asked to log in, so the host hears nothing.
    EXPECT_THAT(toHost, IsEmpty());
    game.tap("show_bg");
    EXPECT_THAT(game.texts("list_view"), IsEmpty());
}

// A slash separates the fields of a request, so "ann/bob" would push the later fields of 2001 one
// place on. The same check has to cover names from the platform and typed ones.
TEST_F(LoginRoad, AnAccountThatWouldBreakTheFrameIsRefusedWhoeverNamesIt) {
    openWithServers(1);
    platform::HostBridge::Inst()->deliver(
        R"({"name": "SDKLoginCB", "values": {"userName": "ann!", "sessionId": "t", "channelId": "9"}})");
    game.step();
    EXPECT_TRUE(game.showsString(20710));
    game.tap("btn_confirm");

    logInTyped("ann/bob", "pw");
    EXPECT_TRUE(game.showsString(20710));
    EXPECT_FALSE(game.isBusy());
    // Nothing was cleared in between, so this covers both attempts.
    EXPECT_FALSE(server.sent(2001));
}

TEST_F(LoginRoad, SwitchingRolesLogsInAgainByItself) {
    openRoles(kTwoRoles);
    // platformLogin has already left an accountLogin entry here, which would satisfy the check
    // below by itself.
    toHost.clear();
    engine::settings::setBool("switch_role", true);
    game.tap("btn_return");
    EXPECT_TRUE(toHost.contains("accountLogin"));
    // The setting is used up by the one login that it causes, so a later return to the login
    // screen does not log in again.
    EXPECT_FALSE(engine::settings::getBool("switch_role"));
}

TEST_F(LoginRoad, TypedAccountsAreRememberedWithoutTheirPasswordsInTheClear) {
    openWithServers(1);
    logInTyped("ann", "");
    EXPECT_TRUE(game.showsString(20702));
    // Ann logs in twice with Bob in between. She must end up as one entry, at the front and with
    // the newer password.
    for (const auto& [account, password] :
         {std::pair{"ann", "old"}, {"bob", "builder"}, {"ann", "hunter22"}}) {
        logInTyped(account, password);
        answerUpToRoles("");
        // A login still under way would get in the way of the next round.
        ASSERT_FALSE(game.isBusy());
    }
    EXPECT_THAT(login::rememberedAccounts(), ElementsAre("ann", "bob"));
    EXPECT_EQ(login::rememberedCredentials(0).password, "hunter22");
    EXPECT_THAT(base::readFile(engine::settings::filePath()),
                Optional(AllOf(HasSubstr("login_password_0"), Not(HasSubstr("hunter22")))));

    LoginMgr::Inst()->SetShowType(LoginView::Account);
    // One asterisk stands for each of the eight characters of the remembered password.
    EXPECT_EQ(game.textOf("passwd_txt"), "********");
    game.picture("login_account");
    game.tap("btn_down");
    game.picture("login_account_list");
    game.tapText("bob");
    server.clear();
    game.tap("login_btn");
    // Picking Bob from the list must bring back his own password too, not leave Ann's in the box.
    EXPECT_THAT(server.next(2001).body, StartsWith("bob/" + Encode6BitBuf("builder") + "/"));
}

TEST_F(LoginRoad, EveryJobAndSexCanBeCreatedAndShowsItsFigure) {
    openRoles("");
    enter("name_rect", "Rowena");
    // The figures are numbered in loop order, so job 2 with sex 1 shows 1520 + 2 * 2 + 1 = 1525.
    int animation = 1520;
    for (int job = 0; job < 3; ++job) {
        game.tap(fmt::format("job_cell_{}", job));
        for (int sex = 0; sex < 2; ++sex) {
            game.tap(fmt::format("sex_select_btn_{}", sex));
            EXPECT_EQ(figure("show_role").animId(), animation++);
            EXPECT_TRUE(figure("show_role").isPlaying());
            game.picture(fmt::format("login_create_{}_{}", job, sex));
            game.tap("btn_start");
            EXPECT_EQ(server.next(101).body, fmt::format("u77/Rowena/1/{}/{}/S1", job, sex));
            // A refusal keeps the creation screen and the typed name, so the next combination can
            // be tried without starting over.
            server.send({.id = 522, .recog = 3});
            EXPECT_TRUE(game.showsString(703));
            // Lets the notice disappear, or the next round could pass on the old one.
            game.run(5);
        }
    }
    game.tap("btn_start");
    // Acceptance enters with the new role straight away, without a stop at the role list, and
    // passes the creation time to the host.
    server.send({.id = 521, .body = "Rowena/1700"});
    EXPECT_EQ(server.next(103).body, "u77/Rowena");
    EXPECT_EQ(platform::textOf(toHost["onNewRole"], "roleCTime"), "1700");
}

TEST_F(LoginRoad, ScreensStayWholeInNarrowAndLowWindows) {
    const auto expectWhole = [this](const char* screen, std::initializer_list<const char*> names) {
        // One window is 4:3 and the other wider than 2:1, so both the width and the height get
        // tight once.
        for (const auto& [width, height] : {std::pair{1024, 768}, {1680, 720}}) {
            game.resize(width, height);
            game.picture(fmt::format("login_{}_{}x{}", screen, width, height));
            const engine::Rect visible = engine::stage::visibleRect();
            for (const char* name : names) {
                ASSERT_TRUE(game.shows(name)) << name;
                const engine::Rect box = game.find(name)->screenBounds();
                // Two opposite corners inside the visible area are enough to show that the whole
                // box is inside.
                EXPECT_TRUE(visible.contains(box.at(0, 0)) && visible.contains(box.at(1, 1)))
                    << name << " at " << width;
            }
        }
    };
    openWithServers(1);
    expectWhole("start", {"btn_notice", "login", "version"});
    game.tap("btn_notice");
    expectWhole("news", {"announce_popup"});
    game.tap("announce_popup/btn_close");
    game.tap("show_bg");
    expectWhole("servers", {"server_popup"});
    game.tap("server_popup/btn_return");
    platformLogin();
    // A single role leaves the second place free, which provides the create button tapped below.
    answerUpToRoles("Ann/2/0/31/1/100");
    expectWhole("roles", {"btn_return", "btn_enter", "btn_delete"});
    game.tap("create_role_show_btn_1");
    expectWhole("creation", {"job_cell_0", "info", "name_rect", "btn_start"});
}

TEST_F(LoginRoad, UnfitNamesAreNotSent) {
    // The word list and name tables are written before the creation screen opens, because that
    // screen draws a name at once.
    game.writeFile("android/zhcn/data_config/sensitive_name.txt", "Toad\n");
    // The box stops at fourteen bytes, but a drawn name comes from the name tables.
    game.writeFile("android/zhcn/data_config/famliy_name.txt", "一二三\n");
    game.writeFile("android/zhcn/data_config/first_name_m.txt", "四五\n");
    openRoles("");
    // Five characters of three bytes each make fifteen, one more than allowed.
    ASSERT_EQ(game.textOf("label_name"), "一二三四五");
    game.tap("btn_start");
    EXPECT_TRUE(game.showsString(20401)) << "fifteen bytes";
    game.run(5);
    // "Short" has five bytes, one too few. The others are long enough but contain a slash, an
    // exclamation mark, a star or the listed word, which counts even inside a longer name.
    const std::pair<const char*, int> cases[] = {
        {"Short", 20400}, {"Ann/1/2", 702}, {"Hello!", 702}, {"*Starry", 702}, {"SirToad", 702}};
    for (const auto& [name, refusal] : cases) {
        enter("name_rect", name);
        game.tap("btn_start");
        EXPECT_TRUE(game.showsString(refusal)) << name;
        EXPECT_FALSE(game.isBusy());
        game.run(5);
    }
    EXPECT_FALSE(server.sent(101));
    enter("name_rect", "一二三四Ab");  // fourteen bytes, the most a name may have
    game.tap("btn_start");
    EXPECT_TRUE(server.sent(101));
}

// A name is measured in bytes, so the box stops where a longer one would be refused, and says why.
TEST_F(LoginRoad, TheNameBoxStopsWhereTheNameWouldBeTooLong) {
    openRoles("");
    // The first name keeps 2 + 4 + 3 + 3 + 2 = 14 bytes. In the second, a fifth character would
    // make 15, so it is dropped whole and 12 bytes remain; no character is cut in half.
    for (const auto& [typed, kept] : {std::pair{"Dr🐉gon€Slayer", "Dr🐉gon€Sl"}, {"一二三四五", "一二三四"}}) {
        enter("name_rect", typed);
        EXPECT_EQ(game.textOf("label_name"), kept);
        EXPECT_TRUE(game.showsString(20401)) << typed;
        game.tap("btn_start");
        EXPECT_EQ(server.next(101).body, fmt::format("u77/{}/1/0/0/S1", kept));
        server.send({.id = 522, .recog = 3});
        game.run(5);
    }
}

TEST_F(LoginRoad, AFailedCreationDoesNotChangeWhoEnters) {
    openRoles("Ann/2/0/31/1/100");
    game.tap("create_role_show_btn_1");
    enter("name_rect", "Rowena");
    game.tap("btn_start");
    server.send({.id = 522, .recog = 3});
    game.tap("btn_return");
    game.tap("btn_enter");
    // The refused name must not linger as the chosen role once the player is back at the list.
    EXPECT_EQ(server.next(103).body, "u77/Ann");
}

TEST_F(LoginRoad, RolesAreSelectedAndDeleted) {
    openRoles("Ann/2/0/31/1/100/Bob/1/0/7/0/200");
    // Neither role has a star, so none is selected and entering does nothing.
    game.tap("btn_enter");
    EXPECT_FALSE(server.sent(103));
    game.tap("role_show_0/touchLayer");
    EXPECT_TRUE(figure("role_show_1").isGrey());
    game.tap("btn_delete");
    game.tap("btn_ret");
    EXPECT_FALSE(server.sent(102));

    // Bob is deleted without being tapped first, so the selection has to move to the remaining
    // role after Ann is gone.
    for (const char* name : {"Ann", "Bob"}) {
        game.tap("btn_delete");
        game.tap("btn_confirm");
        EXPECT_EQ(server.next(102).body, name);
        server.send({.id = 523});
    }
    EXPECT_TRUE(game.shows("create_role_show_btn_0"));
    // With no role left there is nobody to enter with, so the button is disabled as well.
    EXPECT_FALSE(game.find<engine::Widget>("btn_enter")->isEnabled());
}

TEST_F(LoginRoad, QueuedResourcesAreFetchedBeforeEntering) {
    standin::WebServer web;
    // Only one of the 41 queued files exists on the web server. The ones that cannot be fetched
    // must not keep the player out.
    web.put("android/zhcn/role/monster/0912/0912_5.plist", "sheet");
    httpDownloader::Inst()->setBaseUrl(web.url());
    UpdateResMgr* updates = UpdateResMgr::inst();
    updates->dispatch("role/912", "monster");
    updates->dispatch("other/912", "monster");
    // The number is padded to four digits in the paths, 912 becoming 0912. The wings below add
    // thirty more entries to these eleven.
    EXPECT_THAT(updates->updateQueue(), SizeIs(11));
    updates->dispatch("role/913", "wings");
    EXPECT_THAT(updates->updateQueue(),
                AllOf(SizeIs(41), Contains("android/zhcn/role/wings/0913/wings09131_6.pvr.ccz")));

    openRoles(kTwoRoles);
    game.tap("btn_enter");
    EXPECT_TRUE(game.isBusy());
    EXPECT_FALSE(server.sent(103));
    game.waitFor([] { return httpDownloader::Inst()->isIdle(); });
    // Entering is not expected at the very moment the downloads end, but within about a second.
    game.run(1.1f);
    EXPECT_TRUE(server.sent(103));
    EXPECT_TRUE(base::isFile(game.writableFolder() + "android/zhcn/role/monster/0912/0912_5.plist"));
}

TEST_F(LoginRoad, FastModeWalksOnWithoutAskingAndTimesOut) {
    openWithServers(1);
    // No screen asks for anything in this mode, so the account and the role have to be set before
    // the request.
    gameLoginIn::Inst()->SetLoginAccountName("ann");
    gameLoginIn::Inst()->setFastMode(true);
    LoginMgr::Inst()->chooseRole("Bob");
    std::vector<int> failures;
    fastLoginIn::Inst()->RequestServerList([&](int failure) { failures.push_back(failure); });
    answerUpToRoles(kTwoRoles);
    EXPECT_THAT(server.pendingIds(), ElementsAre(2001, 104, 100, 103));
    // The body differs from the ordinary login: it has the account instead of the user id and no
    // server name.
    EXPECT_EQ(server.next(100).body, "ann/555");
    // Request 103 stays unanswered, so after three seconds the callback gets 99, and only once.
    game.run(3.1f);
    EXPECT_THAT(failures, ElementsAre(99));
}

TEST_F(LoginRoad, CompactScreensOpenTheirDialogs) {
    // The layer is added to the scene directly, without going through a game state.
    game.scene().add<CompactLoginLayer>();
    game.tap("btn_server");
    game.tap("btn_close");
    game.tap("btn_account");
    game.tap("btn_toggle");
    EXPECT_TRUE(game.showsString(71, "title"));
    game.tap("btn_change");
    EXPECT_TRUE(engine::settings::getBool("isChangeAccount"));
}
