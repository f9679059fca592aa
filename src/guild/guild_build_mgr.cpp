// The guild's building: its level, its upgrade, and donations.
#include <algorithm>

#include "base/saturate.h"
#include "base/text.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_build_layer.h"
#include "guild/guild_info_layer.h"
#include "guild/guild_mgr.h"
#include "guild/guild_protocol.h"

using namespace guild;

namespace {

constexpr int kUpgradedString = 770;

}  // namespace

// Requests.

void GuildMgr::Send_MSG_CS_GUILD_UPGRATE_REQUEST() {
    SendMsg(kUpgrade);
}

void GuildMgr::Send_MSG_CS_GUILD_DONATE(int kind, int amount) {
    SendMsg(kDonate, kind, amount);
}

// Replies.

int GuildMgr::handle_MSG_SC_GUILD_BUILD_INFO(const netMessage& message) {
    if (message.body().empty()) return kBadBody;
    // The shared info_ is filled before the redraws, because both windows read their figures from
    // it. The relations tab is not redrawn for this message.
    guild::readBuildInfo(message.body(), info_);
    if (infoWindow_ && infoWindow_->currentTab() != kRelationsTab) redrawCurrentTab();
    if (buildWindow_) buildWindow_->updateBuildInfo();
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_DONATE_INFO(const netMessage& message) {
    info_.contribution = message.recog();
    // The window passes over a tab whose page is hidden, so naming both redraws the one that is
    // open, if either is.
    if (infoWindow_) {
        infoWindow_->UpdatePanelView(kInfoTab);
        infoWindow_->UpdatePanelView(kStoreTab);
    }
    return kConsumed;
}

int GuildMgr::handle_MSG_SC_GUILD_DONATE_RESULT(const netMessage& message) {
    const auto text = message.boundedText(kMostText, base::TextEnd::FirstZero, base::EmptyBody::Allowed);
    if (!text) return kBadBody;
    // Fields part at "*", and the first one picks the branch: "request" brings a whole new list of
    // options, "success" a kind, "fail" a text to show.
    const base::Fields parts = base::tokens(*text, "*", 30);
    if (parts[0] == "request") {
        donateOptions_.clear();
        for (size_t i = 1; i < parts.size(); ++i)
            donateOptions_.push_back(guild::parseDonateOption(parts[i]));
    } else if (parts[0] == "success") {
        // "success*2" takes one from the times left of kind 2. A kind not in the list changes
        // nothing. The subtraction is done in 64 bits and then saturated, so the lowest value
        // cannot wrap round.
        const auto option = std::ranges::find(donateOptions_, parts.number(1), &GuildDonateOption::kind);
        if (option != donateOptions_.end())
            option->remainingTimes = base::saturated(int64_t{option->remainingTimes} - 1);
    } else if (parts[0] == "fail") {
        showHint(parts[1]);
        return kConsumed;
    } else {
        return kConsumed;
    }
    // Reached after "request" and "success" only, the two replies that can change the options.
    if (buildWindow_) buildWindow_->UpdateDonateInfo();
    return kConsumed;
}

int GuildMgr::handle_MSG_CS_GUILD_UPGRATE_RESPONSE(const netMessage& message) {
    // The sign is turned, so a result of -2 becomes an offset of 2 from string 770. Widening
    // before negating keeps the lowest int from overflowing.
    showHint(tr(shiftedId(kUpgradedString, -int64_t{message.recog()})));
    return kConsumed;
}

// The building window.

void GuildMgr::CreateGuildBuildLayer() {
    // A donation reply is drawn only into an existing window, so the window opens before the
    // message goes out.
    buildWindow_.openIn(*UINode::Inst(), 3);
    Send_MSG_CS_GUILD_DONATE(1, 0);
}

void GuildMgr::CloseGuildBuildLayer(bool remove) {
    remove ? buildWindow_.close() : buildWindow_.hide();
}

GuildBuildLayer* GuildMgr::guildBuildLayer() const {
    return buildWindow_.get();
}
