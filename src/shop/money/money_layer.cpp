/*
 * Lists the player's currencies, each with its amount, a text and, for some, a button. init only
 * prepares the hidden model row; UpdataLayer needs it and rebuilds the list from MoneyMgr's rows
 * on each call. A row stores its MoneyType as a number in the tags of its icon, background and
 * button, and the tap handlers turn that number back into the type. The icon and background open
 * the explanation, while the button leads to the place that belongs to the currency.
 */
#include "shop/money/money_layer.h"

#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "hud/teleport/transfer_mgr.h"
#include "items/reinforce/reinforce_mgr.h"
#include "shop/money/money_explain_layer.h"
#include "shop/money/money_mgr.h"
#include "shop/store/store_mgr.h"
#include "shop/treasure/treasure_mgr.h"
#include "shop/vip/vip_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_layer_mgr.h"

using namespace engine;

namespace {

constexpr int kCirculationCoinString = 40100;
constexpr int kNoGuildString = 3114;
constexpr int kGuildStoreTab = 3;
constexpr int kReinforceForgeTab = 2;
constexpr int kPointsStoreTab = 1;
constexpr int kLotteryTab = 0;
constexpr int kBattlefieldDestination = 10086;

void openExplanation(Widget& sender) {
    MoneyMgr::Inst()->createMoneyExplainLayer(static_cast<MoneyType>(sender.tag()));
}

}  // namespace

bool MoneyLayer::init() {
    Widget* root = addLayout(*this, "money_layer");
    if (!root) return false;
    list_ = root->get<ListView>("listview");
    root->get("close_btn")->onTap([] { MoneyMgr::Inst()->CloseMoneyLayer(); });
    rowModel_ = root->get("tempcell");
    Widget* button = rowModel_->get("btn");
    button->setTouchable(true);
    // addRow gives a row's button only a tag, so this handler has to come along with the clone.
    button->onTap([](Widget& sender) { OnClickedUseBtnCallback(sender.tag()); });
    rowModel_->setVisible(false);
    return true;
}

void MoneyLayer::UpdataLayer() {
    // Cleared first, so that a repeated call does not add the rows twice.
    list_->clearItems();
    // A copy: a button's action may reach the manager while the rows are built.
    const auto rows = MoneyMgr::Inst()->rows();
    for (const auto& [type, data] : rows) {
        if (data.shown) addRow(data);
    }
    list_->scrollToTop();
}

void MoneyLayer::addRow(const MoneyData& data) {
    const auto row = rowModel_->clone<Widget>();
    row->setVisible(true);
    const int tag = static_cast<int>(data.type);

    auto* icon = row->get<Image>("icon");
    icon->setImage(moneyIconImage(data.type));
    // The cast gives both elements one type, which the braced list needs.
    for (Widget* opener : {static_cast<Widget*>(icon), row->get("bg")}) {
        opener->setTouchable(true);
        opener->setTag(tag);
        opener->onTap(openExplanation);
    }

    auto* name = row->get<Text>("name");
    // The colon is set before the width is read below, so the number starts after it.
    name->setText(data.name + ":");
    auto* number = row->get<Text>("number");
    number->setText(std::to_string(data.amount));
    number->setX(name->position().x + name->width());  // where the name ends

    std::string content = data.description;
    // This text depends on the VIP level, so it is built at each refresh instead of being taken
    // from the row.
    if (data.type == MoneyType::CirculationCoins) {
        const int vipLevel = VipMgr::Inst()->vipLevel();
        content = tr(kCirculationCoinString, vipLevel, MoneyMgr::getLTBLimiteByVipLV(vipLevel));
    }
    row->get<Text>("content")->setText(content);

    Widget* button = row->get("btn");
    button->setTag(tag);
    button->setVisible(data.hasUseButton);
    if (data.hasUseButton) {
        // Reaching the level exactly is enough: with buttonLevel 40, level 39 leaves the button
        // visible but dim and untouchable, and level 40 enables it.
        const bool reached = PlayerPropertyMgr::Inst()->GetSample()->level >= data.buttonLevel;
        button->setTouchable(reached);
        button->setBright(reached);
    }
    list_->pushItem(row);
}

// Runs without a layer object, so it reaches this window only through MoneyMgr. A type without a
// case opens nothing and just closes the window.
void MoneyLayer::OnClickedUseBtnCallback(int type) {
    switch (static_cast<MoneyType>(type)) {
        case MoneyType::Vouchers:
            StoreMgr::Inst()->CreateStoreLayer(StoreMgr::kVoucherTab);
            break;
        case MoneyType::SkillPoints:
            SkillLayerMgr::Inst()->CreateSkillNewLayer();
            break;
        case MoneyType::GuildContribution:
            // Position 0 counts as having no guild.
            if (GuildMgr::Inst()->guildInfo().position == 0) {
                MessageMgr::Inst()->ShowSystemMsg(tr(kNoGuildString));
                return;  // the overview stays
            }
            // The tab is chosen before the guild window is asked for.
            GuildMgr::Inst()->SetLayerType(kGuildStoreTab);
            GuildMgr::Inst()->Send_MSG_OpenGuildLayer();
            break;
        case MoneyType::BattleBlood:
        case MoneyType::JadeTallies:
        case MoneyType::Merit:
        case MoneyType::Soul:
            ReinforceMgr::Inst()->CreateReinforceLayer(kReinforceForgeTab);
            break;
        case MoneyType::BattleMoney:
            TransferMgr::Inst()->Send_MSG_CS_TRANSFER_REQUEST(kBattlefieldDestination);
            break;
        case MoneyType::TreasureScore:
            TreasureMgr::inst()->CreateTreasureLayer(kPointsStoreTab);
            break;
        case MoneyType::Crystals:
            TreasureMgr::inst()->CreateTreasureLayer(kLotteryTab);
            break;
        default:
            break;
    }
    MoneyMgr::Inst()->CloseMoneyLayer();
}
