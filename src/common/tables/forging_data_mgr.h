// The forging rules: which equipment is made from what, by job and forging level.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

class ForgingDataMgr {
public:
    struct ForgingInfo {
        int16_t needEquipNum = 0;
        int16_t needTypeIndex = -1;  // the currency, 0 to 2; -1 when needType names none
        std::string productName;
        int productTypeId = -1;
        std::string needEquipName;
        int needEquipTypeId = -1;
        std::string needType;
        int needNum = 0;
    };

    static ForgingDataMgr* Inst();
    ForgingDataMgr();

    // In file order.
    std::span<const ForgingInfo> GetOneJobLevelForgingData(int job, int level) const;
    // Job 0's levels for a job outside 0 to 2.
    const std::vector<int>& GetLevelsInfoByJob(int job) const;
    const ForgingInfo* GetForgingInfoByName(const std::string& productName) const;

private:
    std::map<std::pair<int, int>, std::vector<ForgingInfo>> byJobAndLevel_;
    std::map<std::string, ForgingInfo> byProduct_;
    std::array<std::vector<int>, 3> levels_;
};
