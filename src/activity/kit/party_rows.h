// The members of the player's team as rows of a list: job icon, name, level and a health bar that follows the
// member while the list is shown. The mission tracker's team tab and the activities' side panels share it.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/fwd.h"
#include "engine/geometry.h"
#include "engine/time/timers.h"

struct TeamMemberInfo;

class PartyRows : private engine::TimerOwner {
public:
    // What a member who is not in view shows.
    enum class OutOfView {
        kGreyRow,     // an empty bar, the whole row faint
        kGreyLabels,  // an empty bar, name and level faint
        kKeep,        // what it showed last
    };

    struct Style {
        std::string jobIcon;  // a picture path with "%d" for the job
        float jobIconScale = 1;
        engine::Color levelColor;
        int firstTag = 0;  // the first row's tag; the others count on
        OutOfView outOfView = OutOfView::kGreyLabels;
        // The bars follow health from the rebuild on; otherwise they stand empty until the first second.
        bool healthAtOnce = true;
    };

    // Called with the member's name after the row has been marked.
    using OnChoose = std::function<void(const std::string& name, const engine::Touch& touch)>;

    void attach(engine::ListView& list, Style style, OnChoose onChoose);

    // Empties the list and adds a row for each member of the team, in its order. Health follows every second
    // while there is a row, and at once if the style says so. Returns the number of rows.
    size_t rebuild();
    void updateTeamPlayerHP();
    // Marks the member's row in place of the one marked before, if either still has a row.
    void choose(const std::string& name);

    const std::string& selected() const { return selected_; }
    bool isSelected(const std::string& name) const;
    bool hasRow(const std::string& name) const { return rows_.contains(name); }

private:
    struct TeamItem {
        engine::Widget* entry;
        engine::Node* selection;
        engine::Text* name;
        engine::Text* level;
        engine::Bar* health;
        engine::Bar* outOfView;
    };

    void addMember(const TeamMemberInfo& member, int tag);

    engine::ListView* list_ = nullptr;
    Style style_;
    OnChoose onChoose_;
    std::map<std::string, TeamItem> rows_;
    std::string selected_;
};

// The members' own picture of the job, as the activities' side panels show it.
PartyRows::Style activityPartyStyle(PartyRows::OutOfView outOfView);
