// The window that uses or breaks down many items at once, and the server's answer to a breakdown.
#pragma once

#include "common/kit/net_mgr.h"
#include "common/kit/window_slot.h"

class ItemBatchProcessLayer;

class ItemBatchProcessMgr : public NetMgr {
public:
    enum class Mode { Decompose, Use };
    enum class Scope { ThisStack, AllOfType };

    static ItemBatchProcessMgr* Inst();
    ItemBatchProcessMgr();

    // While a window is open, further calls change nothing.
    void CreateLayer(int itemId, Mode mode, Scope scope);
    void CloseLayer();
    ItemBatchProcessLayer* layer() const;

    // Body: the type's name, encoded here.
    void Send_MSG_CS_ITEM_BATCH_USE(int itemId, int count, std::string_view typeName);
    void Send_MSG_CS_ITEM_BATCH_DECOMPOSE(int itemId, int count);

    // The text that answers a breakdown's result code: a higher code names a lower text.
    static int decomposeResultString(int result);

private:
    int Handle_MSG_SC_ITEM_BATCH_DECOMPOSE(const netMessage& message);

    WindowSlot<ItemBatchProcessLayer> window_;
};
