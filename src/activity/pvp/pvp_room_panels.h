// The team arena's side panels, the waiting room's and the fight room's, with the fight room's death notice
// and the box that asks whether to leave the arena.
#pragma once

#include "activity/kit/side_panel_layer.h"
#include "common/kit/popup.h"

// Both rooms' panels: the clock as minutes and seconds, the party, and the way out.
class PvpRoomPanel : public ActivitySidePanel {
public:
    // A second off the clock, with the seconds that are left.
    void UpdateTimer(int secondsLeft);

protected:
    using ActivitySidePanel::ActivitySidePanel;

    // Counts the seconds down every second from now on; the clock shows what is left from the first second.
    void startClock(int seconds);
    // Each second on which the clock still runs, after it has moved on.
    virtual void onClockSecond() {}
    void onLeave() override;

private:
    void showClock(int seconds) const;
};

// The waiting room between fights.
class PvpTeamInfoLayer : public PvpRoomPanel {
public:
    PvpTeamInfoLayer();
    // Fights won, the fight now of all fights, and the seconds until the next.
    void UpdateInfo(int wins, int current, int total, int seconds);
};

// The fight room. After the player's death it counts the revives down in hint lines and then says how the
// fight ends for the player.
class PvpTeamInfoAndAttackLayer : public PvpRoomPanel {
public:
    static constexpr int kRevives = 7;

    PvpTeamInfoAndAttackLayer();
    bool init() override;
    // The figure of the room, and the seconds that the fight lasts.
    void UpdateInfo(int figure, int seconds);
    // What a fight result means for the player.
    void updateAttackExitText(int code);

private:
    void onClockSecond() override;
    void showExitText(int textId);

    int reviveCount_ = kRevives;
    bool exitTextShown_ = false;
};

// "You have fallen", for two seconds.
class PvpDeadLayer : public engine::Layer {
public:
    static constexpr int kLifeSeconds = 2;

    bool init() override;
    // Starts the notice's life; once it runs, another call leaves it as it is.
    void UpdateDisplay();
};

// Leave the arena? Yes, no, and a close button that says no.
class PvpPromptLayer : public Popup {
public:
    enum Tag { kYes = 5, kNo = 6 };

    bool init() override;
    void ButtonCallback(int tag);
};
