/*
 * Reads the currency table once, at construction, into rows keyed by type, and fills in their
 * amounts later from the managers that own them. A redraw goes through UpdataLayer, which copies
 * the current amounts into the rows and then has the open window rebuild itself from them. Between
 * two such reads the amounts are snapshots and do not follow what the player really holds. The
 * overview and the explanation popup both open as children of the window host.
 */
#include "shop/money/money_mgr.h"

#include <array>
#include <functional>

#include "activity/battlefield/battle_mgr.h"
#include "base/lifetime.h"
#include "common/util/lookup.h"
#include "common/util/text_table.h"
#include "guild/guild_mgr.h"
#include "shop/money/money_explain_layer.h"
#include "shop/money/money_layer.h"
#include "shop/treasure/treasure_mgr.h"
#include "world/player/player_property_mgr.h"
#include "world/skills/skill_layer_mgr.h"

namespace {

constexpr size_t kFirstJumpColumn = 7;
constexpr int kWindowZ = 3;

MoneyData readRow(const base::Fields& row) {
    MoneyData data{.type = static_cast<MoneyType>(row.number(0)),
                   .name = row.text(1),
                   .description = row.text(2),
                   .hasUseButton = row.number(3) == 1,
                   .buttonLevel = row.number(4),
                   .shown = row.number(5) == 1};
    const int jumpCount = row.number(6);
    // Ids are taken from column 7 on until the announced count is reached or the row ends. A count
    // of 3 in a row of 9 columns gives two ids, from columns 7 and 8; a count of 0 or less gives
    // none, since std::ssize is signed.
    for (size_t column = kFirstJumpColumn; column < row.size() && std::ssize(data.jumpIds) < jumpCount;
         ++column)
        data.jumpIds.push_back(row.number(column));
    return data;
}

const PlayerSample& sample() {
    return *PlayerPropertyMgr::Inst()->GetSample();
}

// The amount of each kind that the client fills; every other kind stays at 0.
const std::map<MoneyType, std::function<int()>>& amountReaders() {
    // The map is built on the first call, but its functions run at each read, so they give the
    // value of that moment.
    static const std::map<MoneyType, std::function<int()>> readers{
        {MoneyType::Vouchers, [] { return sample().liquan; }},
        // The skill window has not counted them until the server reports them.
        {MoneyType::SkillPoints, [] { return std::max(SkillLayerMgr::Inst()->skillPoints(), 0); }},
        {MoneyType::GuildContribution, [] { return GuildMgr::Inst()->guildInfo().contribution; }},
        {MoneyType::BattleBlood, [] { return sample().zhanxuezhi; }},
        {MoneyType::JadeTallies, [] { return sample().yudaifu; }},
        {MoneyType::Merit, [] { return sample().gongxunzhi; }},
        {MoneyType::BattleMoney, [] { return BattleMgr::Inst()->battleMoney(); }},
        {MoneyType::Soul, [] { return sample().hunzhi; }},
        {MoneyType::TreasureScore, [] { return TreasureMgr::inst()->treasureScore(); }},
        {MoneyType::CirculationCoins, [] { return sample().liutongbi; }},
        {MoneyType::Crystals, [] { return sample().shuijing; }},
        {MoneyType::ArtifactScraps, [] { return sample().shenqiScrap; }},
        {MoneyType::SupremeScraps, [] { return sample().zhizunScrap; }},
    };
    return readers;
}

}  // namespace

MoneyMgr* MoneyMgr::Inst() {
    return base::singleton<MoneyMgr>();
}

MoneyMgr::MoneyMgr() {
    g_loadtxt(dataTablePath("money_layer_config.txt"), ';', [this](const base::Fields& row) {
        const MoneyData data = readRow(row);
        // emplace keeps the first row when the table repeats a type.
        rows_.emplace(data.type, data);
    });
}

MoneyLayer* MoneyMgr::createMoneyLayer() {
    return overview_.openIn(*UINode::Inst(), kWindowZ);
}

void MoneyMgr::UpdataLayer() {
    if (!overview_) return;
    updataMoneyData();
    overview_->UpdataLayer();
}

void MoneyMgr::updataMoneyData() {
    for (auto& [type, row] : rows_) {
        // Experience has a type but no reader, so its row keeps the 0 that it was loaded with.
        if (const auto* read = findOrNull(amountReaders(), type)) row.amount = (*read)();
    }
}

MoneyExplainLayer* MoneyMgr::createMoneyExplainLayer(MoneyType type) {
    return explanation_.openIn(*UINode::Inst(), kWindowZ, type);
}

const MoneyData* MoneyMgr::findRow(MoneyType type) const {
    return findOrNull(rows_, type);
}

std::vector<int> MoneyMgr::jumpIdsOf(MoneyType type) const {
    const MoneyData* row = findRow(type);
    return row ? row->jumpIds : std::vector<int>();
}

int MoneyMgr::getLTBLimiteByVipLV(int vipLevel) {
    static constexpr std::array kLimits{50,  60,  70,  70,  80,  80,  90,  90,
                                        100, 100, 100, 100, 100, 100, 100, 100};
    // Level 3 gives 70 and level 15 gives 100, the last entry; level 16 fails the bounds test and
    // gives 0.
    return vipLevel >= 0 && vipLevel < std::ssize(kLimits) ? kLimits[vipLevel] : 0;
}
