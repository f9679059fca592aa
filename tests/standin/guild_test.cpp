// The stand-in's guilds, spoken to without a socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/bytes.h"
#include "net/codec.h"
#include "realm_test.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/world/stats.h"

namespace standin {
namespace {

using testing::ElementsAre;

// Sends guild requests as one role and checks which message ids come back, in what order and with
// which result codes. The role is a veteran of level 72 and enters as master of Tester's Lanterns,
// a guild that is there beforehand; "guild position" and "guild none" then change its standing.
// The helpers read link.sent, which each ask begins afresh, so whatever is to be read from an
// answer must be read before the next ask. Unlike the escort's fixture, this one keeps the
// messages of entering, and one test checks them.
class StandinGuild : public RealmTest<StoreModule, GuildModule> {
protected:
    StandinGuild() : RealmTest({.id = 7, .name = "Tester", .level = 72, .veteran = true}) {
        realm.enter(player);
    }

    // The ids of what the request brought.
    std::vector<int> askIds(const Request& request) {
        ask(request);
        return ids();
    }
    std::vector<int> ids() const {
        std::vector<int> found;
        for (const Request& message : link.sent) found.push_back(message.id);
        return found;
    }
    // Needs at least one recorded message, so it is of no use after a request that is expected to
    // bring nothing.
    const Request& last() const { return link.sent.back(); }
    // The members that the last guild list of those recorded gives that guild, or -1.
    int listedMembers(std::string_view guild) const {
        // The search runs backwards to meet the newest list first. Each record is encoded by
        // itself, so the body is split at "/" before decoding, not after. The result is -1 both
        // when no list was sent and when the guild is not in it.
        const auto list = std::ranges::find(link.sent | std::views::reverse, 199, &Request::id);
        if (list == (link.sent | std::views::reverse).end()) return -1;
        for (const std::string_view record : base::split(list->body, '/')) {
            const std::string bytes = Decode6BitBuf(record);
            base::ByteReader reader(bytes);
            // The member count lies four bytes past the level that the ranking test reads at 64.
            if (reader.countedText(29) == guild) return reader.seek(68).i32();
        }
        return -1;
    }
    // The newest line of the guild's log.
    std::string newestLogLine() {
        // This asks for the log and so replaces the recorded messages; checks on an earlier answer
        // have to come before it. The log has its newest line first.
        askIds({.id = 5276});
        const std::string lines = last().decoded();
        return lines.substr(0, lines.find('/'));
    }
    // The guild on the hero's own nameplate, as the last name message of those recorded gave it.
    std::string nameplate() const {
        // An empty result means a nameplate without a guild, while "none sent" means that no name
        // message was recorded, so a test cannot mistake silence for a cleared name.
        for (auto message = link.sent.rbegin(); message != link.sent.rend(); ++message)
            if (message->id == 42) return base::split(base::split(message->decoded(), '\\')[1], ',').text(1);
        return "none sent";
    }
};

TEST_F(StandinGuild, RightsFollowThePosition) {
    // The name is copied, because this member is expelled further down.
    const std::string member = realm.module<GuildModule>().guildOf(player)->members.back().name;
    realm.runCommand("guild position 5");
    // An expulsion without the right is answered by 760 alone; the master's, below, by 759 with
    // the guild's new figures and list.
    EXPECT_THAT(askIds({.id = 1039, .body = member}), ElementsAre(760));
    askIds({.id = 1086, .recog = 4, .param1 = 1, .body = member});
    EXPECT_EQ(last().recog, 1);
    askIds({.id = 5264, .body = "Tester"});
    EXPECT_EQ(last().recog, -4);
    EXPECT_TRUE(askIds({.id = 1038, .recog = 1, .body = "Pellam"}).empty());

    realm.runCommand("guild position 1");
    // The same request as at position 5, now granted with 0. It must come before the expulsion,
    // while the member is still in the guild.
    askIds({.id = 1086, .recog = 4, .param1 = 1, .body = member});
    EXPECT_EQ(last().recog, 0);
    EXPECT_THAT(askIds({.id = 1039, .body = member}), ElementsAre(759, 849, 199));
    EXPECT_THAT(askIds({.id = 1038, .recog = 1, .body = "Pellam"}), ElementsAre(197, 849, 934, 199));
    EXPECT_TRUE(askIds({.id = 1038, .recog = 2, .body = "Tester"}).empty());
}

// The guild window's member count comes only with the guild's figures, and the relations tab's with the guild
// list, so an answer that changes the count sends both; the log tells of the new member.
TEST_F(StandinGuild, AnAnsweredApplicantIsCountedAtOnce) {
    // Reads the second message of the latest answer, the 849 with the guild's figures, each time
    // it is called; it has to be called before newestLogLine() replaces that answer.
    const auto memberCount = [this] { return base::ByteReader(link.sent.at(1).decoded()).seek(8).u16(); };
    askIds({.id = 1035});
    const int before = static_cast<int>(realm.module<GuildModule>().guildOf(player)->members.size());
    EXPECT_THAT(askIds({.id = 1038, .recog = 1, .body = "Pellam"}), ElementsAre(197, 849, 934, 199));
    // The recog of 934 goes down with each applicant answered, to 2 after Pellam and to 1 after
    // Brisa, whether accepted or refused.
    EXPECT_EQ(std::tuple(memberCount(), link.sent.at(2).recog), std::tuple(before + 1, 2));
    EXPECT_EQ(listedMembers("Tester's Lanterns"), before + 1);
    EXPECT_THAT(newestLogLine(), testing::EndsWith(",k:1,a:5,b:Pellam,c:41"));
    // A refusal leaves the member count as it was, so no guild list (199) follows.
    EXPECT_THAT(askIds({.id = 1038, .recog = 0, .body = "Brisa"}), ElementsAre(197, 849, 934));
    EXPECT_EQ(std::tuple(memberCount(), last().recog), std::tuple(before + 1, 1));
    EXPECT_THAT(newestLogLine(), testing::EndsWith(",b:Pellam,c:41")) << "a refusal is no event";
}

TEST_F(StandinGuild, AnExpelledMemberLeavesTheCountAtOnce) {
    // A reference to the live list, which shrinks with the expulsion; the size and the name are
    // therefore copied before the request.
    const auto& members = realm.module<GuildModule>().guildOf(player)->members;
    const int before = static_cast<int>(members.size());
    const std::string expelled = members.back().name;
    EXPECT_THAT(askIds({.id = 1039, .body = expelled}), ElementsAre(759, 849, 199));
    EXPECT_EQ(base::ByteReader(link.sent.at(1).decoded()).seek(8).u16(), before - 1);
    EXPECT_EQ(listedMembers("Tester's Lanterns"), before - 1);
    // In this line b is the one who expelled and c the one expelled.
    EXPECT_THAT(newestLogLine(), testing::EndsWith(",k:12,a:1,b:Tester,c:" + expelled));
}

TEST_F(StandinGuild, AFoundedGuildOpensAndADissolvedOneCloses) {
    EXPECT_EQ(nameplate(), "Tester's Lanterns");
    EXPECT_THAT(ids(), ElementsAre(42, 3190)) << "the role comes with its guild's name and its place in it";
    EXPECT_EQ(link.sent.back().recog, 1) << "the master's";
    link.sent.clear();
    realm.runCommand("guild none");
    EXPECT_THAT(ids(), ElementsAre(1046, 3190, 42));
    EXPECT_EQ(nameplate(), "");
    // Without a guild, the request for the own guild's window brings the guild list instead.
    EXPECT_THAT(askIds({.id = 1035}), ElementsAre(199));
    EXPECT_EQ(last().param1, 30);
    // Founding costs 500 ingots: one short is refused with nothing taken, and enough are taken and reported.
    auto& ingots = player.state<Stats>().ingots;
    ingots = 499;
    // The length of 7 takes in the zero byte after the six letters, so the name goes out
    // terminated.
    EXPECT_THAT(askIds({.id = 3072, .recog = 1, .body = std::string("Wolves", 7)}), ElementsAre(762));
    EXPECT_EQ(last().recog, -4);
    EXPECT_EQ(ingots, 499);
    EXPECT_EQ(realm.module<GuildModule>().guildOf(player), nullptr);
    ingots = 600;
    // The order matters to the checks below, which pick messages by index: 653 at 1 carries the
    // purse of 600 - 500 = 100, 762 at 3 the result, and 3190 at 4 the role's new place as master.
    EXPECT_THAT(askIds({.id = 3072, .recog = 1, .body = std::string("Wolves", 7)}),
                ElementsAre(55, 653, 42, 762, 3190, 849, 753));
    EXPECT_EQ(ingots, 100);
    EXPECT_EQ(link.sent[1].param1, 100) << "the purse that the client shows";
    EXPECT_EQ(nameplate(), "Wolves");
    EXPECT_EQ(link.sent[3].recog, 0);
    EXPECT_EQ(link.sent[4].recog, 1);
    EXPECT_TRUE(last().decoded().starts_with("Wolves\r"));
    EXPECT_THAT(askIds({.id = 1035}), ElementsAre(3190, 849, 753));
    EXPECT_TRUE(last().decoded().starts_with("Wolves\r"));
    // Founding again from within a guild is refused with -2, a code apart from the -4 for missing
    // ingots.
    askIds({.id = 3072, .body = std::string("Wolves", 7)});
    EXPECT_EQ(last().recog, -2);

    // Dissolving only starts a countdown of an hour: after 3599 seconds nothing has been sent, and
    // two more pass the 3600th, when the guild closes.
    EXPECT_THAT(askIds({.id = 5144, .recog = 1}), ElementsAre(849));
    link.sent.clear();
    realm.tick(3599);
    EXPECT_TRUE(ids().empty());
    realm.tick(2);
    EXPECT_THAT(ids(), ElementsAre(5144, 3190, 42));
    EXPECT_EQ(link.sent[1].recog, 0);
    EXPECT_EQ(nameplate(), "");
}

// The guild that a hero founds and leaves has nobody left in it, so it goes; one with members stays.
TEST_F(StandinGuild, TheLastMemberToLeaveDissolvesTheGuild) {
    realm.runCommand("guild none");
    // Exactly the price of a founding.
    player.state<Stats>().ingots = 500;
    askIds({.id = 3072, .body = std::string("Wolves", 7)});
    GuildModule& guilds = realm.module<GuildModule>();
    ASSERT_NE(guilds.find("Wolves"), nullptr);
    // The role was the only member of Wolves, so leaving removes it; the first "guild none" left
    // other members behind in Tester's Lanterns, which is why that guild can still be found and
    // led again.
    realm.runCommand("guild none");
    EXPECT_EQ(guilds.find("Wolves"), nullptr);
    EXPECT_NE(guilds.find("Tester's Lanterns"), nullptr);
    realm.runCommand("guild lead");
    EXPECT_EQ(nameplate(), "Tester's Lanterns");
}

TEST_F(StandinGuild, AGuildThatAcceptsAtOnceTakesAnApplicantIn) {
    realm.runCommand("guild none");
    // Riverfolk only takes note of the application: 198 comes and the role stays without a guild,
    // whereas Open Hearth sends the new nameplate at once.
    EXPECT_THAT(askIds({.id = 1077, .body = "Riverfolk"}), ElementsAre(198));
    EXPECT_EQ(realm.module<GuildModule>().guildOf(player), nullptr);
    EXPECT_THAT(askIds({.id = 1077, .body = "Open Hearth"}), ElementsAre(42, 1047));
    EXPECT_EQ(nameplate(), "Open Hearth");
    EXPECT_EQ(last().recog, 0);
    ASSERT_NE(realm.module<GuildModule>().guildOf(player), nullptr);
    EXPECT_EQ(realm.module<GuildModule>().guildOf(player)->name, "Open Hearth");
}

TEST_F(StandinGuild, TheGuildsAffairsCheckRightsAndFunds) {
    // At position 3 the war is refused for want of the right, with 1; the master's last one is
    // refused for want of funds, with 3.
    realm.runCommand("guild position 3");
    EXPECT_THAT(askIds({.id = 5279}), ElementsAre(6109));
    EXPECT_EQ(last().recog, 0);
    EXPECT_THAT(askIds({.id = 1087, .body = "Ironhold"}), ElementsAre(3187));
    EXPECT_EQ(last().recog, 1);
    EXPECT_TRUE(askIds({.id = 5262, .recog = 1, .param1 = 8}).empty());

    realm.runCommand("guild position 1");
    EXPECT_THAT(askIds({.id = 5098, .recog = 2}), ElementsAre(5201));
    EXPECT_EQ(last().decoded(), "fail*You cannot pay for that donation.");
    EXPECT_THAT(askIds({.id = 5262, .recog = 1, .param1 = 8}), ElementsAre(5203));
    EXPECT_THAT(askIds({.id = 1087, .body = "Ironhold"}), ElementsAre(3187, 849));
    EXPECT_EQ(link.sent[0].decoded(), "Ironhold*3725");
    // Each war costs 1000 of the guild's 4200 funds, so the fifth is refused.
    for (const char* name : {"Riverfolk", "Open Hearth", "Stormcrows"}) askIds({.id = 1087, .body = name});
    EXPECT_THAT(askIds({.id = 1087, .body = "Greenmantle"}), ElementsAre(3187));
    EXPECT_EQ(last().recog, 3);
    EXPECT_THAT(askIds({.id = 5279}), ElementsAre(6109));
    EXPECT_EQ(last().recog, 1);
    EXPECT_TRUE(askIds({.id = 5276}).size() == 1 && last().decoded().empty());
}

// The guild list is the ranking, and a guild's own window gives its place in it; an upgrade that takes the
// guild past another moves it up, and the log says so at the level that the window shows.
TEST_F(StandinGuild, TheRankAndLevelInTheWindowAreThoseOfTheListAndTheLog) {
    struct Row {
        std::string name;
        int level;
    };
    // Asks for the list afresh, so it replaces the recorded messages; rankAndLevel() must follow
    // an ask for the window, not this.
    const auto list = [&] {
        askIds({.id = 1078});
        std::vector<Row> rows;
        for (const std::string_view record : base::split(last().body, '/')) {
            if (record.empty()) continue;
            const std::string bytes = Decode6BitBuf(record);
            base::ByteReader reader(bytes);
            std::string name = reader.countedText(29);
            rows.push_back({std::move(name), reader.seek(64).i32()});
        }
        return rows;
    };
    // Takes the first 849 recorded, which starts with the rank and then the level, two bytes each.
    // Without one the pair is 0 and 0, which no listed guild can have, as places count from 1.
    const auto rankAndLevel = [&] {
        for (const Request& message : link.sent) {
            if (message.id != 849) continue;
            const std::string bytes = Decode6BitBuf(message.body);
            base::ByteReader reader(bytes);
            const int rank = reader.u16();
            return std::pair{rank, int(reader.u16())};
        }
        return std::pair{0, 0};
    };
    const auto placeOf = [](const std::vector<Row>& rows, std::string_view name) {
        // Places count from 1. A name that is missing gives one more than the number of rows, 9
        // for a list of 8, and so fails the comparisons.
        return int(std::ranges::find(rows, name, &Row::name) - rows.begin()) + 1;
    };

    std::vector<Row> rows = list();
    ASSERT_EQ(rows.size(), 8u);
    // Guilds of equal level may stand next to each other; only a higher level after a lower one
    // breaks the order.
    EXPECT_TRUE(std::ranges::is_sorted(rows, std::greater{}, &Row::level));
    askIds({.id = 1035});
    EXPECT_EQ(rankAndLevel(), std::pair(placeOf(rows, "Tester's Lanterns"), 3));
    EXPECT_EQ(placeOf(rows, "Tester's Lanterns"), 4)
        << "ahead of Stormcrows, also of level 3, which has fewer members";

    askIds({.id = 5276});
    // The closing "/" belongs to the check: without it a level such as 30 would match as well.
    EXPECT_THAT(last().decoded(), testing::HasSubstr(",k:6,a:3/"));

    Guild& own = *realm.module<GuildModule>().guildOf(player);
    // Enough of both for two upgrades in a row, from level 3 to 4 and on to 5.
    own.progress = own.funds = 100000;
    askIds({.id = 5275});
    rows = list();
    EXPECT_EQ(placeOf(rows, "Tester's Lanterns"), 3) << "of level 4 with more members than Greenmantle";
    askIds({.id = 5275});
    // The result is the first message of the answer, so it is taken from the front and not with
    // last().
    EXPECT_EQ(link.sent.front().recog, 0) << "upgraded";
    // The list is fetched before the window, since rankAndLevel() reads the window's answer from
    // the record.
    rows = list();
    askIds({.id = 1035});
    EXPECT_EQ(rankAndLevel(), std::pair(placeOf(rows, "Tester's Lanterns"), 5));
    askIds({.id = 5276});
    EXPECT_TRUE(last().decoded().starts_with("t:")) << last().decoded();
    // The second upgrade must be the newest line, with the same level 5 that the window has just
    // shown.
    EXPECT_THAT(std::string(base::split(last().decoded(), '/')[0]), testing::EndsWith(",k:6,a:5"));
}

}  // namespace
}  // namespace standin
