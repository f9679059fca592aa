// The choice window of a gift box: one row an item, a hold shows the item, and Take keeps the chosen one.
#pragma once

#include <vector>

#include "common/kit/popup.h"
#include "common/kit/row_list.h"

class ItemSelectLayer : public Popup {
public:
    explicit ItemSelectLayer(int boxId) : boxId_(boxId) {}
    bool init() override;

    // Rebuilds the rows from the manager's offer, for the box named; the choice starts over.
    void initItemsInfo(int boxId);
    // 0 while none is chosen.
    int chosen() const { return chosen_; }

private:
    void choose(int row);
    void LookUpInfo();
    void getCallBack();

    RowList rows_;
    std::vector<int> choiceOfRow_;
    int boxId_;
    int chosen_ = 0;
};
