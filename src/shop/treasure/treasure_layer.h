// The treasure window: the lottery tab and the points store tab.
#pragma once

#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class TreasureLotteryPanel;
class TreasureStorePanel;

class TreasureLayer : public engine::Layer {
public:
    bool init() override;
    // Refreshes the tab, also when it is the one shown. Another index does nothing.
    void SetLayerTag(int tab);
    int selectedTab() const { return tabs_.current(); }

private:
    void initViewTag(engine::Widget& root);

    TabStrip tabs_;
    engine::Ref<TreasureLotteryPanel> lottery_;
    engine::Ref<TreasureStorePanel> store_;
};
