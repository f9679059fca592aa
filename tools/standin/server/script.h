// Message 942, by which the server's scripts set the state of activities, pass notices and open windows.
#pragma once

#include <string>
#include <utility>

#include "standin/link/wire.h"

namespace standin::script {

inline constexpr int kMessage = 942;
// What a script message is about, by its recog.
enum Subject { kState = 1, kNotice = 1300 };

// A script's text for one of the client's script handlers.
inline Message line(int subject, std::string text) {
    return {.id = kMessage, .recog = subject, .body = std::move(text)};
}

// The state of an activity, for the activity tracker: `event` names the activity, and `state` 0 ends it.
inline Message state(int event, int state, int seconds = 0) {
    return {.id = kMessage,
            .recog = kState,
            .param1 = event,
            .param2 = state,
            .param3 = seconds,
            .body = "state"};
}

// A line of the notice box.
inline Message notice(std::string text) {
    return line(kNotice, std::move(text));
}

}  // namespace standin::script
