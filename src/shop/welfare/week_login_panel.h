// The login lottery tab: eight day slots; on a login day the slot flips through the prize pool for a while,
// and the server then tells which prize was drawn.
#pragma once

#include <array>
#include <vector>

#include "shop/welfare/welfare_panel.h"

class GoodsItem;

// Shuffles the first `count` entries with the C library's 48-bit generator, seeded with `seed` and the time.
void upsetArray(std::vector<int>& entries, int seed, int count);

class WeekLoginPanel : public WelfarePanel {
public:
    explicit WeekLoginPanel(engine::Widget& page) : WelfarePanel(page) {}

    bool init() override;
    void UpdatePanelView() override;
    void ClosePanelView() override;
    void refresh() override { InitInfo(); }
    void InitInfo();

    const std::vector<int>& displayOrder() const { return order_; }

private:
    void createLotteryItems(engine::Node& slot);
    void rewardBtnCallBack();
    void scheduleCallBack(float dt);
    void changeLotteryItemShow();
    static void runActionGoodsItemGet(GoodsItem& cell);

    engine::Widget* button_ = nullptr;
    std::array<engine::Widget*, 8> slots_{};
    engine::Node* lottery_ = nullptr;
    int steps_ = 0;
    int position_ = 0;
    float elapsed_ = 0;
    int ticks_ = 0;
    std::vector<int> order_;  // prize tags
    int poolSize_ = 0;
    int drawing_ = -1;  // the slot being drawn
};
