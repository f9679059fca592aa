// Counting seconds down, and showing them as a clock.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/time/timers.h"

// Calls `onSecond` with the seconds left, now and after every second, and `onDone` in place of the call for
// 0, which comes a second from now at the earliest. Replaces a count under the same key; unscheduling the key
// stops it.
void startCountDown(engine::TimerOwner& owner, std::string_view key, int seconds,
                    std::function<void(int secondsLeft)> onSecond, std::function<void()> onDone = {});

// "02:05" and "00:02:05" for 125. What is below 0 shows as 0.
std::string minutesAndSeconds(int seconds);
std::string hoursMinutesAndSeconds(int seconds);
