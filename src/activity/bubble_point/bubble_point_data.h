// The tables of bubble-point time: experience by level, and the reward ceiling by VIP level.
#pragma once

#include <vector>

class BubblePointData {
public:
    struct ExpRow {
        int level = 0;
        int exp = 0;  // every ten seconds
    };
    struct VipRow {
        int vipLevel = 0;
        int unused = 0;
        int ceiling = 0;
    };

    static BubblePointData* Inst();

    void load();
    // 0 for a level that is not listed.
    int FindExpByLevel(int level) const;
    int FindVipByLevel(int vipLevel) const;

private:
    std::vector<ExpRow> exp_;
    std::vector<VipRow> vip_;
};
