// The server list: groups of twelve on the left, the servers of the chosen group on the right.
#pragma once

#include "common/kit/row_list.h"
#include "common/windows/base_panel.h"

class ChooseServerPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void UpdatePanelView() override;

private:
    static constexpr int kNone = -1;

    void selectListItem(int group);
    engine::Ref<engine::Widget> initServerItem(int index);
    void markServer(engine::Widget& item);
    void confirm() const;

    RowList groups_;
    engine::ListView* serverRows_ = nullptr;
    engine::Ref<engine::Widget> serverModel_;
    base::Weak<engine::Widget> marked_;
    int chosen_ = kNone;  // An index into the server list.
};
