/*
 * Keeps the latest list of field bosses and the chosen boss, and passes both on to the window when
 * an answer comes. A request leaves its quiet flag behind, by which decodeBossData picks between
 * announcing the live bosses and redrawing the window. The loading wait that starts when the
 * window is opened ends with that answer.
 */
#include "activity/field_boss/field_boss_mgr.h"

#include "activity/field_boss/field_boss_layer.h"
#include "common/loading/loading_mgr.h"
#include "common/tables/string_table.h"
#include "common/util/lookup.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "social/chat/chat_mgr.h"

namespace {

constexpr size_t kLongestBody = 4095;
constexpr int kBossesAppearedText = 40091;

}  // namespace

FieldBossMgr* FieldBossMgr::inst() {
    return base::singleton<FieldBossMgr>();
}

// The request's id is registered too, and what comes under it is refused.
FieldBossMgr::FieldBossMgr()
    : NetMgr({{field_boss::kListRequest, [](const netMessage&) { return kNotMine; }},
              {field_boss::kList, &FieldBossMgr::decodeBossData}}) {}

void FieldBossMgr::SendMsgBossDataResponse(bool quietly) {
    SendMsg(field_boss::kListRequest);
    quietly_ = quietly;
}

const FieldBossMgr::MonsterData* FieldBossMgr::boss(int bossId) const {
    // The pointer leads into bosses_, so it must not be kept past the next list, which clears the
    // map.
    return findOrNull(bosses_, bossId);
}

std::optional<std::string> FieldBossMgr::bossName(int bossId) const {
    if (const MonsterData* found = boss(bossId)) return found->name;
    return std::nullopt;
}

int FieldBossMgr::decodeBossData(const netMessage& message) {
    // Cleared, and the rows' clocks stopped, before the body is checked: after a bad body the list
    // is empty and the rows stand still.
    bosses_.clear();
    if (window_) window_->clearAddTime();
    const auto body = message.boundedText(kLongestBody, base::TextEnd::BodyEnd);
    if (!body) return kBadBody;  // which ends the wait too
    bosses_ = field_boss::parseBosses(*body);
    if (quietly_) {
        quietly_ = false;
        calcBubblePush();
        // The rows are not rebuilt here; their clocks just start again from the new seconds.
        if (window_) window_->startClocks();
    } else if (window_) {
        window_->updateListView();
        window_->setCellSelect(selected_);
        window_->updateInfoPanel(selected_);
    }
    LoadingMgr::Inst()->DidLoading();
    return kConsumed;
}

void FieldBossMgr::calcBubblePush() const {
    std::string names;
    for (const auto& [id, boss] : bosses_) {
        // Two live bosses A and B give "A,B,", with a comma after the last one too.
        if (boss.alive) names += boss.name + ",";
    }
    if (names.empty()) return;
    mainItemMgr::Inst()->SetTopBtnHintState(mainItemMgr::kMenuBoss, true);
    ChatMgr::Inst()->AddOneNotice(tr(kBossesAppearedText, names));
}

FieldBossLayer* FieldBossMgr::createFieldBossLayer() {
    if (window_) return window_.get();
    LoadingMgr::Inst()->SetLoading();
    // An opened window asks for the list on entering, and the answer ends the wait. If it fails to
    // open, that request is not sent from there, so the wait is ended here.
    if (!window_.open(UILayerType::Activity, [this] { CloseFieldBossLayer(); }))
        LoadingMgr::Inst()->DidLoading();
    return window_.get();
}

void FieldBossMgr::CloseFieldBossLayer() {
    if (!window_) return;
    window_.close();
    MissionMgr::Inst()->updateMainActivityLayerPosition();
}
