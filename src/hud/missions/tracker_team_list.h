// The team tab of the mission tracker: the members with their health, or two ways to find a team.
#pragma once

#include "activity/kit/party_rows.h"
#include "engine/fwd.h"

// A member of the window whose widgets it is given.
class TrackerTeamList {
public:
    void attach(engine::ListView& list, engine::Text& memberCount);
    void redraw();

private:
    void addTeamButtons();

    engine::ListView* list_ = nullptr;
    engine::Text* memberCount_ = nullptr;
    PartyRows rows_;
};
