// The kit's count-down and its split of seconds into a clock.
#include "common/kit/count_down.h"

#include <gmock/gmock.h>

#include "support/driver.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kFramesASecond = 60;

struct CountDown : testing::Test {
    // Notes every second as itself and the end as -1.
    auto noteSecond() {
        return [this](int left) { log.push_back(left); };
    }
    auto noteDone() {
        return [this] { log.push_back(-1); };
    }
    void seconds(int count) { game.step(count * kFramesASecond); }

    std::vector<int> log;
    harness::Driver game;
    engine::TimerOwner owner;
};

TEST_F(CountDown, CountsEverySecondAndEndsInPlaceOfZeroOrATickAfterIt) {
    startCountDown(owner, "count", 2, noteSecond(), noteDone());
    seconds(5);
    EXPECT_THAT(log, ElementsAre(2, 1, -1));
    EXPECT_FALSE(owner.isScheduled("count"));

    log.clear();
    startCountDown(owner, "count", 2, noteSecond(), noteDone(), {.doneAfterZero = true});
    seconds(2);
    EXPECT_THAT(log, ElementsAre(2, 1, 0));
    seconds(1);
    EXPECT_THAT(log, ElementsAre(2, 1, 0, -1));
    seconds(2);
    EXPECT_THAT(log, ElementsAre(2, 1, 0, -1));
    EXPECT_FALSE(owner.isScheduled("count"));

    log.clear();
    startCountDown(owner, "count", 2, noteSecond(), noteDone(), {.callNow = false});
    EXPECT_THAT(log, IsEmpty());
    seconds(3);
    EXPECT_THAT(log, ElementsAre(1, -1));

    // Nothing below 0 is counted, and the end still waits a second.
    log.clear();
    startCountDown(owner, "count", -4, noteSecond(), noteDone());
    EXPECT_THAT(log, ElementsAre(0));
    seconds(1);
    EXPECT_THAT(log, ElementsAre(0, -1));
}

TEST_F(CountDown, ARenewedCountKeepsItsBeatOnlyWhenAsked) {
    for (const bool keepBeat : {true, false}) {
        SCOPED_TRACE(keepBeat);
        log.clear();
        startCountDown(owner, "count", 10, noteSecond(), noteDone());
        game.step(kFramesASecond / 2);
        startCountDown(owner, "count", 5, noteSecond(), noteDone(), {.keepBeat = keepBeat});
        game.step(kFramesASecond / 2);
        // Kept, the next second falls where the first count's would have; otherwise a whole second on.
        EXPECT_EQ(log, keepBeat ? (std::vector{10, 5, 4}) : (std::vector{10, 5}));
        seconds(10);
        EXPECT_THAT(log, ElementsAre(10, 5, 4, 3, 2, 1, -1));
        owner.unscheduleAll();
    }
    // A stopped count is started afresh even when asked to keep a beat.
    log.clear();
    startCountDown(owner, "count", 3, noteSecond());
    game.step(kFramesASecond / 2);
    owner.unschedule("count");
    startCountDown(owner, "count", 3, noteSecond(), {}, {.keepBeat = true});
    game.step(kFramesASecond * 3 / 4);
    EXPECT_THAT(log, ElementsAre(3, 3));
}

TEST_F(CountDown, AHeldCountWaitsWithItsSeconds) {
    bool held = false;
    startCountDown(owner, "count", 2, noteSecond(), noteDone(), {.holds = [&] { return held; }});
    seconds(1);
    held = true;
    seconds(3);
    EXPECT_THAT(log, ElementsAre(2, 1));
    held = false;
    seconds(1);
    EXPECT_THAT(log, ElementsAre(2, 1, -1));
    EXPECT_FALSE(owner.isScheduled("count"));
}

TEST_F(CountDown, ALongerTickTakesItsSecondsAtOnceAndNeverGoesBelowZero) {
    startCountDown(owner, "count", 130, noteSecond(), noteDone(), {.tickSeconds = 60});
    seconds(59);
    EXPECT_THAT(log, ElementsAre(130));
    seconds(1);
    EXPECT_THAT(log, ElementsAre(130, 70));
    seconds(120);
    EXPECT_THAT(log, ElementsAre(130, 70, 10, -1));

    log.clear();
    startCountDown(owner, "count", 70, noteSecond(), noteDone(), {.doneAfterZero = true, .tickSeconds = 60});
    seconds(180);
    EXPECT_THAT(log, ElementsAre(70, 10, 0, -1));

    // Renewed with another tick, the count starts afresh on that tick.
    log.clear();
    startCountDown(owner, "count", 5, noteSecond(), noteDone());
    game.step(kFramesASecond / 2);
    startCountDown(owner, "count", 120, noteSecond(), noteDone(), {.keepBeat = true, .tickSeconds = 60});
    seconds(59);
    EXPECT_THAT(log, ElementsAre(5, 120));
    seconds(1);
    EXPECT_THAT(log, ElementsAre(5, 120, 60));
    owner.unscheduleAll();
}

