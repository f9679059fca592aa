// The stand-in's one calendar, as its mails, its guild and its activities read it, spoken to without a
// socket.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "base/bytes.h"
#include "base/text.h"
#include "engine/time/clock.h"
#include "net/codec.h"
#include "standin/modules/activity/activity_module.h"
#include "standin/modules/combat/combat_module.h"
#include "standin/modules/guild/guild_module.h"
#include "standin/modules/items/items_module.h"
#include "standin/modules/shop/store_module.h"
#include "standin/modules/social/mail_module.h"
#include "standin/modules/world/npc_module.h"
#include "standin/modules/world/population.h"
#include "standin/modules/world/world_module.h"
#include "standin/recording_link.h"
#include "standin/server/realm.h"

namespace standin {
namespace {

// Saturday, 9 March 2024, 00:00 UTC.
constexpr long long kSaturday = 1'709'942'400;

class StandinCalendar : public testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // The realm begins at that time of the Saturday, and the role enters it.
    void beginAt(int hour, int minute) {
        engine::clock::freeze((kSaturday + hour * 3600 + minute * 60) * 1000);
        realm = std::make_unique<Realm>(Folders{});
        realm->add<WorldModule>();
        realm->add<NpcModule>();
        realm->add<ItemsModule>();
        realm->add<CombatModule>();
        realm->add<StoreModule>();
        realm->add<GuildModule>();
        realm->add<MailModule>();
        realm->add<ActivityModule>();
        player = std::make_unique<Player>(
            link, std::make_shared<Role>(Role{.id = 7, .name = "Tester", .level = 72, .veteran = true}));
        realm->enter(*player);
    }

    std::vector<Request> ask(const Request& request) {
        link.sent.clear();
        realm->handle(*player, request);
        return link.sent;
    }
    Request answer(const Request& request, int id) {
        for (const Request& message : ask(request))
            if (message.id == id) return message;
        ADD_FAILURE() << "no " << id << " answers " << request.id;
        return {};
    }
    // The records of a list, which go as encoded texts each followed by "/".
    static std::vector<std::string> records(const Request& message) {
        std::vector<std::string> found;
        for (const std::string_view record : base::split(message.body, '/'))
            if (!record.empty()) found.push_back(Decode6BitBuf(record));
        return found;
    }
    // The guild boss records: number, then state and the seconds left.
    struct BossState {
        int state;
        int secondsLeft;
    };
    std::map<int, BossState> bosses() {
        std::map<int, BossState> found;
        for (const std::string& record : records(answer({.id = 5183}, 5183))) {
            base::ByteReader reader(record);
            const int number = reader.u8();
            reader.skip(55);
            const int seconds = reader.i32();
            const int state = reader.u8();
            found[number] = {state, seconds};
        }
        return found;
    }

