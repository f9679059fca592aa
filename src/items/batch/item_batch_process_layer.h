// The count window of batch use and breakdown: the item, a count input, confirm and cancel.
#pragma once

#include <string>

#include "common/kit/popup.h"
#include "items/batch/item_batch_process_mgr.h"

class ButtonSlider;

class ItemBatchProcessLayer : public Popup {
public:
    using Mode = ItemBatchProcessMgr::Mode;
    using Scope = ItemBatchProcessMgr::Scope;

    ItemBatchProcessLayer(int itemId, Mode mode, Scope scope) : itemId_(itemId), mode_(mode), scope_(scope) {}
    bool init() override;

    int chosenCount() const { return count_; }
    int total() const { return total_; }

private:
    void addSlider(engine::Node& marker);
    void findItem(engine::Widget& cellMarker);
    void confirm();
    // Shares the count out over the type's stacks, the bound ones first. False when the type is gone.
    bool useAllStacks();

    int itemId_;
    Mode mode_;
    Scope scope_;
    ButtonSlider* slider_ = nullptr;
    int count_ = 1;
    int total_ = 0;
    std::string typeName_;
    int typeId_ = -1;
};
