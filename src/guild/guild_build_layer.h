// The guild's construction window: its level, what the next level needs, the upgrade, and the donations.
#pragma once

#include <array>

#include "common/kit/popup.h"
#include "common/kit/row_list.h"
#include "engine/ui/widgets.h"

class GuildBuildLayer : public Popup {
public:
    bool init() override;
    // The guild's figures and who may raise its level.
    void updateBuildInfo();
    // One row for each donation the server offers.
    void UpdateDonateInfo();
    void cleanUp();

private:
    void UpgradeCallBack(int tag);
    static void DonateCallBack(int kind);

    std::array<engine::Text*, 6> values_{};
    std::array<engine::Widget*, 3> buttons_{};
    std::array<engine::Text*, 8> descriptions_{};
    RowList rows_;
};