// A frame that takes long holds one tick back, which then takes what passed; a plain count takes its second.
TEST_F(CountDown, ACountOfTheElapsedTimeTakesWhatALongFrameTookAndKeepsTheRestOfASecond) {
    int plain = 0;
    startCountDown(owner, "plain", 10, [&](int left) { plain = left; });
    startCountDown(owner, "count", 10, noteSecond(), noteDone(), {.countsElapsed = true});
    game.stall(3);
    EXPECT_THAT(log, ElementsAre(10, 7));
    EXPECT_EQ(plain, 9);
    game.stall(1.5f);
    game.stall(1.5f);
    EXPECT_THAT(log, ElementsAre(10, 7, 6, 4));
    seconds(3);
    EXPECT_THAT(log, ElementsAre(10, 7, 6, 4, 3, 2, 1));
    game.stall(20);
    EXPECT_THAT(log, ElementsAre(10, 7, 6, 4, 3, 2, 1, -1));
    EXPECT_FALSE(owner.isScheduled("count"));

    // A clock of minutes takes the minutes and seconds that passed, and stops at 0 with a tick of its own.
    log.clear();
    startCountDown(owner, "count", 200, noteSecond(), noteDone(),
                   {.doneAfterZero = true, .callNow = false, .tickSeconds = 60, .countsElapsed = true});
    game.stall(90);
    seconds(60);
    EXPECT_THAT(log, ElementsAre(110, 50));
    game.stall(3600);
    seconds(60);
    EXPECT_THAT(log, ElementsAre(110, 50, 0, -1));

    // One that drops the fractions takes each tick's whole seconds alone.
    log.clear();
    startCountDown(owner, "count", 10, noteSecond(), noteDone(),
                   {.countsElapsed = true, .dropsFractions = true});
    game.stall(1.5f);
    game.stall(1.5f);
    game.stall(3);
    EXPECT_THAT(log, ElementsAre(10, 9, 8, 5));
}

TEST_F(CountDown, RowsCountOnOneClockUntilTheLastIsDone) {
    std::vector<std::pair<std::size_t, int>> rows;
    startCountDowns(
        owner, "rows", {1, 3, 0}, [&](std::size_t row, int left) { rows.emplace_back(row, left); },
        [&](std::size_t row) { rows.emplace_back(row, -1); });
    EXPECT_THAT(rows, ElementsAre(std::pair<std::size_t, int>{0, 1}, std::pair<std::size_t, int>{1, 3},
                                  std::pair<std::size_t, int>{2, 0}));
    rows.clear();
    seconds(1);
    EXPECT_THAT(rows, ElementsAre(std::pair<std::size_t, int>{1, 2}, std::pair<std::size_t, int>{0, -1},
                                  std::pair<std::size_t, int>{2, -1}));
    rows.clear();
    seconds(1);
    EXPECT_THAT(rows, ElementsAre(std::pair<std::size_t, int>{1, 1}));
    EXPECT_TRUE(owner.isScheduled("rows"));
    rows.clear();
    seconds(3);
    EXPECT_THAT(rows, ElementsAre(std::pair<std::size_t, int>{1, -1}));
    EXPECT_FALSE(owner.isScheduled("rows"));
}

// A count kept while it has rows runs on at its beat once each is done, and stops at the first tick without
// any.
TEST_F(CountDown, ACountKeptWhileItHasRowsKeepsItsBeatPastTheirEnd) {
    const auto keep = [this](std::vector<int> rows) {
        startCountDowns(owner, "rows", std::move(rows),
                        [this](std::size_t, int left) { log.push_back(left); }, {},
                        {.keepBeat = true, .callNow = false, .whileRows = true});
    };
    keep({1});
    seconds(3);
    EXPECT_TRUE(owner.isScheduled("rows"));
    game.run(0.5f);
    keep({2});
    game.run(0.6f);
    EXPECT_THAT(log, ElementsAre(1));
    keep({});
    EXPECT_TRUE(owner.isScheduled("rows"));
    seconds(1);
    EXPECT_FALSE(owner.isScheduled("rows"));
}

TEST_F(CountDown, ACountDiesWithItsOwner) {
    auto dying = std::make_unique<engine::TimerOwner>();
    startCountDown(*dying, "count", 3, noteSecond(), noteDone());
    dying.reset();
    seconds(4);
    EXPECT_THAT(log, ElementsAre(3));
}

TEST(Clock, SplitsSecondsIntoHoursMinutesAndSeconds) {
    const std::pair<int64_t, ClockParts> cases[] = {
        {0, {0, 0, 0}},      {59, {0, 0, 59}},  {60, {0, 1, 0}},
        {3599, {0, 59, 59}}, {3600, {1, 0, 0}}, {3725, {1, 2, 5}},
        {90061, {25, 1, 1}}, {-1, {0, 0, 0}},   {int64_t{1} << 40, {305419896, 36, 16}},
    };
    for (const auto& [seconds, clock] : cases) EXPECT_EQ(splitSeconds(seconds), clock) << seconds;
    for (const auto& [seconds, minutes] :
         {std::pair<int64_t, int64_t>{59, 0}, {3599, 59}, {3725, 62}, {-60, 0}})
        EXPECT_EQ(splitSeconds(seconds).wholeMinutes(), minutes) << seconds;
    EXPECT_EQ(minutesAndSeconds(3725), "62:05");
    EXPECT_EQ(hoursMinutesAndSeconds(125), "00:02:05");
    EXPECT_EQ(hoursMinutesAndSeconds(-5), "00:00:00");
}

}  // namespace
