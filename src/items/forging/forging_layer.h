// The forging window: equipment, rune, shield and bead tabs.
#pragma once

#include <array>

#include "common/kit/tab_strip.h"
#include "common/windows/base_panel.h"
#include "engine/scene/node.h"

class ForgingLayer : public engine::Layer {
public:
    static constexpr int kTabs = 4;

    bool init() override;

    void SetLayerTag(int tab);
    // Redraws the page of a tab whose data have arrived; other values do nothing.
    void UpdateLayer(int tab);
    int currentTab() const { return tabs_.current(); }

private:
    void TagButtonCallBack(int tab);

    TabStrip tabs_;
    std::array<engine::Ref<BasePanel>, kTabs> panels_;
};
