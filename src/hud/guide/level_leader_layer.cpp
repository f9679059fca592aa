/*
 * Fills the level guide once, when it is created: the jumps that the money manager gives for
 * experience on one list, the rewards of one gift box on the other. Taps lead on through JumpMgr.
 */
#include "hud/guide/level_leader_layer.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "common/widgets/line_layout.h"
#include "common/widgets/under_line_component.h"
#include "hud/guide/game_leader_mgr.h"
#include "hud/guide/jump_mgr.h"
#include "items/cell/goods_item.h"
#include "shop/money/money_mgr.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;

namespace {

// The jump table maps this id to welfare(4).
constexpr int kCheapBoxesJump = 1019;
constexpr int kGiftBoxName = 20880;
constexpr Color kLinkColor{140, 255, 0};
constexpr Color kPlainColor{225, 201, 136};

// Adds two list items per jump: a hidden bullet that only takes up space, then the visible line.
void addLink(ListView& list, const JumpMgr::JumpData& jump) {
    const std::string bullet = uiImage("public_ui/p_point_green");
    list.pushItem(make<Image>(bullet))->setVisible(false);  // a spacer

    const auto label = make<Text>(jump.name, 22, jump.isLink ? kLinkColor : kPlainColor);
    if (jump.isLink) {
        make<UnderLineComponent>()->attachToNode(label.get());
        // The id is copied into the handler, which runs long after this call has ended.
        label->onTap([id = jump.id] { JumpMgr::inst()->JumpLayerById(id); });
    }
    const auto line = make<LineLayout>();
    line->setAlignment(LineLayout::Alignment::Middle);
    line->addNode(make<Image>(bullet));
    line->addNode(label, 10);
    line->updateLayout();
    list.pushItem(line);
}

// The box is found by comparing names with the translated text, so both must match exactly.
// Without a match the list stays empty.
void addRewards(ListView& list) {
    const auto& boxes = GiftBoxMgr::Inst()->cheapBoxes();
    const auto box = std::ranges::find(boxes, tr(kGiftBoxName), &GiftBoxMgr::CheapBoxData::name);
    if (box == boxes.end()) return;
    for (const auto& reward : box->rewards) {
        GoodsItem* cell = list.pushItem(GoodsItem::create());
        cell->setGoodsName(reward.name);
        cell->setGoodsNum(reward.count);
        cell->addLookItemInfoEvent();
    }
}

}  // namespace

bool LevelLeaderLayer::init() {
    Widget* root = addLayout(*this, "level_leader");
    if (!root) return false;
    root->get("btn_close")->onTap([] { GameLeaderMgr::Inst()->CloseLevelLeaderLayer(); });
    root->get("btn_go")->onTap([] { JumpMgr::inst()->JumpLayerById(kCheapBoxesJump); });
    for (const int id : MoneyMgr::Inst()->jumpIdsOf(MoneyType::Experience))
        addLink(*root->get<ListView>("list"), JumpMgr::inst()->jump(id));
    auto* rewards = root->get<ListView>("item_list");
    addRewards(*rewards);
    // Must follow addRewards: the notice shows if the box was not found or holds no rewards.
    root->get("no_offer")->setVisible(rewards->itemCount() == 0);
    return true;
}
