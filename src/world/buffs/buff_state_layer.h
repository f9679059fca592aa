// The buff window: a row for each buff with its time left. The next tap anywhere closes it.
#pragma once

#include "common/kit/popup.h"
#include "common/kit/row_list.h"

class BuffStateLayer : public Popup {
public:
    bool init() override;

    void UpdateBuffList();
    void UpdateTimeElapsed();

private:
    RowList rows_;
    engine::Widget* emptyNote_ = nullptr;
};
