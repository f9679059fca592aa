/*
 * Opens and closes the one batch window and carries its messages. The window calls the two senders
 * with the count the player chose, then CloseLayer. The answer to a breakdown comes back through
 * the handler registered in the constructor and is shown as a hint.
 */
#include "items/batch/item_batch_process_mgr.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "items/batch/item_batch_process_layer.h"
#include "net/codec.h"

namespace {

enum MessageId { kDecompose = 1056, kBatchUse = 5167, kDecomposeResult = 5213 };

// The text for result code 0; the other codes are counted from here.
constexpr int kResultTextBase = 50820;
constexpr int kLayerZ = 3;

}  // namespace

ItemBatchProcessMgr* ItemBatchProcessMgr::Inst() {
    return base::singleton<ItemBatchProcessMgr>();
}

ItemBatchProcessMgr::ItemBatchProcessMgr()
    : NetMgr({{kDecomposeResult, &ItemBatchProcessMgr::Handle_MSG_SC_ITEM_BATCH_DECOMPOSE}}) {}

void ItemBatchProcessMgr::CreateLayer(int itemId, Mode mode, Scope scope) {
    window_.openIn(*UINode::Inst(), kLayerZ, itemId, mode, scope);
}

void ItemBatchProcessMgr::CloseLayer() {
    window_.close();
}

// The item id travels in recog and the count in param1.
void ItemBatchProcessMgr::Send_MSG_CS_ITEM_BATCH_USE(int itemId, int count, std::string_view typeName) {
    SendMsg({.id = kBatchUse, .recog = itemId, .param1 = count, .body = Encode6BitBuf(typeName)});
}

void ItemBatchProcessMgr::Send_MSG_CS_ITEM_BATCH_DECOMPOSE(int itemId, int count) {
    SendMsg(kDecompose, itemId, count);
}

// Code 2 shifts the base 50820 by -2, to 50818. The code is widened to 64 bits before it is
// negated, since negating the lowest int would overflow.
int ItemBatchProcessMgr::decomposeResultString(int result) {
    return shiftedId(kResultTextBase, -int64_t{result});
}

int ItemBatchProcessMgr::Handle_MSG_SC_ITEM_BATCH_DECOMPOSE(const netMessage& message) {
    showHint(tr(decomposeResultString(message.recog())));
    return kConsumed;
}

ItemBatchProcessLayer* ItemBatchProcessMgr::layer() const {
    return window_.get();
}
