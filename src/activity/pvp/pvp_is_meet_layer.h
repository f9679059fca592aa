// The arena's sign-up checks: the party's own, before the sign-up goes out, and the list of days that the
// server gives as its reason for a refusal. It draws nothing; its answers are hint lines.
#pragma once

#include <string>

namespace activity {
struct ArenaConditions;
}

class PvpIsMeetLayer {
public:
    // Signs the party up when every member has the level, the party is complete and the player leads it;
    // otherwise names the first condition that fails.
    void IsMeetConditions() const;
    // The days on which the arena is open, after the server has refused the sign-up.
    void PromptErroe() const;
};

// The refusal's text: its opening, then each day of the conditions, joined by "、".
std::string arenaDaysText(const activity::ArenaConditions& conditions);
