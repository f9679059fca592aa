/*
 * Shows the building figures held by GuildMgr and sends the player's upgrade and donation taps
 * back through it. init binds the widgets and draws the figures; the donation rows come only with
 * UpdateDonateInfo, which rebuilds them from the manager's options. The window's own three buttons
 * share UpgradeCallBack and are told apart by tag, while each donation row sends its own kind.
 */
#include "guild/guild_build_layer.h"

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"

using namespace engine;

namespace {

constexpr int kUpgradeString = 2599;
// First of a run of strings: desc_0 takes 2620 and desc_7 takes 2627.
constexpr int kDescriptionBase = 2620;
constexpr int kRowDescriptionBase = 2630;
constexpr int kDonateString = 2600;
constexpr int kTimesLeftString = 2601;
constexpr int kProgressShortString = 2567;
constexpr int kFundsShortString = 2568;
constexpr int kRulesNumber = 6;
constexpr int kHighestLevel = 9;
constexpr int kLastUpgradingPosition = 2;
constexpr int kTopLevelNote = 7;

enum Button { kClose = 0, kUpgrade = 1, kRules = 2 };
enum Currency { kGold = 1, kIngot = 2 };

}  // namespace

bool GuildBuildLayer::init() {
    Widget* root = addCenteredLayout("guild_build_layer");
    if (!root) return false;
    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        buttons_[tag] = root->get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { UpgradeCallBack(tag); });
    }
    setCaption(*buttons_[kUpgrade], tr(kUpgradeString));
    for (int i = 0; i < std::ssize(descriptions_); ++i) {
        descriptions_[i] = root->get<Text>(numbered("desc_", i));
        descriptions_[i]->setText(tr(kDescriptionBase + i));
    }
    for (int i = 0; i < std::ssize(values_); ++i) {
        values_[i] = root->get<Text>(numbered("value_", i));
        values_[i]->setText("");
    }
    rows_.bind(*root->get<ListView>("list_view"), *root->get("item"));
    updateBuildInfo();
    return true;
}

void GuildBuildLayer::updateBuildInfo() {
    const GuildMgr::GuildInfo info = GuildMgr::Inst()->guildInfo();
    // The order here is the order of the labels: value_0 shows the level and value_5 the
    // contribution.
    const std::array<int, 6> figures{info.level,          info.upgradeProgress, info.funds,
                                     info.progressNeeded, info.fundsNeeded,     info.contribution};
    for (size_t i = 0; i < figures.size(); ++i) values_[i]->setText(std::to_string(figures[i]));
    // Positions 1 and 2 may upgrade; 0 and those above 2 get no button. At level 9 the button goes
    // for them too, and the top-level note shows instead.
    const bool leads = info.position >= 1 && info.position <= kLastUpgradingPosition;
    buttons_[kUpgrade]->setVisible(leads && info.level < kHighestLevel);
    descriptions_[kTopLevelNote]->setVisible(info.level >= kHighestLevel);
}

void GuildBuildLayer::cleanUp() {
    rows_.clear();
}

void GuildBuildLayer::UpdateDonateInfo() {
    // Rows are appended below, so the old ones go first; otherwise a second update would list each
    // donation twice.
    cleanUp();
    const std::vector<GuildDonateOption> options = GuildMgr::Inst()->donateOptions();
    for (const GuildDonateOption& option : options) {
        // Taken before the row is added, so the first row uses donate_type_0. The icon follows the
        // place in the list, not the kind.
        const int index = rows_.count();
        Widget& row = rows_.addRow();
        row.setName(numbered("donate_", option.kind));
        for (int i = 0; i < 3; ++i) row.get<Text>(numbered("desc_", i))->setText(tr(kRowDescriptionBase + i));
        row.setVisible(true);
        auto* money = row.get<Image>("money_type");
        // A currency other than these two keeps the picture the row came with.
        if (option.currency == kGold) money->setImage(uiImage("public_ui/p_m_coin"));
        if (option.currency == kIngot) money->setImage(uiImage("public_ui/p_m_yuanbao"));
        row.get<Image>("icon")->setImage(uiImage(numbered("layers_ui/guild_layer/donate_type_", index)));
        for (int i = 0; i < 3; ++i)
            row.get<Text>(numbered("value_", i))->setText(std::to_string(option.amounts[i]));
        row.get<Text>("value_3")->setText(tr(kTimesLeftString, option.remainingTimes));
        Widget* donate = row.get("btn_donate");
        donate->setEnabled(true);
        donate->setTag(option.kind);
        // The kind is copied into the closure, because the local options are gone by the time of a
        // tap.
        donate->onTap([kind = option.kind] { DonateCallBack(kind); });
        setCaption(*donate, tr(kDonateString));
    }
}

void GuildBuildLayer::UpgradeCallBack(int tag) {
    if (tag == kClose) return GuildMgr::Inst()->CloseGuildBuildLayer(true);
    if (tag == kRules) return HintMgr::Inst()->CreateRuleHintLayer(kRulesNumber);
    // Read afresh at the tap, since the figures may have changed since the last draw. Progress is
    // tested before funds, so with 40 of 50 progress and too little money only the progress hint
    // shows. Reaching the needed figure exactly is enough.
    const GuildMgr::GuildInfo info = GuildMgr::Inst()->guildInfo();
    if (info.upgradeProgress < info.progressNeeded) return showHint(tr(kProgressShortString));
    if (info.funds < info.fundsNeeded) return showHint(tr(kFundsShortString));
    GuildMgr::Inst()->Send_MSG_CS_GUILD_UPGRATE_REQUEST();
}

void GuildBuildLayer::DonateCallBack(int kind) {
    // The server counts the times left; the button sends whatever they show.
    GuildMgr::Inst()->Send_MSG_CS_GUILD_DONATE(kind, 0);
}
