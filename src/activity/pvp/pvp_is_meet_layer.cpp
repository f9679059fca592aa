/*
 * Checks the party against the arena's conditions before a sign-up is sent, and words the list of
 * open days for a refusal. The conditions come from ActivityMgr and the party from TeamMgr at each
 * call, so nothing is remembered between checks. The first failed check shows one hint and ends
 * the call; PvpMgr sends the sign-up only after the last one.
 */
#include "activity/pvp/pvp_is_meet_layer.h"

#include "activity/center/activity_mgr.h"
#include "activity/pvp/pvp_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/tables/string_table.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

namespace {

enum Text {
    kLowLevelText = 30801,
    kShortTeamText = 30802,
    kDaysText = 30808,
    kNotLeaderText = 30812,
    kDayText = 30815,
};

// The character that separates the days: an ideographic comma.
constexpr std::string_view kDaySeparator = "\u3001";

void hint(std::string_view text) {
    HintMgr::Inst()->ShowHint(HintKind::Line, text);
}

}  // namespace

std::string arenaDaysText(const activity::ArenaConditions& conditions) {
    // The opening is a plain text, not a format.
    std::string text = tr(kDaysText);
    for (size_t index = 0; index < conditions.days.size(); ++index) {
        // The separator goes before each day but the first, so days 1 and 3 give the opening, day
        // 1, the separator and day 3. Without days, the opening stands alone.
        if (index > 0) text += kDaySeparator;
        text += tr(kDayText, conditions.days[index]);
    }
    return text;
}

void PvpIsMeetLayer::IsMeetConditions() const {
    const ActivityMgr::SYZFShowData conditions = ActivityMgr::inst()->arenaConditions();
    const auto& members = TeamMgr::Inst()->members();
    for (const TeamMemberInfo& member : members) {
        if (member.level < conditions.minimumLevel) {
            return hint(tr(kLowLevelText, member.name, conditions.minimumLevel));
        }
    }
    const int count = static_cast<int>(members.size());
    if (count < conditions.teamSize) {
        // With three members and a team size of five, the text gets 2, the number still missing,
        // and then 5.
        return hint(tr(kShortTeamText, conditions.teamSize - count, conditions.teamSize));
    }
    const std::string& own = PlayerPropertyMgr::Inst()->playerName();
    for (const TeamMemberInfo& member : members) {
        // Only the player's own record matters here, and it is found by name.
        if (member.name == own && !member.isLeader()) return hint(tr(kNotLeaderText));
    }
    PvpMgr::Inst()->sendSignUp();
}

void PvpIsMeetLayer::PromptErroe() const {
    hint(arenaDaysText(ActivityMgr::inst()->arenaConditions()));
}
