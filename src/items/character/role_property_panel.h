// The character window's page of health, experience, attributes, fight power and buffs.
#pragma once

#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"

class RolePropertyPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void LoadData() override { UpdateProperty(); }
    void UpdatePanelView() override { UpdateProperty(); }

    void UpdateProperty();

private:
    struct Gauge {
        engine::Bar* bar;
        engine::Text* text;

        void show(int64_t value, int64_t maximum) const;
    };

    void showAttributes();
    void showBuffs();

    std::vector<Gauge> gauges_;  // HP, MP, experience
    std::vector<engine::Text*> values_;
    engine::Widget* fightAnchor_ = nullptr;
    engine::ListView* buffs_ = nullptr;
};
