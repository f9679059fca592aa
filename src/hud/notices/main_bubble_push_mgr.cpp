/*
 * Reads one push message, whose recog number decides what the body means: boss ids, activity
 * changes, recharge days or the turntable's state. handlePush bounds the body first, then the
 * branch for that kind updates the managers concerned. Only activities leave state here, a map
 * from id to tab that pushedActivities exposes.
 */
#include "hud/notices/main_bubble_push_mgr.h"

#include "activity/center/activity_mgr.h"
#include "activity/field_boss/field_boss_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/util.h"
#include "hud/main/main_item_mgr.h"
#include "shop/welfare/gift_box_mgr.h"
#include "social/chat/chat_mgr.h"

using util::splitNetString;

namespace {

constexpr int kPush = 953;
enum PushKind { kFieldBosses = 1, kActivities = 2, kDayRecharge = 3, kTurntable = 4 };

constexpr size_t kLongestBody = 1023;
constexpr size_t kMostIds = 20;
constexpr size_t kMostDays = 50;
constexpr int kBossesAppearedText = 40091;

// "1/4/7"
void announceBosses(std::string_view text) {
    auto* bosses = FieldBossMgr::inst();
    std::string names;
    for (const auto id : splitNetString(text, "/", kMostIds)) {
        // Ids without a name are skipped. Each name brings its own comma, so A and B become
        // "A,B,".
        if (const auto name = bosses->bossName(base::toInt(id))) names += *name + ",";
    }
    // With no known name the notice is left out, but the menu hint below still lights.
    if (!names.empty()) ChatMgr::Inst()->AddOneNotice(tr(kBossesAppearedText, names));
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuBoss, true);
    if (bosses->isWindowOpen()) bosses->SendMsgBossDataResponse(false);
}

// "day:state*day:state"
void noteDayRecharge(std::string_view text) {
    for (const auto entry : splitNetString(text, "*", kMostDays)) {
        const auto pair = splitNetString(entry, ":");
        GiftBoxMgr::Inst()->setDayRechargeState(pair.number(0), pair.number(1));
    }
    // Runs once, after all the days are stored, so that it sees the complete set: "1:2*3:0" has by
    // then set day 1 to 2 and day 3 to 0.
    GiftBoxMgr::Inst()->CheckDayRechargeState();
}

}  // namespace

MainBubblePushMgr* MainBubblePushMgr::inst() {
    return base::singleton<MainBubblePushMgr>();
}

MainBubblePushMgr::MainBubblePushMgr() : NetMgr({pushed({kPush, &MainBubblePushMgr::handlePush})}) {}

// Only the bosses' push counts as taken; the others go on to the next handler, although they have been
// applied.
int MainBubblePushMgr::handlePush(const netMessage& message) {
    const auto text = message.boundedText(kLongestBody, base::TextEnd::FirstZero);
    if (!text) return kBadBody;
    switch (message.recog()) {
        case kFieldBosses:
            announceBosses(*text);
            return kConsumed;
        case kActivities:
            noteActivities(*text);
            break;
        case kDayRecharge:
            noteDayRecharge(*text);
            break;
        case kTurntable:
            // Any body other than exactly "open" passes false.
            GiftBoxMgr::Inst()->SetLotteryTurntableState(*text == "open");
            break;
    }
    return kNotMine;
}

// "opened;id=tab#id=tab"
void MainBubblePushMgr::noteActivities(std::string_view text) {
    const auto fields = splitNetString(text, ";");
    const bool opened = fields.number(0) != 0;
    for (const auto entry : splitNetString(fields[1], "#", kMostIds)) {
        const auto pair = splitNetString(entry, "=");
        // "1;5=2#7=0" adds activity 5 with tab 2 and activity 7 with tab 0; "0;5=2" removes
        // activity 5 and ignores the tab.
        if (opened) {
            // emplace keeps an entry that already exists, so a repeated push does not change its
            // tab unless the activity is removed first.
            activities_.emplace(pair.number(0), pair.number(1));
        } else {
            activities_.erase(pair.number(0));
        }
    }
    // Derived from the whole map, so closing one activity leaves the hint lit while others remain.
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuActivity, !activities_.empty());
    ActivityMgr::inst()->updateBubblePushActivity();
}
