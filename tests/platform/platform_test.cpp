#include <gmock/gmock.h>

#include <sstream>

#include "base/log.h"
#include "engine/application.h"
#include "engine/io/settings.h"
#include "platform/crash_log.h"
#include "platform/desktop_host.h"
#include "platform/secret_store.h"
#include "support/scratch_folders.h"

using namespace platform;
using testing::HasSubstr;
using testing::Not;

namespace {

class Platform : public testing::Test {
protected:
    Platform() {
        EXPECT_EQ(engine::application::start({.headless = true}), "");
        setenv("TILEREALM_TOKEN", "open-sesame", 1);
        bridge.setHost(std::make_unique<DesktopHost>(DesktopHost::Options{
            .account = "ada", .versionName = "1.0.3", .versionCode = 12, .restart = [this] {
                settingsAtRestart = base::readFile(engine::settings::filePath());
            }}));
        for (const char* name : {"recvData", "WifiMacRecv", "SDKLoginCB"}) {
            bridge.addCallback("test", name,
                               [this, name](const HostValues& values) { answers[name] = values; });
        }
    }
    ~Platform() override { engine::application::shutDown(); }

    std::string logText() const { return base::readFile(folders.writable("logs/client.log")).value_or(""); }

    ScratchFolders folders;
    HostBridge& bridge = *HostBridge::Inst();
    std::map<std::string, HostValues> answers;
    std::optional<std::string> settingsAtRestart;
};

TEST(HostMessage, SurvivesTheBridgeEvenWithBytesThatAreNotUtf8) {
    const auto message = decodeHostMessage(encodeHostMessage({"buy", {{"name", "中\"\xFF"}, {"count", -3}}}));
    EXPECT_EQ(message.value().name, "buy");
    EXPECT_EQ(textOf(message->values, "name"), "中\"\uFFFD");
    EXPECT_EQ(numberOf(message->values, "count"), -3);
    EXPECT_FALSE(textOf(message->values, "count"));
    for (const char* json : {"", "[]", "{\"name\": 1}", "{\"name\""})
        EXPECT_FALSE(decodeHostMessage(json)) << json;
}

TEST_F(Platform, TheHostAnswersInALaterFrame) {
    bridge.send("appLaunchNotify");
    bridge.send("accountLogin");
    EXPECT_TRUE(answers.empty());
    engine::application::step(0);
    EXPECT_EQ(answers["recvData"], (HostValues{{"versionName", "1.0.3"}, {"versionCode", 12}}));
    EXPECT_EQ(answers["SDKLoginCB"],
              (HostValues{{"userName", "ada"}, {"sessionId", "open-sesame"}, {"channelId", "0"}}));
    EXPECT_THAT(textOf(answers["WifiMacRecv"], "wifi_mac").value(), testing::MatchesRegex("(..:){5}.."));
}

TEST_F(Platform, ARestartFindsTheSettingsSaved) {
    for (const char* request : {"restartGame", "accountLoginOut"}) {
        engine::settings::setBool(request, true);
        bridge.send(request);
        EXPECT_THAT(settingsAtRestart.value_or(""), HasSubstr(request));
    }
}

TEST_F(Platform, TheCrashLogHasReportsButNoToken) {
    startCrashLog("test", folders.writable());
    bridge.send("rechargeMoney", {{"moneyAmount", 30}});
    engine::application::step(0);
    EXPECT_TRUE(answers.empty());

    bridge.send("accountLogin");
    engine::application::step(0);
    base::logInfo("from the developer's log");
    EXPECT_THAT(logText(), HasSubstr("\"moneyAmount\":30"));
    EXPECT_THAT(logText(), HasSubstr("from the developer's log"));
    EXPECT_THAT(logText(), Not(HasSubstr("open-sesame")));
}

TEST_F(Platform, UserValuesOutliveTheRotationOfTheCrashLog) {
    startCrashLog("test", folders.writable());
    setCrashValue("lastFunUI", "Bag");
    for (int i = 0; i < 150; ++i) crashLog("filler", std::string(10000, 'x'));
    EXPECT_LT(logText().size(), 1000000U);
    EXPECT_TRUE(logText().starts_with("lastFunUI = Bag\n"));
}

TEST_F(Platform, EachEntryOfTheCrashLogIsOneLine) {
    const auto expectOneLineEach = [this] {
        std::istringstream lines(logText());
        for (std::string line; std::getline(lines, line);)
            EXPECT_TRUE(line.starts_with("[20") || line == "lastFunUI = Vip\\nLayer") << line;
    };
    startCrashLog("test", folders.writable());
    crashLog("vip",
             "Privileges:\n1. A daily gift\r\n2. \a"
             "0002Gold\x7f\tmore");
    base::logWarning("from\nthe server");
    setCrashValue("lastFunUI", "Vip\nLayer");
    expectOneLineEach();
    for (const char* part :
         {"Privileges:\\n1. A daily gift\\r\\n2. \\x070002Gold\\x7f\tmore", "from\\nthe server"}) {
        EXPECT_THAT(logText(), HasSubstr(part));
    }
    // A new file begins with the user values.
    for (int i = 0; i < 150; ++i) crashLog("filler", std::string(10000, 'x'));
    EXPECT_TRUE(logText().starts_with("lastFunUI = Vip\\nLayer\n"));
    expectOneLineEach();
}

TEST_F(Platform, ASecretIsReadableOnlyUntouchedAndWithItsKey) {
    ASSERT_TRUE(storeSecret("password", "hunter2"));
    EXPECT_EQ(loadSecret("password"), "hunter2");
    using std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(folders.writable("secret.key")).permissions(),
              perms::owner_read | perms::owner_write);

    std::string stored = engine::settings::getString("password");
    EXPECT_THAT(stored, Not(testing::AnyOf(HasSubstr("hunter2"), HasSubstr("68756e74657232"))));
    stored.back() = stored.back() == '0' ? '1' : '0';
    engine::settings::setString("tampered", stored);
    EXPECT_EQ(loadSecret("tampered"), "");

    base::writeFileAtomically(folders.writable("secret.key"), std::string(32, 'k'));
    EXPECT_EQ(loadSecret("password"), "");
}

}  // namespace
