/*
 * Lists up to three attackers, each with its own countdown. InsertAttackPlayer adds or renews an
 * entry, and a timer that runs only while there are entries drops the expired ones. Each entry
 * holds a plain pointer to its row in the list view, so a row and its entry have to go together.
 */
#include "hud/main/main_attack_list.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "world/actors/actor_manager.h"
#include "world/actors/player_manager.h"

using namespace engine;

namespace {

constexpr size_t kMaxAttackers = 3;
constexpr int kListedSeconds = 10;
constexpr const char* kTimerKey = "UpdateTime";

void AttackItemCallBack(int attackerId) {
    hud::targetPlayer(attackerId);
}

Ref<Image> makeRow(const gameActor& attacker) {
    auto row = make<Image>(uiImage("main_ui/main_attack_item"));
    row->onTap([id = attacker.GetID()] { AttackItemCallBack(id); });
    // An actor may have no name label; the row then falls back to white.
    const Text* plate = attacker.nameLabel();
    row->add<Text>(attacker.GetName(), 16, plate ? plate->color() : kWhite)
        ->setPosition(row->size().center());
    return row;
}

}  // namespace

bool MainAttackList::init() {
    attackList_ = host().get<ListView>("attack_list");
    return true;
}

void MainAttackList::InsertAttackPlayer(int actorId) {
    if (const auto listed = std::ranges::find(attackers_, actorId, &Attacker::id);
        listed != attackers_.end()) {
        // A renewed attacker gets the full time again but keeps his place, and no second row is
        // made.
        listed->secondsLeft = kListedSeconds;
        return;
    }
    const gameActor* actor = actorManager::Inst()->GetActor(actorId);
    if (!actor) return;
    // The last entry is the one added longest ago. With C, B, A listed, a new D gives D, C, B.
    if (attackers_.size() == kMaxAttackers) {
        attackers_.back().row->removeFromParent();
        attackers_.pop_back();
    }
    const Ref<Image> row = makeRow(*actor);
    attackList_->insertItem(row, 0);
    attackers_.insert(attackers_.begin(), {actorId, kListedSeconds, row.get()});
    schedule(kTimerKey, 1, [this](float) { updateTime(); });
}

void MainAttackList::updateTime() {
    for (Attacker& attacker : attackers_) {
        const bool inView = playerManager::Inst()->FindOnePlayerInCurrViewFieldById(attacker.id);
        // A player out of view drops to 0 and leaves at this tick. One who stays in view and is
        // not renewed goes at the tenth.
        attacker.secondsLeft = inView ? attacker.secondsLeft - 1 : 0;
        // The row leaves the list before erase_if below, which discards the pointer to it.
        if (attacker.secondsLeft == 0) attacker.row->removeFromParent();
    }
    std::erase_if(attackers_, [](const Attacker& attacker) { return attacker.secondsLeft == 0; });
    if (attackers_.empty()) unschedule(kTimerKey);
}
