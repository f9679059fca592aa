// The gifts of which the player chooses one item.
#pragma once

#include "common/kit/net_mgr.h"

class ItemSelectMgr : public NetMgr {
public:
    static ItemSelectMgr* Inst();

    void Handle_MSG_SC_ITEM_SELECT_REQUEST(const netMessage& message);
};
