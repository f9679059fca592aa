// The reinforcement window: four tabs beside one picker of the player's equipment, worn or in the bag. A
// tap in the picker puts an item on the current tab; a long press opens its tooltip.
#pragma once

#include <array>
#include <vector>

#include "base/lifetime.h"
#include "common/kit/paged_grid.h"
#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class GoodsItem;
class ReinforceEvolutionPanel;
class ReinforceInheritPanel;
class ReinforceMainPanel;
class ReinforceShenLuPanel;
struct ItemRecord;

class ReinforceLayer : public engine::Layer {
public:
    enum ItemList { kWornItems = 0, kBagItems = 1 };
    static constexpr float kHoldSeconds = 1.0f;

    bool init() override;

    // Tab 0 to 3; another number does nothing.
    void SetLayerTag(int tab);
    void SetItemTag(int list);
    int currentTab() const { return tabs_.current(); }
    int currentItemList() const { return lists_.current(); }

    void UpdataEvolutionBagPanel();
    // Marks the cell of that item in both reinforcement lists, and no other.
    void SelectOneItem(int itemId);
    void UpdateOneItemItemLevel(int itemId, bool wasWorn, int level);
    void UpdateMoney();
    void UpdateScrap();

    // Each acts while its tab is the current one.
    void SetPreReinforceIcon(int itemId, int listCode);
    void SetPreInheritIcon(int itemId, int listCode);
    void SetPreEvolutionIcon(int itemId, int listCode);
    void SelectOneShenLuEquip(int itemId);
    void UpdateShenLuPanel(bool ok);
    void HandleReinforce(bool ok);
    // After a refused reinforcement.
    void SetReinforceCost();
    void SenReinforceBtnEnable(bool on);
    void InheritResponse(bool ok);
    void EvolutionResponse(bool ok);
    static bool CanItemEvolutionById(int typeId);

private:
    struct ItemIcon {
        int itemId = 0;
        GoodsItem* cell = nullptr;
    };
    using Icons = std::vector<ItemIcon>;

    void InitListView();
    void InitItem();
    void addIcon(Icons& icons, const ItemRecord& item, bool showLevel);
    void clearEvolutionIcons();
    void showIcons(const Icons& icons, bool shown);
    void ViewTagBtnCallBack(int tab);
    void TouchItemCallBack(const ItemIcon& icon, int typeId);
    void CheckInfo() const;
    void OperationPush() const;
    void unmarkSelected(int list);
    bool costTableReady() const;

    engine::Widget* root_ = nullptr;
    TabStrip tabs_;
    TabStrip lists_;
    engine::PageView* view_ = nullptr;
    PagedGrid grid_;
    std::array<Icons, 2> reinforceIcons_;  // by item list
    std::array<Icons, 2> evolutionIcons_;
    std::array<base::Weak<GoodsItem>, 2> selected_;
    engine::Text* gold_ = nullptr;
    engine::Text* ingots_ = nullptr;
    engine::Widget* moneyPanel_ = nullptr;
    engine::Widget* scrapPanel_ = nullptr;
    engine::Ref<ReinforceMainPanel> main_;
    engine::Ref<ReinforceInheritPanel> inherit_;
    engine::Ref<ReinforceShenLuPanel> refining_;
    engine::Ref<ReinforceEvolutionPanel> evolution_;
    // What the last touch was on.
    int touchedItemId_ = -1;
    int touchedListCode_ = -1;
    int touchedTypeId_ = -1;
};
