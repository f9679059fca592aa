// The equipment doll of the character and bag windows: the hero's picture amid what the hero wears.
#pragma once

#include <array>
#include <optional>

#include "common/windows/base_panel.h"
#include "engine/ui/widgets.h"
#include "items/records/equip_slot.h"

class GoodsItem;
struct ItemRecord;

// Its layout is the template `equip_doll`.
class RoleEquipPanel : public BasePanel {
public:
    using BasePanel::BasePanel;

    bool init() override;
    void LoadData() override;

    void InitEquip();
    // A body look of -1 means that of the worn cloth. The weapon is always drawn from what is worn.
    void AddOneEquip(int itemId, int slot, int bodyLook, int weaponLook);
    void SubOneEquip(int slot, int bodyLook, int weaponLook);
    void UpdateLevel();
    void SetShowIconScale(float scale);
    void SetBodyCloth(int look);
    void SetBodyWeapon();
    void PutOnWing();

private:
    enum Page { kOrdinaryPage = 0, kNoblePage = 1, kPageCount };

    struct Slot {
        engine::Text* caption = nullptr;  // also marks the cell's place
        GoodsItem* cell = nullptr;
        std::optional<int> look;
    };

    void bindPages();
    void bindFigure();
    void PlayEffect();
    void showPage(Page page);
    void showIdentity();
    void fillSlot(int slot, const ItemRecord& item);
    void emptySlot(int slot);
    void drawFigure(int bodyLook);

    std::array<Slot, kEquipSlotCount> slots_;
    std::array<engine::Widget*, kPageCount> pages_{};
    std::array<engine::Widget*, kPageCount> switches_{};
    engine::Widget* checkBack_ = nullptr;
    engine::CheckBox* showCheck_ = nullptr;
    engine::Text* level_ = nullptr;
    engine::Text* name_ = nullptr;
    engine::Image* jobIcon_ = nullptr;
    engine::Image* wing_ = nullptr;
    engine::Image* body_ = nullptr;
    engine::Image* weapon_ = nullptr;
    int bodyLook_ = 0;
    float figureScale_ = 1.2f;
};
