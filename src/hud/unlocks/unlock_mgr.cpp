/*
 * Keeps the unlock table in memory and turns level and skill events into hints, button states and
 * queued animations. A level event goes through the rows: those just ahead join the pending hints,
 * and those newly reached may be celebrated. Effects play one at a time from waiting_, and
 * CompletePlayUnlockEffect must follow each one to let the next begin.
 */
#include "hud/unlocks/unlock_mgr.h"

#include <algorithm>
#include <utility>

#include "common/kit/widget_kit.h"
#include "common/util/text_table.h"
#include "hud/main/main_item_mgr.h"
#include "hud/missions/mission_mgr.h"
#include "hud/unlocks/unlock_effect_layer.h"
#include "world/player/player_property_mgr.h"

namespace {

constexpr int kRowCount = 18;
constexpr int kLevelsAnnouncedAhead = 5;
constexpr size_t kMostWaitingEffects = 3;
constexpr int kEffectZ = 100;

}  // namespace

UnlockMgr* UnlockMgr::Inst() {
    // Loaded outside the constructor, because the buttons that it locks may ask for rows in their turn.
    auto* manager = base::singleton<UnlockMgr>();
    // The flag is set before LoadData runs, so a nested call to Inst during loading gets the
    // manager and does not load the table again.
    if (!std::exchange(manager->loaded_, true)) manager->LoadData();
    return manager;
}

std::string UnlockMgr::iconPath(int id) {
    return uiImage(numbered("layers_ui/unlock_effect_layer/unlock_func_icon_", id));
}

void UnlockMgr::LoadData() {
    const int playerLevel = PlayerPropertyMgr::Inst()->GetSample()->level;
    g_loadtxt(dataTablePath("unlock_effect_config.txt"), ',', [&](const base::Fields& row) {
        // Rows that the player's level already covers start as unlocked, so they are not
        // celebrated after loading. The two flags need a number above 1: a 1 in the file means no,
        // a 2 yes.
        rows_.push_back({.id = row.number(0),
                         .name = row.text(1),
                         .level = row.number(2),
                         .hint = row.number(3) > 1,
                         .effect = row.number(4) > 1,
                         .type = row.number(5),
                         .button = row.number(6),
                         .unlocked = playerLevel >= row.number(2)});
    });
    // GetUnlockData takes a row's place in this order as its number.
    std::ranges::stable_sort(rows_, {}, &FuncUnlockItem::id);
    ShowFuncUnlockState();
}

const UnlockMgr::FuncUnlockItem* UnlockMgr::GetUnlockData(int n) const {
    return n >= 1 && n <= kRowCount && n <= std::ssize(rows_) ? &rows_[n - 1] : nullptr;
}

const UnlockMgr::FuncUnlockItem* UnlockMgr::findById(int id) const {
    const auto row = std::ranges::find(rows_, id, &FuncUnlockItem::id);
    return row != rows_.end() ? &*row : nullptr;
}

void UnlockMgr::ShowFuncUnlockState() const {
    for (const auto& row : rows_) {
        // The table stores the panel less 1, hence the subtraction here and the addition below.
        // Rows of other panels have no button to set.
        if (row.type != mainItemMgr::kToolsBar - 1 && row.type != mainItemMgr::kFuncMenu - 1) continue;
        mainItemMgr::Inst()->SetFuncBtnState(row.type + 1, row.button,
                                             row.unlocked ? mainItemMgr::kUnlocked : mainItemMgr::kLocked);
    }
}

void UnlockMgr::AriseUnlockEvent(UnlockType kind, int skillOrLevel) {
    if (kind == kFunction) return reachLevel(skillOrLevel);
    waiting_.push_back({kNewSkill, skillOrLevel});
    playNext();
}

// At level 10, rows of levels 11 to 15 with the hint flag are announced. The exchange marks a
// reached row and yields its old state, so repeated property messages celebrate it only once.
void UnlockMgr::reachLevel(int level) {
    for (auto& row : rows_) {
        if (row.level > level) {
            if (row.hint && row.level <= level + kLevelsAnnouncedAhead) AddPredicate(row.id);
        } else if (!std::exchange(row.unlocked, true) && row.effect) {
            celebrate(row);
        }
    }
}

// The effect now playing has already left waiting_ and is not counted. With 4, 5 and 6 waiting,
// adding 7 drops 4; its button still opens, since button states come from the rows and not from
// the queue.
void UnlockMgr::celebrate(const FuncUnlockItem& row) {
    DeletePredicate(row.id);
    waiting_.push_back({kFunction, row.id});
    while (waiting_.size() > kMostWaitingEffects) waiting_.pop_front();
    playNext();
    ShowFuncUnlockState();
}

// An entry that cannot be shown is passed over, so that it does not hold up the rest.
void UnlockMgr::playNext() {
    while (!playing_ && !waiting_.empty()) {
        const EffectData next = waiting_.front();
        waiting_.pop_front();
        if (playing_.openIn(*UINode::Inst(), kEffectZ, next.kind, next.id))
            MissionMgr::Inst()->SetTalkDlgVisible(false);
    }
}

// The slot must be closed first, because playNext starts nothing while it is occupied. The talk
// dialog returns here and is hidden again if another effect opens.
void UnlockMgr::CompletePlayUnlockEffect() {
    playing_.close();
    MissionMgr::Inst()->SetTalkDlgVisible(true);
    playNext();
}

// Erasing first prevents duplicates but moves a known id to the back. With 3 and 4 pending, a
// level change that adds both again gives 4, 3 and then 3, 4, so 3 is shown at the end.
void UnlockMgr::AddPredicate(int id) {
    std::erase(pendingHints_, id);
    pendingHints_.push_back(id);
    mainItemMgr::Inst()->ShowUnlockHint(kShowHint, pendingHints_.front());
}

void UnlockMgr::DeletePredicate(int id) {
    std::erase(pendingHints_, id);
    if (pendingHints_.empty()) return mainItemMgr::Inst()->ShowUnlockHint(kHideHint, -1);
    mainItemMgr::Inst()->ShowUnlockHint(kShowHint, pendingHints_.front());
}