    std::unique_ptr<Realm> realm;
    RecordingLink link;
    std::unique_ptr<Player> player;
};

TEST_F(StandinCalendar, MailsAndTheGuildLogLieInThePast) {
    beginAt(9, 30);
    realm->tick(90);
    realm->runCommand("mail Fresh_news");
    const std::string page = answer({.id = 3078, .recog = 2}, 874).decoded();
    const base::Fields mails = base::split(page, '#');
    ASSERT_FALSE(mails.empty());
    // The console's mail is the newest, sent as the calendar has it now; every other is older.
    EXPECT_EQ(base::split(mails[mails.size() - 1], '|').text(2), "2024-03-09 09:31");
    for (size_t i = 0; i + 1 < mails.size(); ++i)
        EXPECT_LT(base::split(mails[i], '|').text(2), "2024-03-09 09:31");

    const long long now = kSaturday + 9 * 3600 + 31 * 60;
    const std::string log = answer({.id = 5276}, 6106).decoded();
    const auto lines = base::split(log, '/');
    ASSERT_FALSE(lines.empty());
    for (const std::string_view line : lines) {
        SCOPED_TRACE(line);
        EXPECT_LE(base::toInt(base::split(base::split(line, ',')[0], ':')[1]), now);
    }
}

// The timed tab: open exactly while the calendar is within an activity's hours.
TEST_F(StandinCalendar, TimedActivitiesAreOpenWithinTheirHours) {
    struct Case {
        int hour, minute;
        std::string_view war;  // the kingdom war's row from its open flag on
        int minutesToWar;
    };
    for (const Case& c : {Case{19, 59, "0;Sat 20:00", 1}, Case{20, 0, "1;Open now", 0},
                          Case{20, 59, "1;Open now", 0}, Case{21, 0, "0;Sat 20:00", 7 * 24 * 60 - 60}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        beginAt(c.hour, c.minute);
        const std::string list = answer({.id = 5187, .recog = 1}, 5187).decoded();
        EXPECT_THAT(list, testing::HasSubstr(fmt::format("16;1;0;0;12;Kingdom War;0;{};", c.war)));
        // The night raid is on Fridays only, so never open on a Saturday.
        EXPECT_THAT(list, testing::HasSubstr("Night Raid;0;0;Fri 22:00;"));

        const Request war = answer({.id = 9010}, 6123);
        const std::string numbers(base::untilZero(std::string_view(war.decoded()).substr(36 + 1 + 81)));
        EXPECT_EQ(base::split(numbers, '/').number(0), c.minutesToWar);
    }
}

TEST_F(StandinCalendar, AGuildBossIsOpenForHalfAnHourFromItsHour) {
    struct Case {
        int hour, minute;
        BossState warden, matron, wyrm;  // at 21, 22 and 23 o'clock; the wyrm needs guild level 5
    };
    for (const Case& c : {Case{20, 59, {1, 0}, {1, 0}, {1, 0}}, Case{21, 10, {2, 1200}, {1, 0}, {1, 0}},
                          Case{22, 29, {3, 0}, {2, 60}, {1, 0}}, Case{23, 45, {3, 0}, {3, 0}, {1, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute);
        beginAt(c.hour, c.minute);
        const auto found = bosses();
        ASSERT_EQ(found.size(), 3u);
        for (const auto& [number, expected] : {std::pair{1, c.warden}, {2, c.matron}, {3, c.wyrm}}) {
            EXPECT_EQ(found.at(number).state, expected.state) << "boss " << number;
            EXPECT_EQ(found.at(number).secondsLeft, expected.secondsLeft) << "boss " << number;
        }
    }
    // The open boss counts down with the calendar, and closes when its half hour is over.
    beginAt(21, 29);
    realm->tick(30);
    EXPECT_EQ(bosses().at(1).secondsLeft, 30);
    realm->tick(31);
    EXPECT_EQ(bosses().at(1).state, 3);
}

TEST_F(StandinCalendar, TheConsoleOpensABossAtThisHour) {
    beginAt(10, 0);
    realm->runCommand("guild boss 2");
    EXPECT_EQ(bosses().at(2).state, 2);
    EXPECT_EQ(bosses().at(2).secondsLeft, 1800);
    const auto record = records(answer({.id = 5183}, 5183)).at(1);
    EXPECT_EQ(static_cast<uint8_t>(record[50]), 10) << "its hour is the one it opened in";
    // The wyrm stays shut to a guild below its level.
    realm->runCommand("guild boss 3");
    EXPECT_EQ(bosses().at(3).state, 1);
}

// The camp battle's tracker and its ranking read the same standings.
TEST_F(StandinCalendar, TheCampTrackerHasTheRankOfItsRanking) {
    beginAt(12, 0);
    link.sent.clear();
    realm->runCommand("camp");
    ASSERT_EQ(link.sent.size(), 1u);
    const int score = link.sent[0].param2, rank = link.sent[0].param3;
    EXPECT_EQ(answer({.id = 5187, .recog = 102}, 5187).param3, rank) << "the tracker's own request";
    const std::string ranking = answer({.id = 5187, .recog = 103}, 5187).decoded();
    EXPECT_THAT(ranking, testing::HasSubstr(fmt::format("{}/Tester/{}", rank, score)));
}

// The hunt master's bosses and the field bosses are the monsters of the fields, at their levels, and the
// field bosses are listed where they roam.
TEST_F(StandinCalendar, TheBossesOfTheHuntAndTheFieldHaveTheirMonstersLevels) {
    beginAt(12, 0);
    realm->runCommand("npc 1");
    ASSERT_FALSE(link.sent.empty());
    const std::string hunt = link.sent.back().decoded();
    for (const std::string_view record : base::split(hunt, '$')) {
        const base::Fields fields = base::split(record, ';');
        SCOPED_TRACE(fields.text(1));
        ASSERT_TRUE(findSpecies(fields.text(1)));
        EXPECT_EQ(fields.number(2), findSpecies(fields.text(1))->level);
    }
    for (const std::string& record : records(answer({.id = 5283}, 6119))) {
        base::ByteReader reader(record);
        const std::string name = reader.skip(5).text(31);
        const std::string map = reader.text(11);
        const int level = reader.skip(101 + 100 + 2).u16();
        const int x = reader.skip(2 + 2 + 4).u16();
        const int y = reader.u16();
        // The frost wyrm roams no map.
        if (const Species* species = findSpecies(name)) {
            EXPECT_EQ(level, species->level) << name;
            // Go hunt leads to the map and the cell that the list gives, where the boss's herd stands.
            const auto herd =
                std::ranges::find_if(herds(), [&](const Herd& herd) { return herd.species == name; });
            ASSERT_NE(herd, herds().end()) << name;
            EXPECT_EQ(map, herd->map) << name;
            EXPECT_EQ((Cell{x, y}), herd->centre) << name;
        }
    }
}

}  // namespace
}  // namespace standin
