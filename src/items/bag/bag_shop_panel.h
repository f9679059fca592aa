// The bag window's store tab, which sells everyday goods for gold, one or a hundred at a time.
#pragma once

#include <map>

#include "common/windows/base_panel.h"

class BagShopPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void LoadData() override { updateBagShopPanel(); }

    void updateBagShopPanel();
    // This selection outlasts a new list, which may not have arrived yet.
    void SelectOneBagShopPanelItem(int typeId);

private:
    static constexpr int kNoType = -1;

    struct BagShopItemUI {
        engine::Node* selectionFrame = nullptr;
        int unitPrice = 0;
        std::string name;
    };

    void addEntry(int typeId, int unitPrice);
    void selectOneItem(int typeId);
    void buy(int count) const;

    engine::ListView* list_ = nullptr;
    std::map<int, BagShopItemUI> entries_;
    int selectedType_ = kNoType;
    int rememberedType_ = kNoType;
};
