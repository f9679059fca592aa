// Base of the full-screen shops: a row of tabs, each over a ShopItemPanel.
#pragma once

#include <functional>

#include "common/kit/tab_strip.h"
#include "shop/store/shop_item_panel.h"

// Its layout is made from the template "shop_window".
class ShopWindow : public engine::Layer {
public:
    // A tab that does not exist changes nothing.
    void SetLayerTag(int tab);
    void UpdateMoney();
    // Null when no tab shows that list.
    ShopItemPanel* panelOf(int shopTag) const;

protected:
    bool load(std::string_view layoutName, std::function<void()> close);

    template <class Panel>
    void addTab(int captionString) {
        panels_.push_back(engine::make<Panel>(addPage(captionString)));
    }

private:
    engine::Widget& addPage(int captionString);

    engine::Widget* root_ = nullptr;
    TabStrip tabs_;
    std::vector<engine::Ref<ShopItemPanel>> panels_;
};
