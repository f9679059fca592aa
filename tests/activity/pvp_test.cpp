/*
 * Checks how arena messages are read and what the arena manager does with them. The plain tests
 * call the parsing functions on hand-built bodies, where a missing value means the whole body was
 * refused and an empty list means it was read but named nobody. The Arena tests send messages
 * through the server and let game time pass before they look at hints and layers.
 */
#include "activity/pvp/pvp_mgr.h"
#include "base/bytes.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "net/net_message.h"
#include "support/world_test.h"

namespace {

using namespace pvp;

// A refusal list: the count, then each record's length and bytes.
std::string refusals(int count, const std::vector<std::string>& records, uint32_t lastLength = 0) {
    // A lastLength other than 0 replaces the length written for the last record while its bytes
    // stay the same, so a record can claim more than the body holds: with 40, Bo still brings two
    // bytes.
    base::ByteWriter writer;
    // A count of -1 is written as 65535. The case that uses it also carries a whole record, so a
    // reader that took the count as unsigned would list Ann instead of nothing.
    writer.u16(static_cast<uint16_t>(count));
    for (size_t index = 0; index < records.size(); ++index) {
        const bool last = index + 1 == records.size();
        writer.u32(last && lastLength ? lastLength : static_cast<uint32_t>(records[index].size()));
        writer.bytes(records[index]);
    }
    return writer.str();
}

TEST(PvpRefusals, ListOnlyTheRecordsInsideTheBody) {
    using Names = std::vector<std::string>;
    // In the limit case the record alone is kRefusedLimit bytes long; with two bytes of count and
    // four of length the body comes to six over.
    const std::vector<std::tuple<std::string, std::string, std::optional<Names>>> cases = {
        {"two names", refusals(2, {std::string("Ann\0", 4), std::string("Bo\0xx", 5)}), Names{"Ann", "Bo"}},
        {"a name without its zero ends with its record", refusals(2, {"Ann", "Bo"}), Names{"Ann", "Bo"}},
        {"a record past the end stops the walk", refusals(2, {"Ann", "Bo"}, 40), Names{"Ann"}},
        {"the count bounds the walk", refusals(1, {"Ann", "Bo"}), Names{"Ann"}},
        {"a negative count lists nothing", refusals(-1, {"Ann"}), Names{}},
        {"a full team", refusals(5, {"Ann", "Bo", "Cy", "Dee", "Eli"}),
         Names{"Ann", "Bo", "Cy", "Dee", "Eli"}},
        {"names past a team's five are dropped", refusals(7, {"Ann", "Bo", "Cy", "Dee", "Eli", "Fay", "Gus"}),
         Names{"Ann", "Bo", "Cy", "Dee", "Eli"}},
        {"an empty body", "", std::nullopt},
        {"a body over the limit", refusals(1, {std::string(kRefusedLimit, 'x')}), std::nullopt},
    };
    for (const auto& [what, body, names] : cases) EXPECT_EQ(parseRefusedNames(body), names) << what;
}

TEST(PvpHeaders, ReadRoomsAndResultsWithSecondsNeverBelowZero) {
    // INT32_MIN has no positive counterpart, so it also catches a reader that negates the value
    // instead of comparing it with 0.
    for (const int seconds : {90, 0, -1, INT32_MIN}) {
        SCOPED_TRACE(seconds);
        const int counted = seconds < 0 ? 0 : seconds;
        const WaitingRoom waiting =
            readWaitingRoom(netMessage({.Recog = 3, .Param1 = 2, .Param2 = 5, .Param3 = seconds}));
        EXPECT_EQ(std::tie(waiting.wins, waiting.current, waiting.total, waiting.seconds),
                  std::make_tuple(3, 2, 5, counted));
        const FightRoom fight = readFightRoom(netMessage({.Recog = 7, .Param1 = seconds, .Param2 = 1}));
        EXPECT_EQ(std::tie(fight.figure, fight.seconds, fight.dead), std::make_tuple(7, counted, true));
        const FightResult result = readFightResult(netMessage({.Recog = 2, .Param1 = seconds}));
        EXPECT_EQ(std::tie(result.code, result.seconds), std::make_tuple(2, counted));
        const auto versus = readVersus(netMessage({.Param1 = seconds}, "3,Ann"));
        ASSERT_TRUE(versus);
        EXPECT_EQ(versus->seconds, counted);
        ASSERT_EQ(versus->opponents.size(), 1u);
        EXPECT_EQ(versus->opponents[0].name, "Ann");
    }
    // Param2 is no plain truth value: 1 above reads as dead, 2 as alive.
    EXPECT_FALSE(readFightRoom(netMessage({.Param2 = 2})).dead);
    EXPECT_FALSE(readVersus(netMessage({.Param1 = 5})));
}

TEST(PvpOpponents, ReadJobAndNameAndMissingFieldsAsZeroOrEmpty) {
    // The length of 22 carries the bytes behind the zero into the string. Reading stops at that
    // zero, so 9,Zed makes no fourth entry.
    const auto opponents = parseOpponents(std::string("0,Ann/1,Bo/2,Cy\0/9,Zed", 22));
    ASSERT_TRUE(opponents);
    ASSERT_EQ(opponents->size(), 3u);
    EXPECT_EQ(std::tie((*opponents)[2].job, (*opponents)[2].name), std::make_tuple(2, std::string("Cy")));

    // An entry splits at its first comma alone. Without a comma, 1 is a job with no name; with
    // nothing before the comma, Bo gets job 0; later commas stay in the name, as in Cy,Dee.
    const auto partial = parseOpponents("1/,Bo/2,Cy,Dee");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->size(), 3u);
    EXPECT_EQ(std::tie((*partial)[0].job, (*partial)[0].name), std::make_tuple(1, std::string()));
    EXPECT_EQ(std::tie((*partial)[1].job, (*partial)[1].name), std::make_tuple(0, std::string("Bo")));
    EXPECT_EQ((*partial)[2].name, "Cy,Dee");

