// The gifts of which the player chooses one item: the offer that the server sends and the answer.
#pragma once

#include <map>

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"
#include "items/select/item_select_protocol.h"

class ItemSelectLayer;

class ItemSelectMgr : public NetMgr {
public:
    using item = item_select::Entry;

    static ItemSelectMgr* Inst();

    // Handed on by the server-script channel. Opens the window, or fills the one that is open.
    int Handle_MSG_SC_ITEM_SELECT_REQUEST(const netMessage& message);
    void Send_MSG_CS_ITEM_SELECT_REQUEST(int boxId, int choice);

    void CreateLayer(int boxId);
    void CloseLayer();
    ItemSelectLayer* layer() const;

    int boxId() const { return boxId_; }
    const std::map<int, item>& offer() const { return offer_; }

private:
    WindowSlot<ItemSelectLayer> window_;
    int boxId_ = 0;
    std::map<int, item> offer_;
};
