/*
 * Builds the JSON texts that lead a client to the server list, the patches, the announcements and
 * the gateway. addressDocument() writes the web address and webPortIn() reads the port back out of
 * it, so the two must agree on the form of the url. The text is put together by hand, without
 * escaping, so urls and server names must not contain quotes or backslashes.
 */
#include "standin/server/documents.h"

#include <fmt/format.h>
#include <rapidjson/document.h>

#include <charconv>
#include <cstdint>

#include "standin/link/listener.h"

namespace standin {
namespace {

// Sent as plain numbers, so the order is part of the format: kQuiet is 0 and kMaintenance 3.
enum State { kQuiet, kBusy, kFull, kMaintenance };
enum Flag { kNoFlag, kNew, kRecommended, kHot, kClosed };

struct ListedServer {
    const char* name;
    State state;
    Flag flag = kNoFlag;
};

constexpr ListedServer kServers[] = {
    {"Oakhaven", kFull, kHot},
    {"Ironpeak", kFull},
    {"Mistvale", kBusy},
    {"Stormwatch", kBusy},
    {"Ashford", kMaintenance, kClosed},
    {"Duskwood", kBusy},
    {"Frostmere", kQuiet},
    {"Goldcrest", kFull, kHot},
    {"Ravenmoor", kBusy},
    {"Thornwall", kQuiet},
    {"Wyrmrest", kBusy},
    {"Highgarth", kQuiet},
    {"Sunspire", kFull, kHot},
    {"Blackfen", kMaintenance, kClosed},
    {"Silverrun", kBusy},
    {"Greywater", kBusy},
    {"Emberfall", kQuiet, kRecommended},
    {"Dawnreach", kQuiet, kNew},
};

}  // namespace

// The url must end in a slash, because the paths do not begin with one. Doubled braces print as
// single ones.
std::string addressDocument(const std::string& url) {
    return fmt::format(R"({{"versionUrl": "{0}{1}", "bulletinUrl": "{0}{2}"}})", url, kVersionPath,
                       kAnnouncementsPath);
}

uint16_t webPortIn(std::string_view addresses) {
    rapidjson::Document document;
    document.Parse(addresses.data(), addresses.size());
    // FindMember() may only be called on an object, so other JSON is turned away here.
    if (document.HasParseError() || !document.IsObject()) return 0;
    const auto url = document.FindMember("versionUrl");
    if (url == document.MemberEnd() || !url->value.IsString()) return 0;
    const std::string_view text(url->value.GetString(), url->value.GetStringLength());
    const std::string prefix = fmt::format("http://{}:", Listener::kHost);
    if (!text.starts_with(prefix)) return 0;
    // Without a slash after the port, find() gives npos and the rest of the text is taken.
    const std::string_view digits = text.substr(prefix.size(), text.find('/', prefix.size()) - prefix.size());
    unsigned port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // The whole text must be a number that fits a port: "80x", an empty text and 70000 all give 0.
    return error == std::errc() && end == digits.data() + digits.size() && port <= UINT16_MAX
               ? static_cast<uint16_t>(port)
               : 0;
}

std::string versionDocument(const std::string& url, uint16_t gatewayPort, int newestPatch) {
    // The object stays open here. The loop adds its servers and the last line closes it.
    auto json = fmt::format(R"({{"currVersion": 1, "downloadUrl": "{0}", "fUpdateVer": {1}, )"
                            R"("fUpdateVerUrl": "{0}{2}", "gameServerCount": {3})",
                            url, newestPatch, kPatchFolder, std::size(kServers));
    // Servers are numbered from 0, so the 18 entries end with "gameServer17".
    for (size_t i = 0; i < std::size(kServers); ++i) {
        const auto& server = kServers[i];
        json +=
            fmt::format(R"(, "gameServer{0}": "{1}", "gameServerState{0}": {2}, "gameServerFlag{0}": {3})"
                        R"(, "gatewayIP{0}": "{4}", "gatewayPort{0}": {5})",
                        i, server.name, int{server.state}, int{server.flag}, Listener::kHost, gatewayPort);
    }
    return json + "}";
}

std::string announcementDocument() {
    // A raw string that is not formatted, so its braces stand single and its line breaks are sent
    // too.
    return R"({
  "welcome": "Welcome to Tilerealm!",
  "news": "The gates of Dawnreach are open. Answer the call of the elder and drive the goblins from the fields.",
  "roles": "Play the seasoned warrior, or create a hero of your own.",
  "note": "This is a practice realm: it forgets everything when it stops. It takes no payments: type recharge 1 at its console to credit one.",
  "arena": "The team arena opens from Events, tab Timed, row Team Arena, for a team of three: type arena party at the console for one."
})";
}

}  // namespace standin