    std::string eleven;
    for (int index = 0; index < 11; ++index) eleven += "1,P" + std::to_string(index) + "/";
    EXPECT_EQ(parseOpponents(eleven)->size(), kMaxOpponents);
    EXPECT_FALSE(parseOpponents(""));
    // This limit is exclusive, as kOpponentsLimit bytes are already refused, while a name of
    // exactly kNameLimit bytes passes in the next test.
    EXPECT_FALSE(parseOpponents(std::string(kOpponentsLimit, 'x')));
    EXPECT_TRUE(parseOpponents(std::string(kOpponentsLimit - 1, 'x')));
}

TEST(PvpNames, AreBoundedAndEndAtTheirZero) {
    const auto parseNameBody = [](std::string_view body) {
        return base::boundedText(body, kNameLimit, base::TextEnd::FirstZero);
    };
    EXPECT_EQ(parseNameBody(std::string("Ann\0junk", 8)), "Ann");
    EXPECT_FALSE(parseNameBody(""));
    EXPECT_FALSE(parseNameBody(std::string(kNameLimit + 1, 'x')));
    EXPECT_TRUE(parseNameBody(std::string(kNameLimit, 'x')));
}

class Arena : public WorldTest {
protected:
    // Static, so that the captureless lambdas given to runUntil can call it.
    static PvpMgr& arena() { return *PvpMgr::Inst(); }
};

TEST_F(Arena, RefusalsShowOneHintPerMemberOrTheirFigure) {
    server.send({.id = 6107, .recog = -4, .records = {std::string("Ann\0", 4), "Bo"}});
    // Bo is the later record; once its hint shows, Ann's must still be up, so neither name
    // replaces the other.
    game.runUntil([this] { return game.showsText(tr(30810, "Bo")); });
    EXPECT_TRUE(game.showsText(tr(30810, "Ann")));
    server.send({.id = 6107, .recog = -5, .param1 = 30});
    game.runUntil([this] { return game.showsText(tr(30811, 30)); });
}

TEST_F(Arena, ACancelWithoutReasonDoesNothingAndAReasonIsShown) {
    server.send({.id = 6107, .recog = 1});
    ASSERT_TRUE(game.runUntil([] { return arena().prepareLayer() != nullptr; }));
    server.send({.id = 6115, .recog = 1});
    game.run(0.5f);
    EXPECT_NE(arena().prepareLayer(), nullptr);
    EXPECT_FALSE(game.showsText(tr(30814, "")));
    server.send({.id = 6115, .recog = 1, .body = "Bo"});
    EXPECT_TRUE(game.runUntil([this] { return game.showsText(tr(30814, "Bo")); }));
    EXPECT_EQ(arena().prepareLayer(), nullptr);
}

TEST_F(Arena, AFightResultIsMarkedAndTheRequestsGoOutBare) {
    EXPECT_FALSE(arena().resultReceived());
    server.send({.id = 6112, .recog = 2, .param1 = 5});
    EXPECT_TRUE(game.runUntil([] { return arena().resultReceived(); }));
    // The mark outlives the result window.
    game.run(6);
    // Six seconds outlast the five sent in param1, so the window has gone by itself.
    EXPECT_EQ(arena().resultLayer(), nullptr);
    EXPECT_TRUE(arena().resultReceived());

    arena().sendSignUp();
    arena().sendReady();
    arena().sendDecline();
    arena().sendLeave();
    for (int id : {5277, 5278, 5280, 5281}) {
        const auto request = server.next(id);
        EXPECT_EQ(std::tie(request.recog, request.param1, request.param2, request.param3, request.body),
                  std::make_tuple(0, 0, 0, 0, std::string()))
            << id;
    }
}

}  // namespace
