/*
 * Plays the host's part on a desktop by answering the game's requests from local data. receive
 * decodes a message, logs it and picks the reply by its name; names without a branch get no reply.
 * Replies go through HostBridge::deliver and so reach the game's callbacks later, not during
 * receive. The account and the token are settled in the constructor and stay the same for each
 * login of this object.
 */
#include "platform/desktop_host.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "engine/io/settings.h"
#include "platform/crash_log.h"

namespace platform {
namespace {

constexpr const char* kChannelId = "0";
constexpr const char* kNoMacAddress = "02:00:00:00:00:00";

std::string loginName() {
    const passwd* user = getpwuid(getuid());
    // getpwuid yields null when the user has no entry in the password database.
    return user ? user->pw_name : "player";
}

std::string sessionToken() {
    if (const char* token = std::getenv("TILEREALM_TOKEN"); token && *token) return token;
    std::random_device random;
    // Two 32-bit numbers, each padded to eight digits, give a token of 16 hexadecimal digits.
    return fmt::format("{:08x}{:08x}", random(), random());
}

// That of the first network card in order of names; virtual interfaces have no device.
std::string macAddress() {
    std::filesystem::path first;
    std::error_code error;
    for (const auto& card : std::filesystem::directory_iterator("/sys/class/net", error)) {
        // The directory comes in no fixed order, so the smallest path is kept: of eth0 and wlan0,
        // eth0 wins whichever is seen first.
        if (std::filesystem::exists(card.path() / "device", error) &&
            (first.empty() || card.path() < first)) {
            first = card.path();
        }
    }
    std::string address = kNoMacAddress;
    // If the file cannot be opened, the extraction leaves the string alone and the default address
    // stands.
    if (!first.empty()) std::ifstream(first / "address") >> address;
    return address;
}

void answer(std::string name, HostValues values) {
    HostBridge::Inst()->deliver(encodeHostMessage({std::move(name), std::move(values)}));
}

}  // namespace

DesktopHost::DesktopHost(Options options) : options_(std::move(options)), token_(sessionToken()) {
    if (options_.account.empty()) options_.account = loginName();
}

void DesktopHost::receive(const std::string& json) {
    const auto message = decodeHostMessage(json);
    if (!message) return;
    crashLog("host", json);  // all that becomes of reports and of "rechargeMoney"

    if (message->name == "appLaunchNotify") {
        answer("recvData", {{"versionName", options_.versionName}, {"versionCode", options_.versionCode}});
        answer("WifiMacRecv", {{"wifi_mac", macAddress()}});
    } else if (message->name == "accountLogin") {
        answerLogin();
    } else if (message->name == "restartGame" || message->name == "accountLoginOut") {
        // The settings are written out first, since the restart may end this process before
        // anything else can save them.
        engine::settings::flush();
        if (options_.restart) options_.restart();
    }
}

void DesktopHost::answerLogin() {
    // Once more, since the game listens for the address only from the login screen on.
    answer("WifiMacRecv", {{"wifi_mac", macAddress()}});
    // The channel travels as text, so a receiver finds it with textOf, while numberOf would return
    // nothing.
    answer("SDKLoginCB", {{"userName", options_.account}, {"sessionId", token_}, {"channelId", kChannelId}});
}

}  // namespace platform
