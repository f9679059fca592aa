/*
 * Counts rows of seconds down on one engine timer for each owner and key. startCountDowns puts the
 * rows into a Counts that the timer's callback shares, and each tick lowers them and then makes
 * the calls. A start with keepBeat finds that Counts again through runningCounts and refills it,
 * leaving the timer as it is. The functions at the end only do arithmetic on seconds and need no
 * timer.
 */
#include "common/kit/count_down.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "engine/time/clock.h"

namespace {

// left and done run in parallel, one entry for each row.
struct Counts {
    std::vector<int> left;
    std::vector<bool> done;
    std::function<void(std::size_t, int)> onSecond;
    std::function<void(std::size_t)> onDone;
    bool doneAfterZero = false;
    std::function<bool()> holds;
    int tickSeconds = 1;
    bool countsElapsed = false;
    bool dropsFractions = false;
    bool whileRows = false;
    double owed = 0;  // seconds that have passed and are not yet taken, below 1 after each tick

    // The seconds that a tick `dt` seconds after the one before takes off.
    int take(float dt) {
        if (!countsElapsed) return tickSeconds;
        // A tick of 2.75 seconds takes 2 and leaves 0.75 owed, so one of 1.25 after it takes 2 as
        // well.
        owed += dt;
        const double whole = std::floor(owed);
        owed = dropsFractions ? 0 : owed - whole;
        // The cap keeps the conversion to int defined after a very long gap.
        return static_cast<int>(std::min<double>(whole, INT_MAX));
    }
};

using CountKey = std::pair<const engine::TimerOwner*, std::string>;

// The counts that run, so that a renewed count can keep its beat. A count lives as long as its timer.
std::map<CountKey, std::weak_ptr<Counts>>& runningCounts() {
    // Weak, so the map keeps no count alive; expired entries stay until the next start sweeps them
    // out.
    static std::map<CountKey, std::weak_ptr<Counts>> counts;
    return counts;
}

// Takes its own copies: the timer that holds them may be dropped on the way.
void tick(engine::TimerOwner& owner, std::string key, std::shared_ptr<Counts> counts, float dt) {
    // Returns before take, so the time of a held tick is not added to what is owed.
    if (counts->holds && counts->holds()) return;
    const int taken = counts->take(dt);
    // The calls are gathered and made after the loop, since one that renews the count replaces
    // left and done.
    std::vector<std::pair<std::size_t, int>> seconds;
    std::vector<std::size_t> finished;
    for (std::size_t row = 0; row < counts->left.size(); ++row) {
        if (counts->done[row]) continue;
        int& left = counts->left[row];
        // From 2 with ticks of 1, a plain count reports 1 and is done on the second tick; with
        // doneAfterZero it reports 1, then 0, and is done on the third.
        if (counts->doneAfterZero ? left == 0 : (left -= taken) <= 0) {
            counts->done[row] = true;
            finished.push_back(row);
        } else {
            if (counts->doneAfterZero) left = std::max(left - taken, 0);
            seconds.emplace_back(row, left);
        }
    }
    const bool allDone = std::ranges::all_of(counts->done, [](bool done) { return done; });
    // Comes before the calls, so that a count started by one of them under the same key is not
    // stopped here. No rows also count as all done.
    if (allDone && (!counts->whileRows || counts->left.empty())) owner.unschedule(key);
    for (const auto& [row, left] : seconds) counts->onSecond(row, left);
    if (counts->onDone)
        for (const std::size_t row : finished) counts->onDone(row);
}

}  // namespace

void startCountDowns(engine::TimerOwner& owner, std::string_view key, std::vector<int> seconds,
                     std::function<void(std::size_t, int)> onSecond, std::function<void(std::size_t)> onDone,
                     CountDownOptions options) {
    for (int& row : seconds) row = std::max(row, 0);
    const int tickSeconds = std::max(options.tickSeconds, 1);
    auto& running = runningCounts();
    std::erase_if(running, [](const auto& entry) { return entry.second.expired(); });
    CountKey countKey{&owner, std::string(key)};
    std::shared_ptr<Counts> counts;
    // During its last calls a count is still alive but no longer scheduled; it must not be renewed
    // then, as no timer would drive it.
    if (options.keepBeat && owner.isScheduled(key))
        if (const auto found = running.find(countKey); found != running.end()) counts = found->second.lock();
    // A beat of another length is no beat to keep.
    if (counts && counts->tickSeconds != tickSeconds) counts = nullptr;
    const bool renewed = counts != nullptr;
    if (!renewed) counts = std::make_shared<Counts>();
    // Sized before the next line moves the seconds away.
    counts->done.assign(seconds.size(), false);
    counts->left = std::move(seconds);
    counts->onSecond = std::move(onSecond);
    counts->onDone = std::move(onDone);
    counts->doneAfterZero = options.doneAfterZero;
    counts->holds = std::move(options.holds);
    counts->tickSeconds = tickSeconds;
    // owed is not reset, so a renewed count keeps its started second.
    counts->countsElapsed = options.countsElapsed;
    counts->dropsFractions = options.dropsFractions;
    counts->whileRows = options.whileRows;
    if (options.callNow)
        for (std::size_t row = 0; row < counts->left.size(); ++row) counts->onSecond(row, counts->left[row]);
    // The running timer already holds this same Counts.
    if (renewed) return;
    owner.unschedule(key);
    running[countKey] = counts;
    owner.schedule(key, static_cast<float>(tickSeconds),
                   [&owner, key = std::string(key), counts](float dt) { tick(owner, key, counts, dt); });
}

void startCountDown(engine::TimerOwner& owner, std::string_view key, int seconds,
                    std::function<void(int)> onSecond, std::function<void()> onDone,
                    CountDownOptions options) {
    // An empty onDone is passed on empty: a wrapper around it would pass the test in tick and then
    // throw when called.
    startCountDowns(
        owner, key, {seconds}, [onSecond = std::move(onSecond)](std::size_t, int left) { onSecond(left); },
        onDone ? [onDone = std::move(onDone)](std::size_t) { onDone(); } : std::function<void(std::size_t)>(),
        options);
}

int secondsLeftSince(int seconds, int64_t toldAt) {
    const int64_t passed = (engine::clock::milliseconds() - toldAt) / 1000;
    // 30 seconds told 4500 ms ago give 26. The upper bound holds if toldAt lies ahead of the
    // clock, and its max keeps the bounds in order for negative seconds.
    return static_cast<int>(std::clamp<int64_t>(seconds - passed, 0, std::max(seconds, 0)));
}

ClockParts splitSeconds(int64_t seconds) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 gives 1 hour, 2 minutes and 5 seconds.
    return {.hours = seconds / 3600, .minutes = seconds % 3600 / 60, .seconds = seconds % 60};
}

std::string minutesAndSeconds(int seconds) {
    const ClockParts clock = splitSeconds(seconds);
    // Minutes run on past 59: 3725 shows as "62:05".
    return fmt::format("{:02}:{:02}", clock.wholeMinutes(), clock.seconds);
}

std::string hoursMinutesAndSeconds(int seconds) {
    const ClockParts clock = splitSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", clock.hours, clock.minutes, clock.seconds);
}
