// The market window: the market's list by category, and the player's own offers beside the bag.
#pragma once

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class MarketBagPanel;
class MarketMainPanel;

class MarketLayer : public engine::Layer {
public:
    enum Tab { kMarketTab = 0, kSellTab = 1 };
    enum View { kMarketList = 0, kOwnOffers = 1 };

    bool init() override;

    // The panels redraw when the answers arrive; the sell tab asks for the own offers each time.
    void SetLayerTag(int tab);
    void UpdateLayer(int view);
    void UpdateMoney();
    void AddBagItem(int itemId);
    void SubBagItem(int itemId);

private:
    TabStrip tabs_;
    engine::Ref<MarketMainPanel> main_;
    engine::Ref<MarketBagPanel> bag_;
    engine::Text* ingots_ = nullptr;
};
