/*
 * Feeds literal role lists, server flags and JSON documents to the pure parsing functions of the
 * login, without a game or a server, and checks both the values they return and what they refuse.
 */
#include "login/flow/login_protocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "login/update/web_documents.h"

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Optional;

TEST(LoginProtocol, RoleListKeepsTwoWholeRoles) {
    EXPECT_THAT(login::parseRoleList("Ann/2/x/31/1/100/*Bob/1/x/7/0/200/Cy/0/x/1/0/300"),
                Optional(ElementsAre(FieldsAre("Ann", false, 1, 2, "31", 100),
                                     FieldsAre("Bob", true, 0, 1, "7", 200))));
    // Five fields are one short of a role, which gives an empty list and not a failure; the long
    // text below fails outright.
    EXPECT_THAT(login::parseRoleList("Ann/2/x/31/1"), Optional(IsEmpty()));
    EXPECT_FALSE(login::parseRoleList(std::string(4096, 'x')));
}

TEST(LoginProtocol, DefaultServerIsLastPlayedThenRecommendedThenNewThenLast) {
    const struct {
        std::vector<int> flags;
        const char* lastPlayed;
        size_t expected;
    } cases[] = {
        {{1, 2, 2, 0}, "0", 0}, {{1, 2, 2, 0}, "gone", 2}, {{1, 1, 3, 0}, "", 1}, {{0, 4, 0}, "", 2}};
    // Servers are named by index, so "0" matches the first. For "gone", the later of the two
    // servers with flag 2 wins, index 2.
    for (const auto& [flags, lastPlayed, expected] : cases) {
        std::vector<login::ServerInfo> servers;
        for (const int flag : flags)
            servers.push_back({.name = std::to_string(servers.size()), .flag = flag});
        EXPECT_EQ(login::defaultServer(servers, lastPlayed), expected) << lastPlayed;
    }
}

TEST(WebDocuments, MembersOfTheWrongTypeCountAsAbsent) {
    const auto document = login::parseVersionDocument(
        R"({"fUpdateVer": "5", "downloadUrl": 7, "fUpdateVerUrl": "u/", "gameServerCount": 1, "gameServer0": "One",
            "gatewayIP0": "h", "gatewayPort0": 9, "gameServerState0": null, "gameServerFlag0": 2.5})");
    // The string "5" and the number 7 turn into 0 and an empty text. A null state falls back to 1,
    // while a flag of 2.5 becomes 0.
    EXPECT_THAT(document, Optional(FieldsAre(0, "", 0, "u/", ElementsAre(FieldsAre("One", "h", 9, 1, 0)))));
    EXPECT_THAT(login::parseAnnouncements(R"({"z": "first", "m": 3, "a": "second"})"),
                Optional(ElementsAre("first", "second")));
}

TEST(WebDocuments, HostileDocumentsAreHarmless) {
    // The last text opens 500,000 nested arrays, enough to exhaust the stack of a parser that
    // recurses without a limit.
    for (const std::string& text : std::vector<std::string>{"", "[1]", "7", "{", std::string(500'000, '[')}) {
        EXPECT_FALSE(login::parseVersionDocument(text));
        EXPECT_FALSE(login::parseAnnouncements(text));
    }
    EXPECT_LE(login::parseVersionDocument(R"({"gameServerCount": 2000000000})")->servers.size(), 1u);
}
