// From the first logo into the world, against the stand-in server.
#include <cstdlib>

#include "app/launch.h"
#include "base/files.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "engine/io/resources.h"
#include "engine/ui/controls.h"
#include "engine/ui/widgets.h"
#include "login/update/php_require_helper.h"
#include "login/update/web_documents.h"
#include "net/net_client.h"
#include "support/standin_test.h"
#include "support/zip_archive.h"

using namespace testing;

namespace {

// With patch 3 on the device and 5 published, archives 4 and 5 are due.
constexpr const char* kLocalVersion = R"({"fUpdateVer": 3})";
constexpr const char* kPackagedFile = "android/zhcn/data_config/channel_info.txt";

using StartUp = StandinTest;

// What the program that a restart starts finds in its environment.
struct MarkedAsRestarted {
    MarkedAsRestarted() { setenv(app::kRestartedVariable, "1", 1); }
};

// Base classes are constructed in the order listed, so the variable is set before StandinTest
// starts the game.
class AfterARestart : MarkedAsRestarted, public StandinTest {};

class Patching : public StandinTest {
protected:
    // Archive 4 is served from the start while 5 is left out, so each test decides what happens to
    // the second one.
    Patching() {
        game.writeFile("ver", kLocalVersion);
        standin.publishPatch(5);
        // Both archives contain notes/b, so its final content tells which was applied last.
        standin.web().put("patches/0004.zip", zip({{"notes/a", "4"}, {"notes/b", "4"}}));
    }

    std::string zip(const ZipEntries& entries) const {
        const std::string path = game.writableFolder() + "scratch.zip";
        writeZip(path, entries);
        return base::readFile(path).value();
    }

    void serveFifth(std::string archive) { standin.web().put("patches/0005.zip", std::move(archive)); }
    std::string goodFifth() const { return zip({{"notes/b", "5"}, {kPackagedFile, "patched"}}); }

    std::optional<std::string> stored(const std::string& path) const {
        return base::readFile(game.writableFolder() + path);
    }

    // Waits for the login screen, then checks the recorded version, the files of both archives and
    // that the fifth archive was removed.
    void expectFinished() {
        game.runUntil([] { return gameStateMgr::Inst()->currentId() == gameState::kLogin; });
        EXPECT_EQ(login::parseVersionDocument(stored("ver").value())->patch, 5);
        EXPECT_EQ(stored("notes/a"), "4");
        EXPECT_EQ(stored("notes/b"), "5");
        EXPECT_EQ(stored("0005.zip"), std::nullopt);
        // Reads through the engine instead of from the writable folder, to show that the game
        // itself gets the patched file.
        EXPECT_EQ(engine::resources::read(kPackagedFile), "patched");
    }

    void expectFailureThenRecovery() {
        game.runUntil([this] { return game.showsString(991101); });
        // The recorded version stays at 3 although archive 4 was available, so the next run begins
        // again with 4 and skips nothing.
        EXPECT_EQ(stored("ver"), kLocalVersion);
        game.tap("btn_confirm");
        EXPECT_EQ(game.restarts(), 1);

        // The update keeps nothing between runs but its files, so this is what the next start does.
        serveFifth(goodFifth());
        phpRequireHelper::Inst()->retryPHPRequire();
        expectFinished();
    }
};

// A stand-in that is stopped and started again, as by hand from its console.
class RestartedStandin : public GameTest {
protected:
    // The game begins in its start-up state. Its base has to exist before start() runs, which
    // needs the writable folder.
    RestartedStandin() : GameTest(gameState::kStartUp) {
        start();
        game.onFrame([this](float dt) {
            if (standin) standin->advance(dt);
        });
    }
    void start() {
        const std::string folder = game.writableFolder();
        standin.emplace(standin::Folders{.resources = harness::buildFolder() + "resources",
                                         .served = harness::buildFolder() + "served"},
                        standin::Standin::webPortLeftIn(folder));
        standin->writeAddresses(folder);
    }

    std::optional<standin::Standin> standin;
};

}  // namespace

