/*
 * Checks the pieces that work before any world is entered: switching of game states, addresses and
 * version read from the package, command line parsing and the refusals of a launch. Files are laid
 * out in scratch folders, so each case decides exactly what the code finds there.
 */
#include <gmock/gmock.h>

#include "app/command_line.h"
#include "app/states/game_state_active.h"
#include "common/state/game_enviroment.h"
#include "common/state/game_state_mgr.h"
#include "support/scratch_folders.h"

using testing::ElementsAre;
using testing::StartsWith;

namespace {

// Hands each entry and exit to a callback instead of storing it, so the test can add which id the
// manager reports at that very moment.
class RecordingState : public gameState {
public:
    RecordingState(Id id, std::function<void(const std::string&)> record)
        : gameState(id, "test"), record_(std::move(record)) {}

    void onEnter() override { record_("enter " + std::to_string(getStateType())); }
    void onExit() override { record_("exit " + std::to_string(getStateType())); }

private:
    std::function<void(const std::string&)> record_;
};

// Puts a program name in front, as a real argument list has one, so that callers list just the
// options.
app::CommandLine parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "tilerealm");
    return app::parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(GameStates, TheOldStateLeavesUnderTheNewId) {
    gameStateMgr states;
    std::vector<std::string> events;
    const auto record = [&](const std::string& event) {
        events.push_back(event + " as " + std::to_string(states.currentId()));
    };
    states.addState(std::make_unique<RecordingState>(gameState::kStartUp, record));
    states.addState(std::make_unique<RecordingState>(gameState::kLogin, record));

    // Entering 0 gives 1 and asking for it again gives 2 without any event; 3 and 77 were not
    // added and give -2. On the move to 2 the current id changes first, hence "exit 0 as 2".
    const std::pair<int, int> idAndResult[] = {{-1, -1}, {0, 1}, {0, 2}, {3, -2}, {77, -2}, {2, 1}};
    for (const auto& [id, result] : idAndResult) EXPECT_EQ(states.SetGameState(id), result) << id;
    EXPECT_THAT(events, ElementsAre("enter 0 as 0", "exit 0 as 2", "enter 2 as 2"));
}

TEST(Environment, UnfitAddressesCountAsAbsent) {
    const ScratchFolders folders;
    EXPECT_EQ(gameEnviroment().GetVersionPHPUrl(), "");
    // One value is a number and the other a string of 512 characters; both count as absent while
    // the bulletin address beside them is still read.
    for (const std::string& unfit : {std::string("7"), '"' + std::string(512, 'x') + '"'}) {
        folders.package("res_server", R"({"bulletinUrl": "http://news", "versionUrl": )" + unfit + "}");
        EXPECT_EQ(gameEnviroment().GetVersionPHPUrl(), "");
        EXPECT_EQ(gameEnviroment().GetBulletinPHPUrl(), "http://news");
    }
    // The last text lacks its closing brace, so an address that could be read from a damaged file
    // is dropped as well.
    for (const char* broken : {"", "[]", R"({"bulletinUrl": "http://news")"}) {
        folders.package("res_server", broken);
        EXPECT_EQ(gameEnviroment().GetBulletinPHPUrl(), "");
    }
}

TEST(Environment, ThePackageVersionNeedsNameAndCode) {
    gameStateActive::recvData({{"versionName", "1.0.3"}, {"versionCode", 12}});
    // Without a code the whole message is ignored, so the result stays 1.0.3(12) and does not
    // become a mixture such as 2.0(12).
    gameStateActive::recvData({{"versionName", "2.0"}});
    EXPECT_EQ(gameEnviroment::Inst()->packageVersion(), "1.0.3(12)");
}

TEST(CommandLine, ReadsOptionsAndRefusesBadOnes) {
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    const auto line = parse({"--account", "ada", "--window", "800x600", "--frame-times", "frames.txt"});
    EXPECT_FALSE(line.exitCode);
    EXPECT_EQ(line.options.account, "ada");
    EXPECT_EQ(line.frameTimes, "frames.txt");
    EXPECT_EQ(line.options.data, "/somewhere/tilerealm");
    EXPECT_EQ(std::pair(line.options.window.width, line.options.window.height), std::pair(800, 600));

    EXPECT_EQ(parse({"--version"}).exitCode, 0);
    EXPECT_EQ(parse({"--unknown"}).exitCode, 2);
    // In turn: no height, a third part, zero, a height too large, and no number at all.
    for (const char* size : {"800", "800x600x2", "0x0", "800x99999", "wide"})
        EXPECT_EQ(parse({"--window", size}).exitCode, 2) << size;
}

TEST(Launch, SaysWhichFolderIsUnfit) {
    const ScratchFolders folders;
    EXPECT_THAT(app::launch({.resources = folders.packaged(), .data = folders.writable()}),
                StartsWith("no resource tree"));
    // An empty table is enough to pass as a resource tree, which lets the second launch get as far
    // as the data folder.
    folders.packageTable("string_table.txt", "");
    // A plain file sits where a parent folder would be needed, so "file/data" cannot be created
    // whatever rights the test runs with.
    folders.package("file", "");
    EXPECT_THAT(app::launch({.resources = folders.packaged(), .data = folders.packaged("file/data")}),
                StartsWith("cannot write"));
}

}  // namespace
