// Reads the server's mission text into one record a mission. docs/missions.md describes the text.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/kit/reward.h"
#include "hud/missions/inline_text.h"

class missionSolver {
public:
    using Content = markup::Span;

    using Rewards = Reward;

    struct MissInfo {
        // The first piece of each; empty when there is none.
        std::string_view titleText() const;
        std::string_view descriptionText() const;

        int type = 0;
        std::vector<Content> title;
        std::vector<Content> description;
        std::vector<Content> target;
        std::vector<Rewards> rewards;
        int button = 0;
        int quickId = 0;
        int quickCount = 0;  // the quest log offers the quick mission from 1 on
        int section = 0;     // its place in the text, from 1
    };

    using Missions = std::multimap<int, MissInfo>;

    static missionSolver* Inst();

    // An over-long text leaves the records as they are.
    void SetMissionString(std::string_view text);
    // By type, and within a type in the order of the text.
    const Missions& GetMissInfo() const { return missions_; }
    std::vector<MissInfo> GetMissInfoByType(int type) const;
    void ClearMissInfo() { missions_.clear(); }

private:
    MissInfo& addMission(std::string_view typeField);

    Missions missions_;
};
