/*
 * Turns rewards into item cells with a count and, where wanted, a tooltip. fillRewardStrip empties
 * the list and builds its cells through rewardCell, which takes a type or a name;
 * appendRewardCells keeps what is there and goes by name alone.
 */
#include "items/cell/reward_strip.h"

#include "common/tables/item_data_mgr.h"
#include "engine/ui/list_view.h"
#include "items/cell/goods_item.h"

engine::Ref<GoodsItem> rewardCell(const Reward& reward) {
    auto cell = GoodsItem::create();
    if (!cell) return nullptr;
    // A name wins over the type id. Only a reward without a name puts its type id in the cell's
    // own tag as well.
    if (reward.name.empty()) {
        cell->setGoodsId(reward.typeId);
        cell->setTag(reward.typeId);
    } else {
        cell->setGoodsName(reward.name);
    }
    cell->setGoodsNum(reward.count);
    cell->addLookItemInfoEvent(ItemViewSource::TypeOnly);
    return cell;
}

void fillRewardStrip(engine::ListView& list, const std::vector<Reward>& rewards) {
    list.clearItems();
    for (const Reward& reward : rewards) {
        if (auto cell = rewardCell(reward)) list.pushItem(cell);
    }
}

void appendRewardCells(engine::ListView& list, const std::vector<Reward>& rewards, RewardTooltip tooltip) {
    for (const Reward& reward : rewards) {
        const auto* item = ItemDataMgr::Inst()->FindItemDataByName(reward.name);
        if (!item) continue;
        GoodsItem* cell = list.pushItem(GoodsItem::create());
        cell->setGoodsId(item->typeId);
        cell->setGoodsNum(reward.count);
        // With None no listener is added, so the cell's icon stays untouchable.
        if (tooltip != RewardTooltip::None)
            cell->addLookItemInfoEvent(ItemViewSource::TypeOnly, 0, tooltip == RewardTooltip::WithMenu);
    }
}
