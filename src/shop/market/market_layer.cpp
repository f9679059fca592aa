/*
 * Builds the market window, whose first tab holds the market's list and whose second holds the
 * player's offers and bag. Taps go to MarketMgr, and the answers come back through UpdateLayer,
 * which redraws the panel that the view number names. UpdateLayer and the bag calls skip a panel
 * that has not been made yet, while UpdateMoney needs init to have made the ingots text.
 */
#include "shop/market/market_layer.h"

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "shop/market/market_bag_panel.h"
#include "shop/market/market_main_panel.h"
#include "shop/market/market_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr int kAboutString = 48;
constexpr int kIngotsString = 855;
constexpr int kFirstTabString = 2200;
constexpr float kIngotsGap = 8;

}  // namespace

bool MarketLayer::init() {
    Widget* root = addLayout(*this, "market_layer");
    if (!root) return false;
    root->get("btn_close")->onTap([] { MarketMgr::Inst()->CloseMarketLayer(); });
    root->get<Text>("desc_0")->setText(tr(kAboutString));
    auto* ingotsCaption = root->get<Text>("desc_1");
    ingotsCaption->setText(tr(kIngotsString));
    ingots_ = ingotsCaption->parent()->add<Text>("", ingotsCaption->fontSize(), ingotsCaption->color());
    ingots_->place(ingotsCaption->position() + Vec2{ingotsCaption->width() + kIngotsGap, 0}, kLeft);

    // Tab 0 pairs with panel_0 and string 2200, tab 1 with panel_1 and string 2201.
    for (int tab = 0; tab < 2; ++tab)
        tabs_.addPair(*root, "layer_tag_", root->get(numbered("panel_", tab)), tr(kFirstTabString + tab),
                      {.selectedColor = kSelectedTabCaptionColor});
    tabs_.onTap([this](int tab) { SetLayerTag(tab); });
    // The market tab is chosen while main_ and bag_ are still null, which works because
    // SetLayerTag uses only the tab strip and MarketMgr.
    SetLayerTag(kMarketTab);
    main_ = make<MarketMainPanel>(*root->get("panel_0"));
    bag_ = make<MarketBagPanel>(*root->get("panel_1"));
    UpdateMoney();
    return true;
}

void MarketLayer::SetLayerTag(int tab) {
    if (tab == kSellTab) MarketMgr::Inst()->RequestOwnData();
    tabs_.select(tab);
}

void MarketLayer::UpdateLayer(int view) {
    if (view == kMarketList && main_) main_->UpdatePanelView();
    if (view == kOwnOffers && bag_) bag_->UpdatePanelView();
}

void MarketLayer::UpdateMoney() {
    ingots_->setText(std::to_string(PlayerPropertyMgr::Inst()->GetSample()->ingots));
}

void MarketLayer::AddBagItem(int itemId) {
    if (bag_) bag_->AddBagItem(itemId);
}

void MarketLayer::SubBagItem(int itemId) {
    if (bag_) bag_->SubBagItem(itemId);
}
