// The interface of everything that consumes messages. Managers derive from NetMgr (common/kit/net_mgr.h).
#pragma once

#include "net/net_message.h"

class netMessageHandler {
public:
    // Results of handleMessage. Only kConsumed ends the dispatch; after any other the next handler tries.
    static constexpr int kConsumed = 1;
    static constexpr int kNotMine = -1;
    static constexpr int kBadBody = -2;
    static constexpr int kNoConnection = -100;

    virtual ~netMessageHandler() = default;
    virtual int handleMessage(const netMessage& message) = 0;
};
