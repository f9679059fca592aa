/*
 * Drives keyed timers and posted tasks from the frame loop. A scheduled call sits in one shared
 * roster, which runTimers() walks, while its owner keeps a plain pointer to it for lookup by key.
 * Ending a call takes it off the owner's list, which frees the key. Posts collect under a mutex
 * and are taken out as a batch before they run.
 */
#include "engine/time/timers.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "engine/frame.h"
#include "engine/roster.h"

namespace engine {

struct ScheduledCall {
    void advance(float dt) {
        elapsed += dt;
        if (elapsed + frame::kTimeTolerance < interval) return;
        // The tolerance above can let a call through slightly early, so the time passed on is
        // raised to the interval.
        const float passed = std::max(static_cast<float>(elapsed), interval);
        // Starts from zero, carrying nothing over: with an interval of 0.5, a frame of 1.2 s gives
        // one call with 1.2, not two.
        elapsed = 0;
        // Held until this function returns, since the callback may drop the last other reference
        // to the owner.
        const auto retained = owner->retainForCallback();
        // Ends before the callback runs, so that the callback can set the same key anew. A repeat
        // of 2 counts 2, 1, 0 and so gives three calls; a negative count reaches neither branch.
        if (repeatsLeft == 0) end();
        if (repeatsLeft > 0) --repeatsLeft;
        callback(passed);
    }

    void end() {
        ended = true;
        std::erase(owner->scheduledCalls_, this);
    }

    TimerOwner* owner;
    std::string key;
    float interval;
    std::function<void(float)> callback;
    int repeatsLeft;  // negative for ever
    double elapsed = 0;
    bool ended = false;
};

namespace {

struct Posts {
    std::vector<std::function<void()>> take() {
        const std::lock_guard lock(mutex);
        // Hands over the whole batch and leaves an empty list, so tasks run without the lock and
        // may post again.
        return std::exchange(tasks, {});
    }

    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
};

Roster<ScheduledCall>& allCalls() {
    return *base::singleton<Roster<ScheduledCall>>();
}

ScheduledCall* findCall(const std::vector<ScheduledCall*>& calls, std::string_view key) {
    const auto found = std::ranges::find(calls, key, &ScheduledCall::key);
    return found == calls.end() ? nullptr : *found;
}

}  // namespace

TimerOwner::~TimerOwner() {
    // Calls hold a plain pointer to their owner, so none may outlive it.
    unscheduleAll();
}

void TimerOwner::schedule(std::string_view key, float interval, std::function<void(float)> callback,
                          int repeat) {
    if (ScheduledCall* live = findCall(scheduledCalls_, key)) {
        // The time already elapsed stays, and the new callback and repeat are dropped. With 3 s
        // elapsed of 5, a change to 2 fires at the next step.
        live->interval = interval;
    } else if (callback) {
        scheduledCalls_.push_back(
            allCalls().add({this, std::string(key), interval, std::move(callback), repeat}));
    }
}

void TimerOwner::scheduleOnce(std::string_view key, float delay, std::function<void()> callback) {
    // Tested before wrapping, because the lambda would make a function that is never empty and
    // pass the test in schedule().
    if (!callback) return;
    auto ignoringTime = [callback = std::move(callback)](float) { callback(); };
    schedule(key, delay, std::move(ignoringTime), 0);
}

void TimerOwner::unschedule(std::string_view key) {
    if (ScheduledCall* live = findCall(scheduledCalls_, key)) live->end();
}

void TimerOwner::unscheduleAll() {
    while (!scheduledCalls_.empty()) scheduledCalls_.back()->end();
}

bool TimerOwner::isScheduled(std::string_view key) const {
    return findCall(scheduledCalls_, key) != nullptr;
}

void postToMainThread(std::function<void()> task) {
    Posts& posts = *base::singleton<Posts>();
    const std::lock_guard lock(posts.mutex);
    // An empty task is dropped here, as runPosts() calls each one untested.
    if (task) posts.tasks.push_back(std::move(task));
}

void frame::runTimers(float dt) {
    allCalls().forEach([dt](ScheduledCall& call) { call.advance(dt); });
}

void frame::runPosts() {
    // What a task posts during this loop goes into the new list and waits for the next run.
    for (const auto& task : base::singleton<Posts>()->take()) task();
}

void frame::dropPosts() {
    base::singleton<Posts>()->take();
}

}  // namespace engine
