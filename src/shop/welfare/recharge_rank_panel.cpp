/*
 * Shows the player's own recharge and place above a list of prize bands. UpdatePanelView() sends
 * the request and draws nothing itself; InitInfo(), which refresh() reaches, draws what GiftBoxMgr
 * holds. The row titles are coloured pieces made by two static methods that use no panel state.
 */
#include "shop/welfare/recharge_rank_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "items/cell/reward_strip.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;
using namespace welfare;

namespace {

constexpr int kRankTimeFlagString = 51600;
constexpr int kPlaceString = 20888, kNameEndString = 20889, kAmountString = 20890, kEndString = 20891,
              kStartString = 20892, kBandString = 20893, kBandEndString = 20894, kUnrankedString = 20895;
constexpr int kTopPlaces = 3;
constexpr float kTitleX = 10;

}  // namespace

std::vector<Piece> RechargeRankPanel::GetTheFirstThreeDesc(int place, const std::string& name, int amount) {
    std::vector<Piece> pieces{words(tr(kStartString), kLabelColor),
                              words(std::to_string(place), kFigureColor),
                              words(tr(kPlaceString), kLabelColor)};
    // With an amount of 0 the name and the amount are left out, and the line has four pieces
    // instead of seven.
    if (amount != 0) {
        pieces.push_back(words(name, kFigureColor));
        pieces.push_back(words(tr(kNameEndString), kLabelColor));
        pieces.push_back(words(tr(kAmountString, amount), kFigureColor));
    }
    pieces.push_back(words(tr(kEndString), kLabelColor));
    return pieces;
}

std::vector<Piece> RechargeRankPanel::GetOtherRankDesc(int from, int to) {
    return {words(tr(kStartString), kLabelColor), words(tr(kBandString, from, to), kFigureColor),
            words(tr(kBandEndString), kLabelColor)};
}

bool RechargeRankPanel::init() {
    bindCountDown(kRankTimeFlagString);
    // bindCountDown() must come first, as it sets time_. The blank replaces the layout's text
    // until a count arrives.
    time_->setText(" ");
    bindRechargeButton();
    list_ = layout().get<ListView>("list_view");
    model_ = layout().get("item");
    model_->setVisible(false);
    return true;
}

void RechargeRankPanel::UpdatePanelView() {
    GiftBoxMgr::Inst()->sendWaiting(kRechargeRank);
}

void RechargeRankPanel::ClosePanelView() {
    list_->clearItems();
}

void RechargeRankPanel::InitInfo() {
    const auto& data = GiftBoxMgr::Inst()->data();
    auto* recharge = layout().get<Text>("recharge");
    recharge->setText(data.rankRecharge);
    // Has to follow setText(), because the picture is placed by the bounds of the new text.
    placeAfter(*layout().get("img_ingot"), *recharge, 5);
    auto* rank = layout().get<Text>("rank");
    // The place is held as text; a 0 shows the unranked string in red.
    const int place = base::toInt(data.rankPlace);
    rank->setText(place != 0 ? data.rankPlace : tr(kUnrankedString));
    rank->setColor(place != 0 ? kFigureColor : kShortColor);

    list_->clearItems();
    const int rows = static_cast<int>(data.ranks.size());
    for (int r = 1; r <= rows; ++r) {
        // The ranks are keyed from 1 without gaps; a missing key would give a row with a default
        // entry.
        const auto found = data.ranks.find(r);
        const RechargeRank entry = found == data.ranks.end() ? RechargeRank{} : found->second;
        auto* row = list_->pushItem(model_->clone<Widget>());
        row->setVisible(true);
        auto* title = row->get<Text>("title");
        // The coloured line hangs on the title as a child, so the title's own text is emptied.
        title->setText("");
        // The row number picks the wording: rows 1 to 3 name the single place rankFrom, while a
        // row 4 with 4 and 10 names the band from 4 to 10.
        showLine(*title, kBottomLeft,
                 r > kTopPlaces ? GetOtherRankDesc(entry.rankFrom, entry.rankTo)
                                : GetTheFirstThreeDesc(entry.rankFrom, entry.name, entry.amount),
                 {kTitleX, 0});
        fillRewardStrip(*row->get<ListView>("list_view"), entry.rewards);
        list_->pushItem(make<Image>(uiImage("layers_ui/activity_layer/activity_line")));
    }
}
