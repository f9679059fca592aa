// The stand-in's players as its windows report them, spoken to without a socket.
#include "standin/modules/social/townsfolk.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "base/bytes.h"
#include "base/text.h"
#include "net/codec.h"
#include "realm_test.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/friends_module.h"
#include "standin/modules/social/ranking_module.h"
#include "standin/modules/social/team_module.h"
#include "standin/modules/world/crowd_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/stats.h"
#include "standin/modules/world/world_module.h"

namespace standin {
namespace {

class StandinTownsfolk : public RealmTest<WorldModule, NpcModule, CrowdModule, StoreModule, GuildModule,
                                          FriendsModule, TeamModule, RankingModule> {
protected:
    StandinTownsfolk() : RealmTest({.id = 7, .name = "Tester", .level = 72, .veteran = true}) {
        realm.enter(player);
    }

    // The level that lies OFFSET fields from NAME in a list of "/" fields and "#" entries.
    static int levelIn(const std::string& list, std::string_view name, int offset) {
        const base::Fields fields = base::tokens(list, "/#");
        for (size_t at = 0; at < fields.size(); ++at)
            if (fields[at] == name) return fields.number(int(at) + offset);
        return -1;
    }
};

// Seraphine walks the town, leads a team and is on the friend lists; Cedric is a friend and in the veteran's
// guild; Tamsin is on the boards and in that guild too.
TEST_F(StandinTownsfolk, APlayerHasOneLevelInEveryWindow) {
    struct Case {
        std::string_view name;
        Request request;
        int answerId;
        int offset;  // of the level from the name, in the answer's "/" fields
    };
    const std::vector<Case> cases{
        {"Seraphine", {.id = 5191, .body = "Seraphine"}, 5191, 2},
        {"Elowen", {.id = 5191, .body = "Elowen"}, 5191, 2},
        {"Cedric", {.id = 5191, .body = "Cedric"}, 5191, 2},
        {"Torvald", {.id = 5191, .body = "Torvald"}, 5191, 2},
        {"Seraphine", {.id = 5266}, 3196, -1},
        {"Cedric", {.id = 1037}, 756, 3},
        {"Tamsin", {.id = 1037}, 756, 3},
    };
    for (const auto& [name, request, answerId, offset] : cases) {
        SCOPED_TRACE(testing::Message() << name << " in " << request.id);
        const int expected = levelOf(name, -1);
        ASSERT_GT(expected, 0);
        EXPECT_EQ(levelIn(answer(request, answerId).decoded(), name, offset), expected);
    }
    EXPECT_EQ(levelOf("Seraphine", -1), findTownsman("Seraphine")->level);
    EXPECT_EQ(levelOf("Elowen", -1), findTownsman("Elowen")->level);
}

// A row of the might board as its 76 bytes give it.
struct BoardRow {
    int job;
    int power;
    std::string name;
    std::string guild;
};

std::vector<BoardRow> boardRows(const Request& page) {
    std::vector<BoardRow> rows;
    for (const std::string_view record : base::split(page.body, '/')) {
        if (record.empty()) continue;
        const std::string bytes = Decode6BitBuf(record);
        base::ByteReader reader(bytes);
        reader.skip(4);
        const int job = reader.u8();
        reader.skip(3);
        const int power = reader.i32();
        reader.skip(1);
        std::string name = reader.text(31);
        rows.push_back({job, power, std::move(name), reader.text(32)});
    }
    return rows;
}

// Elowen is a wizard of Greenmantle in every list; Fenwick and Cedric are in the veteran's own guild, Torvald
// in none.
TEST_F(StandinTownsfolk, EveryListReadsTheOneTableOfPlayers) {
    const auto board = boardRows(ask({.id = 5261, .recog = 0, .param1 = 1, .param2 = 1}).front());
    for (const std::string_view name : {"Elowen", "Fenwick", "Cedric", "Torvald"}) {
        SCOPED_TRACE(name);
        const Townsman& person = *findTownsman(name);
        const std::string guild = guildShown(person, player.role());
        const std::string text = answer({.id = 5191, .body = std::string(name)}, 5191).decoded();
        const base::Fields found = base::split(text, '/');
        EXPECT_EQ(found.text(1), guild.empty() ? "-" : guild);
        EXPECT_EQ(found.number(3), person.job);
        EXPECT_EQ(found.number(5), person.fightPower);
        const auto row = std::ranges::find(board, std::string(name), &BoardRow::name);
        if (row == board.end()) continue;
        EXPECT_EQ(row->job, person.job);
        EXPECT_EQ(row->power, person.fightPower);
        EXPECT_EQ(row->guild, guild);
    }
    EXPECT_EQ(guildShown(*findTownsman("Cedric"), player.role()), "Tester's Lanterns");
    for (const char* name : {"Elowen", "Fenwick"})
        EXPECT_TRUE(std::ranges::count(board, std::string(name), &BoardRow::name))
            << name << " is among the first ten";
    auto& guilds = realm.module<GuildModule>();
    Guild* elowens = guilds.find("Greenmantle");
    Guild* own = guilds.find("Tester's Lanterns");
    ASSERT_TRUE(elowens && own);
    EXPECT_TRUE(elowens->member("Elowen"));
    EXPECT_TRUE(own->member("Cedric"));
}

// After a minute and a half two players ask to be friends, neither of them one already.
TEST_F(StandinTownsfolk, OnlyStrangersAskToBeFriends) {
    std::vector<std::string> applicants;
    for (int second = 0; second < 100; ++second) {
        link.sent.clear();
        realm.tick(1);
        for (const Request& application : sent(1120))
            applicants.push_back(base::split(application.decoded(), '/').text(0));
    }
    EXPECT_THAT(applicants, testing::ElementsAre("Rowena", "Percival"));
    const Request list = answer({.id = 5077, .recog = 1}, 819);
    std::string friends;
    for (const std::string_view entry : base::tokens(list.body, "/")) friends += Decode6BitBuf(entry);
    ASSERT_NE(friends.find("Torvald"), std::string::npos);
    for (const std::string& name : applicants) EXPECT_EQ(friends.find(name), std::string::npos) << name;
}

TEST_F(StandinTownsfolk, EveryGuildMemberCanBeLookedAtAndBelongsToOneGuild) {
    std::set<std::string> seen;
    for (const char* name : {"Ironhold", "Emberwatch", "Greenmantle", "Stormcrows", "Open Hearth",
                             "Riverfolk", "Night Lanterns"}) {
        const Guild* guild = realm.module<GuildModule>().find(name);
        ASSERT_TRUE(guild) << name;
        EXPECT_FALSE(guild->members.empty()) << name;
        for (const GuildMember& member : guild->members) {
            SCOPED_TRACE(member.name);
            EXPECT_TRUE(seen.insert(member.name).second) << "in two guilds";
            EXPECT_EQ(findTownsman(member.name)->guild, guild->name);
            const auto looks = ask({.id = 82, .body = member.name});
            ASSERT_EQ(looks.size(), 1u);
            EXPECT_EQ(looks[0].id, 751);
            EXPECT_NE(looks[0].recog, -1) << "nobody of that name";
        }
    }
}

// The role's own row in its guild and on the board shows the power of its portrait.
TEST_F(StandinTownsfolk, TheRoleHasThePowerOfItsPortraitEverywhere) {
    const int power = fightPower(abilitiesOf(player.role()));
    EXPECT_EQ(levelIn(answer({.id = 1037}, 756).decoded(), "Tester", 5), power);
    const auto board = boardRows(ask({.id = 5261, .recog = 0, .param1 = 1, .param2 = 1}).front());
    ASSERT_FALSE(board.empty());
    EXPECT_EQ(board.front().name, "Tester") << "the own row comes first";
    EXPECT_EQ(board.front().power, power);
    EXPECT_EQ(board.front().guild, "Tester's Lanterns");
}

}  // namespace
}  // namespace standin
