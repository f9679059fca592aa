// The main screen's offer to wear a better piece, which accepts itself after five seconds.
#pragma once

#include <string>
#include <string_view>

#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"

class AutoTakeOnPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;

    // A slot of -1 leaves the choice to the request. The piece offered is the bag's item of that id, which
    // was judged better: another of the same name may be weaker.
    void SetDesc(std::string_view itemName, int slot, int itemId);

private:
    void TakeOnCallBack();
    void TakeOn();

    engine::Image* icon_ = nullptr;
    std::string itemName_;
    int slot_ = -1;
    int itemId_ = -1;
};
