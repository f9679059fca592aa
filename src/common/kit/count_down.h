// Counting seconds down, and showing them as a clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/timers.h"

struct CountDownOptions {
    // Starting a count under a key that still counts changes its seconds and calls but not its beat: the
    // next second falls when it would have. Otherwise the count starts afresh, a second from now.
    bool keepBeat = false;
    // 0 is a second of its own, passed to `onSecond`, and `onDone` comes on the tick after it.
    bool doneAfterZero = false;
    // Without the call for the seconds at the start: the first call comes with the first tick.
    bool callNow = true;
    // Asked on every tick: a tick on which it answers true counts nothing, and the count waits.
    std::function<bool()> holds;
    // The seconds between two ticks, each of which takes as many off: a clock that shows only minutes may
    // tick once a minute. What a tick takes below 0 counts as 0.
    int tickSeconds = 1;
    // Each tick takes the whole seconds of the time that passed since the tick before, in place of
    // `tickSeconds`, and keeps what is left of a second for the next: a tick that comes three seconds late,
    // behind a frame that took that long, takes three, and two ticks of one and a half seconds take three.
    bool countsElapsed = false;
    // With `countsElapsed`, a tick takes only the whole seconds of its own time, and what it had beyond them
    // is lost: two ticks of one and a half seconds take two.
    bool dropsFractions = false;
    // The timer runs on at its beat while the count has rows, done or not, and stops at the first tick that
    // finds none: a list whose rows come and go, renewed with `keepBeat`, keeps one beat while it holds any.
    bool whileRows = false;
};

// Calls `onSecond` with the seconds left, now (unless told otherwise) and after every tick, and `onDone` in
// place of the call for 0, which comes a tick from now at the earliest. Replaces a count under the same key;
// unscheduling the key stops it.
void startCountDown(engine::TimerOwner& owner, std::string_view key, int seconds,
                    std::function<void(int secondsLeft)> onSecond, std::function<void()> onDone = {},
                    CountDownOptions options = {});

// Several counts on one clock: each row counts its own seconds the same way, on the same beat, and the timer
// stops once every row is done, or with `whileRows` once there are none.
void startCountDowns(engine::TimerOwner& owner, std::string_view key, std::vector<int> seconds,
                     std::function<void(std::size_t row, int secondsLeft)> onSecond,
                     std::function<void(std::size_t row)> onDone = {}, CountDownOptions options = {});

// The seconds that were told at `toldAt` (milliseconds of the game's clock), less the whole seconds that have
// passed since. Never below 0.
int secondsLeftSince(int seconds, int64_t toldAt);

// Whole hours, the minutes of the hour and the seconds of the minute. What is below 0 counts as 0.
struct ClockParts {
    int64_t hours = 0;
    int64_t minutes = 0;
    int64_t seconds = 0;

    // The hours counted as minutes with the minutes of the hour: 62 for 1 hour and 2 minutes.
    int64_t wholeMinutes() const { return hours * 60 + minutes; }

    bool operator==(const ClockParts&) const = default;
};
ClockParts splitSeconds(int64_t seconds);

// "02:05" and "00:02:05" for 125. What is below 0 shows as 0.
std::string minutesAndSeconds(int seconds);
std::string hoursMinutesAndSeconds(int seconds);
