// The friend applications, ticked, to be agreed to together or all dropped.
#pragma once

#include "common/kit/popup.h"
#include "common/kit/ticked_list.h"

class FriendAgrAddLayer : public Popup {
public:
    bool init() override;

    void UpdataList();
    bool IsSelectAllitem() const { return rows_.allBoxTicked(); }

private:
    void rowTurned(int index, bool ticked);

    TickedList rows_;
};
