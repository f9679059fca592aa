// The team tab of the mission tracker: the members with their health, or two ways to find a team.
#pragma once

#include <map>
#include <string>

#include "engine/fwd.h"
#include "engine/time/timers.h"

struct TeamMemberInfo;

// A member of the window whose widgets it is given.
class TrackerTeamList : private engine::TimerOwner {
public:
    void attach(engine::ListView& list, engine::Text& memberCount);
    void redraw();

private:
    struct Row {
        engine::Widget* entry;
        engine::Node* selection;
        engine::Bar* health;
        engine::Bar* outOfView;
    };

    void addTeamButtons();
    void addMember(const TeamMemberInfo& member);
    void selectMember(const std::string& name, const engine::Touch& touch);
    void updateTeamPlayerHP();

    engine::ListView* list_ = nullptr;
    engine::Text* memberCount_ = nullptr;
    std::map<std::string, Row> rows_;
};
