// The guild bosses and buffs, their opening hours, and the notices of opened bosses.
#include <algorithm>

#include "base/bytes.h"
#include "common/kit/count_down.h"
#include "engine/time/clock.h"
#include "guild/guild_mgr.h"
#include "guild/guild_mission_panel.h"
#include "guild/guild_protocol.h"
#include "social/notices/message_center_mgr.h"

using namespace guild;

// Works from the count the server gave and the clock reading stored when it arrived, so nothing
// has to tick the stored count down second by second.
int GuildMgr::OneBossData::secondsLeftNow() const {
    return secondsLeftSince(secondsLeft, toldAt);
}

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_BOSS_LIST_REQUEST() {
    SendMsg(kBossList);
}

void GuildMgr::Send_MSG_CS_GUILD_BOSS_STATE_REQUEST() {
    SendMsg(kBossStateRequest);
}

void GuildMgr::Send_MSG_CS_GUILD_BOSS_SET_TIME_REQUEST(int boss, int hour) {
    SendMsg(kBossSetTime, boss, hour);
}

void GuildMgr::Send_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_REQUEST(int boss) {
    SendMsg(kBossOpened, boss);
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_BOSS_LIST_RESPONSE(const netMessage& message) {
    auto list = guild::parseBossList(message.body());
    // A body that does not parse leaves the earlier bosses and drops in place.
    if (!list) return kNotMine;
    bosses_ = std::move(list->bosses);
    // The stamp must go on with the new list: secondsLeftNow measures from toldAt, and a boss
    // without it would show a wrong time left.
    for (OneBossData& boss : bosses_) boss.toldAt = engine::clock::milliseconds();
    bossDrops_ = std::move(list->drops);
    redrawTab(kBossTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_BOSS_SET_TIME_RESPONSE(const netMessage& message) {
    // The reply names the boss by its number, not by its place in the list. An unknown number
    // changes no hour, though the tab is still redrawn.
    const auto boss = std::ranges::find(bosses_, message.recog(), &OneBossData::number);
    if (boss != bosses_.end()) boss->openingHour = guild::bossHour(message.param1());
    redrawTab(kBossTab);
    return kConsumed;
}

// The second part of insert_or_assign's result is true only for a new key, so a boss enters the
// order list once until its hint is removed. A repeated notice still refreshes the message count.
int GuildMgr::handle_MSG_SC_GUILD_ENTER_OPENED_BOSS_MAP_NOTICE(const netMessage& message) {
    const int boss = message.recog();
    // A boss noticed again keeps its place.
    if (bossHints_.insert_or_assign(boss, boss).second) keepNewest(bossHints_, bossHintOrder_, boss);
    MessageCenterMgr::Inst()->UpdateMessageCount(kMessageCenterGuildKind);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BUFF_DESCRIBE_RESPONSE(const netMessage& message) {
    // An empty body keeps the earlier block and redraws nothing.
    if (message.body().empty()) return kNotMine;
    buffBlock_ = base::exactly(message.body(), 64);
    redrawTab(kBossTab);
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_BOSS_STATE_RESPONSE(const netMessage&) {
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_BOSS_OPEN_MISSION_RESPONSE(const netMessage&) {
    return kNotMine;
}

int GuildMgr::handle_MSG_SC_GUILD_BUFF_UPGRADE_RESPONSE(const netMessage&) {
    return kConsumed;
}

// The notice centre's entries.

void GuildMgr::removeBossHintItem(int bossIndex) {
    // The map and the order list hold the same bosses, so an entry must leave both; a number left
    // in the order list would outlive its hint. Removing an unknown boss changes nothing.
    bossHints_.erase(bossIndex);
    std::erase(bossHintOrder_, bossIndex);
}

void GuildMgr::removeOpenedSkillHintItem(int skillIndex) {
    openedSkillHints_.erase(skillIndex);
}

void GuildMgr::ClearBossHintData() {
    bossHints_.clear();
    bossHintOrder_.clear();
}

void GuildMgr::ClearOpenedSkillHintData() {
    openedSkillHints_.clear();
}

// The boss-hour picker.

void GuildMgr::CreateGuildSetTimeLayer(int boss, int hour) {
    // A second call keeps the open picker's boss and hour.
    if (GuildSetTimeLayer* picker = setTimeWindow_.openIn(*UINode::Inst(), 3, boss, hour))
        picker->setVisible(true);
}

void GuildMgr::CloseGuildSetTimeLayer(bool remove) {
    // Hiding keeps the picker with its boss and hour, and CreateGuildSetTimeLayer makes it visible
    // again. Closing drops it, so the next opening takes the values passed then.
    remove ? setTimeWindow_.close() : setTimeWindow_.hide();
}

GuildSetTimeLayer* GuildMgr::guildSetTimeLayer() const {
    return setTimeWindow_.get();
}
