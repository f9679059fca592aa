// Keyed timers that die with their owner, and posts to the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "base/lifetime.h"

namespace engine {

struct ScheduledCall;

// Base of whatever sets timers: every node, and managers. Timers run whether or not a node is in the scene.
class TimerOwner : public base::Watchable {
public:
    static constexpr int kForever = -1;

    TimerOwner() = default;
    // Timers stay with the owner that set them.
    TimerOwner(const TimerOwner& other) : Watchable(other) {}
    TimerOwner& operator=(const TimerOwner&) { return *this; }
    ~TimerOwner() override;

    // First called after one interval, then `repeat` more times; at most once a frame, and `dt` is never
    // below the interval. An interval of 0 means every frame. Setting a live key changes only its interval.
    void schedule(std::string_view key, float interval, std::function<void(float dt)> callback,
                  int repeat = kForever);
    // The key is free again by the time the callback runs.
    void scheduleOnce(std::string_view key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    bool isScheduled(std::string_view key) const;

private:
    friend struct ScheduledCall;

    // A reference that keeps a shared owner alive while one of its callbacks runs.
    virtual std::shared_ptr<const void> retainForCallback() const { return nullptr; }

    std::vector<ScheduledCall*> scheduledCalls_;
};

// Runs `task` in a later frame, in the order of posting. May be called from any thread.
void postToMainThread(std::function<void()> task);

}  // namespace engine
