/*
 * Fills lists with reward cells, shows a monster's animation in a node, picks a boss icon and
 * moves a panel sideways. The functions do not call each other and keep no state: what they make
 * is handed to the list or node passed in. The slide marks its action with a tag, by which the
 * next call finds it.
 */
#include "activity/kit/reward_strip.h"

#include "base/format.h"
#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "engine/action/actions.h"
#include "engine/ui/list_view.h"
#include "items/cell/goods_item.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr int kSlideTag = 7301;
constexpr int kIdleAction = 0;
constexpr int kFacingDown = 4;

}  // namespace

void fillRewardStrip(engine::ListView& list, const std::vector<Reward>& rewards) {
    list.clearItems();
    for (const Reward& reward : rewards) {
        GoodsItem* cell = list.pushItem(GoodsItem::create());
        // The name decides: a reward with a name ignores its typeId, and its cell gets no tag.
        if (reward.name.empty()) {
            cell->setGoodsId(reward.typeId);
            cell->setTag(reward.typeId);
        } else {
            cell->setGoodsName(reward.name);
        }
        cell->setGoodsNum(reward.count);
        cell->addLookItemInfoEvent(ItemViewSource::TypeOnly);
    }
}

void appendRewardCells(engine::ListView& list, const std::vector<Reward>& rewards, RewardTooltip tooltip) {
    for (const Reward& reward : rewards) {
        const auto* item = ItemDataMgr::Inst()->FindItemDataByName(reward.name);
        if (!item) continue;
        GoodsItem* cell = list.pushItem(GoodsItem::create());
        cell->setGoodsId(item->typeId);
        cell->setGoodsNum(reward.count);
        if (tooltip != RewardTooltip::None)
            cell->addLookItemInfoEvent(ItemViewSource::TypeOnly, 0, tooltip == RewardTooltip::WithMenu);
    }
}

void showMonsterPreview(engine::Node& holder, int monsterId, int scaleXPercent, int scaleYPercent) {
    holder.removeAllChildren();
    auto anim = actorSequFrameAnimManager::Inst()->CreateActorMonsterAnim(monsterId);
    anim->setAnchor({0, 0});
    // The float divisor keeps the fraction: 80 percent gives 0.8, where whole division would give
    // 0.
    anim->setScale(scaleXPercent / 100.0f, scaleYPercent / 100.0f);
    anim->Play(kIdleAction, kFacingDown, true);
    holder.addChild(anim);
}

std::string bossIconPath(int monsterId) {
    return imageOr(uiImage(base::format("public_ui/boss_icon/boss_icon_%d", monsterId)),
                   uiImage("public_ui/boss_icon/boss_icon_unknow"));
}

void slidePanelTo(engine::Node& panel, float x, float seconds) {
    // Without this the old slide and the new one would both move the panel; its actions under
    // other tags run on.
    panel.stopActionsByTag(kSlideTag);
    panel.run(engine::act::moveTo(seconds, {x, panel.position().y}), kSlideTag);
}
