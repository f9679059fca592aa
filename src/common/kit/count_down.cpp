#include "common/kit/count_down.h"

#include <fmt/format.h>

#include <algorithm>

void startCountDown(engine::TimerOwner& owner, std::string_view key, int seconds,
                    std::function<void(int)> onSecond, std::function<void()> onDone) {
    seconds = std::max(seconds, 0);
    onSecond(seconds);
    owner.unschedule(key);
    owner.schedule(key, 1,
                   [&owner, key = std::string(key), seconds, onSecond = std::move(onSecond),
                    onDone = std::move(onDone)](float /*dt*/) mutable {
                       if (--seconds > 0) return onSecond(seconds);
                       owner.unschedule(key);
                       if (onDone) onDone();
                   });
}

std::string minutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

std::string hoursMinutesAndSeconds(int seconds) {
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{}", seconds / 3600, minutesAndSeconds(seconds % 3600));
}
