// The names, costs and descriptions of each job's skills.
#pragma once

#include <array>
#include <map>
#include <span>
#include <string>
#include <vector>

class SkillInfoMgr {
public:
    struct Level {
        int need = 0;
        std::string desc;
    };

    struct SkillInfo {
        int id = 0;
        std::string name;
        int type = 0;
        int jobs = 0;  // the one job that has the skill
        int assistType = 0;
        bool defaultSkill = false;
        int isStream = 0;
        int mp = 0;
        int maxLevel = 0;
        std::array<Level, 5> levels;
    };

    static SkillInfoMgr* Inst();
    SkillInfoMgr();

    // In file order.
    std::span<const SkillInfo> GetOneJobInfo(int job) const;
    const SkillInfo* GetSkillInfo(int job, int skillId) const;

private:
    std::map<int, std::vector<SkillInfo>> byJob_;
};