TEST_F(StartUp, LeadsThroughEveryScreenIntoTheWorld) {
    game.run(0.8f);
    game.picture("login_logo_1");
    game.run(0.65f);
    game.picture("login_logo_2");
    // After 1.45 seconds the second logo is showing and nothing has been requested yet; the update
    // waits until the logos are over.
    EXPECT_THAT(standin.web().requests(), IsEmpty());

    game.runUntil([this] { return game.showsText("practice realm"); });
    game.picture("login_announcements");
    reachServerPanel();
    EXPECT_EQ(game.textOf("txt_info"), "Emberfall");
    EXPECT_EQ(game.textOf("version"), "1.0.0(1)");
    game.picture("login_server");

    game.tap("show_bg");
    game.tapText("01-12");
    game.tapText("Frostmere");
    game.picture("login_server_list");
    game.tap("btn_sure");

    reachRoleScreen();
    EXPECT_TRUE(game.showsText("LV.72 Aldric"));
    game.picture("login_roles");
    reachWorld();
    EXPECT_EQ(standin.realm().players().at(0)->role().name, "Aldric");
}

TEST_F(AfterARestart, TheAnnouncementsWaitBehindTheirButton) {
    game.runUntil([this] { return game.shows("btn_notice") && !standin.web().requests().empty(); });
    // Gives the panel time to open by itself, so that its absence means something.
    game.run(1);
    EXPECT_FALSE(game.shows("panel_3")) << "a change of role or a reconnection is no new run";
    game.tap("btn_notice");
    game.run(0.5f);
    EXPECT_TRUE(game.showsText("practice realm"));
    EXPECT_TRUE(game.showsText("Welcome to Tilerealm!")) << "the first one too";
}

TEST_F(StartUp, TheStandinDeletesAndCreatesRoles) {
    reachRoleScreen();
    game.tap("btn_delete");
    game.tap("btn_confirm");
    // Deleting the role frees the first place, which then offers creation.
    game.runUntil([this] { return game.shows("create_role_show_btn_0"); });
    game.tap("create_role_show_btn_0");
    game.tap("job_cell_2");
    game.tap("sex_select_btn_1");
    game.tap("btn_start");
    game.runUntil([this] { return !standin.realm().players().empty(); });
    const auto& role = standin.realm().players().at(0)->role();
    // Job and sex must match the tapped cell 2 and button 1, and a new role starts at level 1.
    EXPECT_THAT((std::array{role.job, role.sex, role.level}), ElementsAre(2, 1, 1));
    ASSERT_TRUE(game.runUntil([this] { return game.shows("player_icon") && !game.isBusy(); }));
    EXPECT_THAT(game.find<engine::Image>("player_icon")->imagePath(), HasSubstr("role_icon_2_1"));
}

TEST_F(StartUp, AnUnreadableVersionDocumentIsAskedForAgain) {
    // This is valid JSON but an array, which counts as unreadable just like broken text.
    standin.web().put("version.json", "[]");
    game.runUntil([this] { return game.showsString(991101); });
    game.picture("login_update_failed");
    // Puts a proper document back with no patch to fetch, so the confirmed retry goes through
    // within the same run.
    standin.publishPatch(0);
    game.tap("btn_confirm");
    reachServerPanel();
    EXPECT_EQ(game.restarts(), 0);
}

// The client reads its addresses once a run, so the stand-in comes back at the one that it left behind, and
// the retry of the update reaches it.
TEST_F(RestartedStandin, ComesBackWhereTheUpdatesRetryLooks) {
    standin.reset();
    game.runUntil([this] { return game.showsString(991101); });
    game.picture("login_update_unreachable");
    start();
    game.tap("btn_confirm");
    EXPECT_TRUE(game.runUntil([this] { return game.shows("panel_3"); }));
    EXPECT_EQ(game.restarts(), 0);
}

