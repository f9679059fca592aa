/*
 * Lists the manager's cheapBoxes as rows and turns a tap on a row's button into a buy request.
 * InitInfo rebuilds the rows from the manager's data and gives each one its index in that list as
 * a tag. The tag comes back to buyBtnCallBack, which looks the box up again and checks VIP level
 * and ingots before anything is sent. The ingot count comes from the player's properties, both for
 * the figure shown and for the price check.
 */
#include "shop/welfare/cheap_gift_box.h"

#include "base/format.h"
#include "base/text.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "items/cell/reward_strip.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using namespace welfare;

namespace {

constexpr int kIngotsFlagString = 20839, kBuyString = 20840;
constexpr int kOfferString = 20841, kWorthString = 20842, kVipString = 20844, kLimitString = 20845,
              kPriceString = 20846;
constexpr int kVipTooLowString = 20847, kIngotsTooFewString = 20848;

constexpr Color kOfferColor{255, 226, 33};
constexpr Color kNameColor{239, 175, 85};
constexpr Color kLimitColor{108, 255, 0};
constexpr Color kPriceColor{255, 236, 107};
constexpr Size kGoldGlyph{20, 27};

int ingots() {
    return PlayerPropertyMgr::Inst()->GetSample()->ingots;
}

// Pieces from the anchor to the right, above the row's other children.
void showDescription(Widget& row, std::string_view anchorName, const std::vector<Piece>& pieces) {
    Node& anchor = *row.get(anchorName);
    // The holder becomes a child of the row but takes the anchor's position, so the anchor has to
    // be a direct child of the row for the two to coincide.
    auto holder = make<Node>();
    holder->setPosition(anchor.position());
    row.addChild(holder, 10);
    showLine(*holder, kLeft, pieces);
}

}  // namespace

bool CheapGiftBox::init() {
    layout().get<Text>("recharge_flag")->setText(tr(kIngotsFlagString));
    bindCountDown();
    bindRechargeButton();
    rows_.bind(layout());
    return true;
}

void CheapGiftBox::UpdateWealth() {
    SetIngotNum(ingots());
}

void CheapGiftBox::SetIngotNum(int count) {
    auto* figure = layout().get<Text>("recharge");
    figure->setText(std::to_string(count));
    // Follows setText because the figure's width changes with its digits.
    placeAfter(*layout().get("img_ingot"), *figure);
}

void CheapGiftBox::InitInfo() {
    UpdateWealth();
    // A copy, so the reference box stays valid through the loop even if the manager's list
    // changes.
    const std::vector<CheapBoxData> boxes = GiftBoxMgr::Inst()->data().cheapBoxes;
    rows_.clear();
    for (int i = 0; i < std::ssize(boxes); ++i) {
        const CheapBoxData& box = boxes[i];
        // With a limit of 3, two bought leave the button visible; at three it gives way to
        // already_get.
        const bool canBuy = box.bought < box.limit;
        Widget& row = rows_.add(i, canBuy, [](int tag) { buyBtnCallBack(tag); });
        fillRewardStrip(*row.get<ListView>("list_view"), box.rewards);
        Widget& button = *row.get("btn_get");
        button.setVisible(canBuy);
        setCaption(button, tr(kBuyString));
        row.get("already_get")->setVisible(!canBuy);

        const std::string limit = tr(kLimitString, box.limit);
        // Level 0 leaves the VIP part out. Level 3 gives "(VIP3", then the text of kVipString, the
        // limit and the closing bracket.
        const std::string limitText =
            box.vipLevel >= 1 ? "(VIP" + std::to_string(box.vipLevel) + tr(kVipString) + limit + ")"
                              : "(" + limit + ")";
        showDescription(row, "desc1_pos",
                        {words(tr(kOfferString), kOfferColor),
                         {make<Digits>(std::to_string(box.value),
                                       uiImage("layers_ui/message_layer/message_gold_num"), kGoldGlyph)},
                         words(tr(kWorthString), kOfferColor),
                         words(box.name, kNameColor),
                         words(limitText, kLimitColor, 20)});
        showDescription(row, "desc2_pos",
                        {words(tr(kPriceString), kLabelColor), words(std::to_string(box.price), kPriceColor),
                         picture(uiImage("public_ui/p_m_yuanbao"), 4)});
    }
}

void CheapGiftBox::buyBtnCallBack(int index) {
    const auto& boxes = GiftBoxMgr::Inst()->data().cheapBoxes;
    // The tag dates from the last InitInfo and the list is read anew, so the index is tested
    // against its present size.
    if (index < 0 || index >= std::ssize(boxes)) return;
    const CheapBoxData& box = boxes[index];
    // The level is tested first, so a player short of both level and ingots sees only the VIP
    // message. Holding exactly the price is enough.
    if (VipMgr::Inst()->vipLevel() < box.vipLevel) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kVipTooLowString));
    } else if (ingots() >= box.price) {
        // The request counts boxes from 1, the rows from 0.
        GiftBoxMgr::Inst()->sendWaiting(kCheapBoxBuy, index + 1);
    } else {
        MessageMgr::Inst()->ShowSystemMsg(tr(kIngotsTooFewString));
    }
}
