// Takes the server's short pushes about bosses, activities and welfare, and lights the red dots for them.
#pragma once

#include <map>

#include "common/kit/net_mgr.h"

class MainBubblePushMgr : public NetMgr {
public:
    static MainBubblePushMgr* inst();
    MainBubblePushMgr();

    // The tab of the activity center for each pushed activity, by id.
    const std::map<int, int>& pushedActivities() const { return activities_; }

private:
    int handlePush(const netMessage& message);
    void noteActivities(std::string_view text);

    std::map<int, int> activities_;
};
