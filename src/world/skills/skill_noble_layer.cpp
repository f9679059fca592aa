/*
 * Builds a window with one page per noble stage, each a grid of item cells for the main player's
 * job and sex. The pages are made once in init from what SkillLayerMgr holds at that time.
 */
#include "world/skills/skill_noble_layer.h"

#include "common/kit/widget_kit.h"
#include "common/widgets/under_line_component.h"
#include "hud/guide/game_leader_mgr.h"
#include "items/cell/goods_item.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
// fillPage uses this as the bound for NobleSkillRow::itemTypes, so it must not exceed the six
// entries there.
constexpr int kCellsPerPage = 6;
constexpr int kCellPitch = 100;
constexpr Vec2 kFirstCell{65, -55};  // from the page's top-left corner
constexpr int kGuideTab = 7;

void fillPage(Panel& page, const SkillLayerMgr::NobleSkillRow* stage) {
    for (int i = 0; i < kCellsPerPage; ++i) {
        auto* cell = page.add<Image>(uiImage("public_ui/p_grid_bg"));
        // Heights grow upwards, so rows are subtracted from the page's top. Cell 4 is column 1 of
        // row 1: 165 from the left and 155 below the top.
        cell->setPosition(Vec2(0, page.height()) + kFirstCell +
                          Vec2(i % kColumns, -(i / kColumns)) * kCellPitch);
        // A stage without data for this job and sex still gets its six backgrounds, but no items.
        if (stage)
            GoodsItem::createIn(*cell, stage->itemTypes[i])
                ->addLookItemInfoEvent(ItemViewSource::TypeOnly, 0, true);
    }
}

}  // namespace

bool SkillNobleLayer::init() {
    Widget* root = addCenteredLayout("skill_show_layer");
    if (!root) return false;
    root->get("btn_0")->onTap([] { SkillLayerMgr::Inst()->CloseSkillNobleLayer(); });
    Widget* guideLink = root->get("btn_3");
    make<UnderLineComponent>()->attachToNode(guideLink, kGreen);
    guideLink->onTap([] {
        GameLeaderMgr::Inst()->CreateGameLeaderLayer(kGuideTab);
        SkillLayerMgr::Inst()->CloseSkillNobleLayer();
    });

    const auto& skills = *SkillLayerMgr::Inst();
    auto& player = *PlayerPropertyMgr::Inst();
    auto* pages = root->get<PageView>("equp_page");
    // Stages are numbered from 1, so the last one equals the count.
    for (int stage = 1; stage <= skills.nobleStageCount(); ++stage)
        fillPage(*pages->addPage(),
                 skills.GetNobleSkillData(stage, player.GetSample()->job, player.GetRoleSex()));
    return true;
}
