/*
 * Draws the recharge tiers as rows of four cells, cloned from two hidden models in the layout.
 * Cells are built in the order of VipMgr's tiers, so a cell's place in cells_ is also its tier's
 * index there, and the server's tier id is one more. Showing the tab rebuilds every cell; between
 * showings, a bonus that has been used is merely hidden.
 */
#include "shop/vip/recharge_panel.h"

#include "common/tables/string_table.h"
#include "shop/vip/vip_art.h"
#include "shop/vip/vip_mgr.h"

using namespace engine;
using namespace vip;

namespace {

constexpr int kBonusString = 20310;

constexpr int kCellsPerRow = 4;
constexpr float kCellGap = 5;
constexpr Size kPriceGlyph{22, 36};
constexpr Size kIngotGlyph{18, 26};
constexpr Size kBonusGlyph{19, 25};

// A bonus that doubles the ingots is shown in red.
void showBonus(Widget& cell, const RechargeInfo& tier) {
    cell.get<Text>("txt_first")->setText(tr(kBonusString, tier.addIngot));
    // For 100 ingots, a bonus of 100 gives 100 percent in red, and one of 99 gives 99 percent in
    // the plain look.
    const bool doubles = tier.addIngot >= tier.ingot;
    const std::string tone = doubles ? "_red" : "";
    showLine(
        *cell.get("add_num_pos"), kLeft,
        {digits(wholePercent(tier.addIngot, tier.ingot), "vip_recharge_first_add_num" + tone, kBonusGlyph),
         picture("vip_recharge_first_add_percent" + tone)});
    if (doubles) cell.get<Image>("add_back")->setImage(art("vip_recharge_first_add_back_red"));
}

void hideBonus(Widget& cell) {
    cell.get<Text>("txt_first")->setText("");
    for (const char* part : {"add_back", "add_num_pos", "img_first_bg"}) cell.get(part)->setVisible(false);
}

}  // namespace

bool RechargePanel::init() {
    list_ = layout().get<ListView>("list_view");
    rowModel_ = layout().get("item_con");
    cellModel_ = layout().get("item_bg");
    // The models serve only as sources for clones, and each clone is made visible when it is
    // placed.
    rowModel_->setVisible(false);
    cellModel_->setVisible(false);
    return true;
}

void RechargePanel::UpdatePanelView() {
    // cells_ points at widgets inside the list, so the two must be emptied together.
    list_->clearItems();
    cells_.clear();
    Widget* row = nullptr;
    for (const RechargeInfo& tier : VipMgr::Inst()->tiers()) {
        // createItem adds to cells_, so its size is the index of the next tier: six tiers start
        // rows at 0 and 4. Index 0 always starts one, so row is set before its first use.
        if (cells_.size() % kCellsPerRow == 0) {
            row = list_->pushItem(rowModel_->clone<Widget>());
            row->setVisible(true);
        }
        createItem(*row, tier);
    }
}

void RechargePanel::createItem(Node& row, const RechargeInfo& tier) {
    // Read before the cell is added. Index 5 falls in column 1 of the second row.
    const auto index = static_cast<int>(cells_.size());
    const int column = index % kCellsPerRow;
    Widget* cell = cells_.emplace_back(row.addChild(cellModel_->clone<Widget>(), column));
    cell->setVisible(true);
    // With cells 100 wide, column 2 is shifted by 2 * (100 + 5) = 210.
    cell->setPosition(cell->size().center() +
                      Vec2(static_cast<float>(column) * (cell->width() + kCellGap), 0));
    cell->setTag(index);
    cell->onTap([index] { VipMgr::Inst()->startRecharge(index); });

    cell->get<Image>("img_box")->setImage(art(numbered("vip_recharge_box_", index)));
    showLine(*cell->get("price_pos"), kCenter,
             {digits(tier.money, "vip_recharge_num", kPriceGlyph), picture("vip_recharge_yuan", kIconGap)});
    showLine(*cell->get("txt_ingot"), kCenter,
             {digits(tier.ingot, "vip_recharge_ingot_num", kIngotGlyph), ingotIcon()});
    tier.isFirst ? showBonus(*cell, tier) : hideBonus(*cell);
}

void RechargePanel::UpdateIsFirst(int tierId, bool isFirst) {
    // Tier 1 is cells_[0]. Until the tab has been filled cells_ is empty, and every id is passed
    // over.
    if (!isFirst && tierId >= 1 && tierId <= std::ssize(cells_)) hideBonus(*cells_[tierId - 1]);
}