TEST_F(Patching, ArchivesAreAppliedInOrderBehindAMovingBar) {
    serveFifth(goodFifth());
    std::set<float> percents;
    game.runUntil([&] {
        const auto* bar = game.find<engine::Bar>("loadingbarPanel/bar");
        // The bar is absent outside patching, hence the null check. The insertion succeeds once
        // per value, so the picture is taken a single time.
        if (bar && percents.insert(bar->percent()).second && bar->percent() == 50)
            game.picture("login_patching");
        return gameStateMgr::Inst()->currentId() == gameState::kLogin;
    });
    EXPECT_THAT(percents, IsSupersetOf({0, 50, 100}));
    auto requests = standin.web().requests();
    // Only the order of the update's own requests matters here, so the announcements are taken out
    // of this copy.
    std::erase(requests, "announcements.json");
    EXPECT_THAT(requests, ElementsAre("version.json", "patches/0004.zip", "patches/0005.zip"));
    expectFinished();
}

TEST_F(Patching, AMissingArchiveStopsTheUpdate) {
    // The fixture serves no archive 5, so the update applies what it can and fails at the second
    // download.
    expectFailureThenRecovery();
}

TEST_F(Patching, ATruncatedArchiveStopsTheUpdate) {
    // A zip file keeps its directory at the end, so the first 60 bytes cannot be opened as an
    // archive.
    serveFifth(goodFifth().substr(0, 60));
    expectFailureThenRecovery();
}

TEST_F(Patching, AnEntryOutsideTheWritableFolderStopsTheUpdate) {
    // The process id keeps a file from another run from deciding the check. The path climbs out of
    // the writable folder, to which stored() adds it.
    const std::string outside = "../tilerealm-escaped-" + std::to_string(getpid());
    serveFifth(zip({{outside, "x"}}));
    expectFailureThenRecovery();
    EXPECT_EQ(stored(outside), std::nullopt);
}

TEST_F(Patching, WhatAKilledRunLeftBehindIsOvercome) {
    // This leftover lacks notes/b, and the next one is 5000 bytes of filler under the download's
    // temporary name. Neither may spoil the result.
    game.writeFile("0004.zip", zip({{"notes/a", "4"}}));
    game.writeFile("0005.zip_", std::string(5000, 'x'));
    serveFifth(goodFifth());
    expectFinished();
}

TEST_F(Patching, AReplacementLibraryAsksForARestart) {
    serveFifth(zip({{"libtilerealm.so", "code"}}));
    game.runUntil([this] { return game.showsString(991202); });
    EXPECT_EQ(gameStateMgr::Inst()->currentId(), gameState::kStartUp);
    // The new version is recorded before the prompt, so the restarted program does not fetch the
    // same library again.
    EXPECT_NE(stored("ver"), kLocalVersion);
    game.tap("btn_confirm");
    EXPECT_EQ(game.restarts(), 1);
}

TEST_F(StartUp, TheConsolePushesMessagesAndCutsTheConnection) {
    // No player is connected yet, so the console has to say so instead of sending.
    EXPECT_THAT(standin.runCommand("send 954"), HasSubstr("Nobody"));
    reachWorld();
    EXPECT_THAT(standin.runCommand("help"), HasSubstr("drop"));

    struct : netMessageHandler {
        int handleMessage(const netMessage& message) override {
            seen = message;
            return kConsumed;
        }
        // The handler is static because the connection keeps a pointer to it, which has to stay
        // valid after this function returns.
        netMessage seen;
    } static handler;
    gameEnviroment::Inst()->connection()->AddNetMessageHandler(77777, &handler);
    standin.runCommand(R"(send 77777 1 2 3 4 -5 two \x07words)");
    game.step(2);
    // The console takes the id first, but the header begins with the number after it. In the body
    // the blank is kept and \x07 becomes one control character.
    EXPECT_THAT(handler.seen.GetHeader(), FieldsAre(1, 77777, 2, 3, 4, -5));
    EXPECT_EQ(handler.seen.body(), "two \awords");

    // Dropping the link has to look like a closed socket to the client and also remove the player
    // from the realm.
    standin.runCommand("drop");
    game.step(2);
    EXPECT_TRUE(game.showsString(40022));
    EXPECT_THAT(standin.realm().players(), IsEmpty());
}
