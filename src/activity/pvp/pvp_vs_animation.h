// The splash before an arena fight: both parties, five members a side with their job and name, and a count
// in picture digits until the fight begins.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "activity/pvp/pvp_protocol.h"
#include "common/kit/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class PvpVSAnimation : public Popup {
public:
    static constexpr int kSlots = 5;

    // An opposing member as the server names it.
    using OtherTema = pvp::Opponent;

    bool init() override;
    // Adds a member of the opposing party, in the order of arrival.
    void CheckLevelAndName(const OtherTema& member);
    // Fills side 1 from the player's party and side 2 from the opposing members.
    void UpdateTeam();
    // Counts down from `seconds`, and closes the splash at the end.
    void UpdateTimer(int seconds);

    const std::vector<OtherTema>& opponents() const { return opponents_; }

private:
    struct Slot {
        engine::Image* job = nullptr;
        engine::Text* name = nullptr;
    };

    void UpdateDisplay(int secondsLeft);
    static void fill(Slot& slot, int job, const std::string& name);

    // By side, then slot.
    std::array<std::array<Slot, kSlots>, 2> slots_;
    engine::Image* timeout_ = nullptr;
    std::vector<OtherTema> opponents_;
};
