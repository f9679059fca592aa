// The settings window: the sound and music switches, the change of role, and three pages.
#pragma once

#include <array>

#include "common/kit/tab_strip.h"
#include "common/windows/base_panel.h"

class SettingLayer : public engine::Layer {
public:
    bool init() override;
    void SetLayerView(int page);

private:
    static constexpr int kPageCount = 3;

    void addTab(engine::Widget& root, int page);

    TabStrip tabs_;
    std::array<engine::Ref<BasePanel>, kPageCount> pages_;
};
