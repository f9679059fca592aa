/*
 * Keeps animation records by kind and id, and hands out sprites that share them. create goes
 * through request, which starts a load for an id it doesn't hold; until a background load finishes
 * the sprite shows the kind's placeholder, and onAnimDataLoadCompleted then switches it to the
 * real frames. The sprite's destructor signs off through RemoveSequAnim, and Tick drops records
 * that have stood without sprites long enough. Sprites point straight into the records, so a
 * record must outlive them.
 */
#include "world/animation/actor_sequ_frame_anim_manager.h"

#include "base/format.h"
#include "base/log.h"
#include "common/util/lookup.h"
#include "engine/time/clock.h"
#include "world/animation/seq_frame_anim_loader.h"

namespace {

constexpr int kCheckInterval = 3;
constexpr int kExpireSeconds = 10;

// Look 9998 with variant 1 gives 99981. The variant must stay within 0 to 9, or two looks could
// share an id. Unsigned arithmetic wraps where int would overflow.
int playerRecordId(int look, int variant) {
    return static_cast<int>(static_cast<unsigned>(look) * 10 + static_cast<unsigned>(variant));
}

}  // namespace

using AnimRef = actorSequFrameAnimManager::AnimRef;

actorSequFrameAnimManager* actorSequFrameAnimManager::Inst() {
    return base::singleton<actorSequFrameAnimManager>();
}

actorSequFrameAnimManager::actorSequFrameAnimManager() : lastCheck_(engine::clock::seconds()) {
    for (size_t kind = 0; kind < kAnimKindCount; ++kind) {
        auto& [loader, records] = shelves_[kind];
        loader = makeAnimLoader(static_cast<AnimKind>(kind));
        // An id of 0 means that the kind has no placeholder.
        if (const int placeholder = loader->getTemporaryID()) {
            loader->loadSequAnim(placeholder, records[placeholder].data, {});
        }
    }
    // Loads the default bodies ahead of need. No sprite holds them yet, so they expire like other
    // records if unused.
    for (const int variant : {0, 1}) request(AnimKind::Player, playerRecordId(kDefaultBodyLook, variant));
}

// Defined here because the loader's type, which unique_ptr must delete, is only declared in the
// header.
actorSequFrameAnimManager::~actorSequFrameAnimManager() = default;

AnimRef actorSequFrameAnimManager::CreateActorPlayerAnim(int look, int variant, Loaded callback) {
    return create(AnimKind::Player, playerRecordId(look, variant), std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateActorPlayerWeaponAnim(int look, int variant, Loaded callback) {
    return create(AnimKind::Weapon, playerRecordId(look, variant), std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateActorPlayerWingsAnim(int look, int variant, Loaded callback) {
    return create(AnimKind::Wings, playerRecordId(look, variant), std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateActorPlayerMountAnim(int look, int variant, Loaded callback) {
    return create(AnimKind::Mount, playerRecordId(look, variant), std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateActorMonsterAnim(int id, Loaded callback) {
    return create(AnimKind::Monster, id, std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateActorNpcAnim(int id, Loaded callback) {
    return create(AnimKind::Npc, id, std::move(callback));
}

AnimRef actorSequFrameAnimManager::CreateSkillEffAnim(int id) {
    return create(AnimKind::Skill, id);
}

AnimRef actorSequFrameAnimManager::CreateSFXAnim(int id) {
    return create(AnimKind::Effect, id);
}

AnimRef actorSequFrameAnimManager::CreateUIAnim(int id) {
    return create(AnimKind::Window, id);
}

AnimRef actorSequFrameAnimManager::create(AnimKind kind, int id, Loaded callback) {
    auto& [loader, records] = shelf(kind);
    auto& record = request(kind, id);
    // The record's own data may be half filled while loading. A reference into the map stays valid
    // as other records are added.
    const auto& shown = record.loading ? records[loader->getTemporaryID()] : record;
    auto sprite = engine::make<actorSequenceFrameAnim>(kind, id, shown.data);
    record.animInstances.push_back({sprite.get(), std::move(callback)});
    return sprite;
}

actorSequFrameAnimManager::AnimDataDesc& actorSequFrameAnimManager::request(AnimKind kind, int id) {
    auto& [loader, records] = shelf(kind);
    const auto [entry, isNew] = records.try_emplace(id);
    auto& record = entry->second;
    if (!isNew) return record;

    record.releaseTime = engine::clock::seconds();
    const int placeholder = loader->getTemporaryID();
    // Set before the load starts, because a loader that finishes at once would call back from
    // within it.
    record.loading = placeholder != 0;
    // An action that the real figure lacks keeps the placeholder's frames.
    if (record.loading) record.data = records[placeholder].data;
    loader->loadSequAnim(id, record.data, [this, kind, id] { onAnimDataLoadCompleted(kind, id); });
    return record;
}

void actorSequFrameAnimManager::onAnimDataLoadCompleted(AnimKind kind, int id) {
    // A loading record is never expired, so at() finds it.
    auto& record = shelf(kind).records.at(id);
    record.loading = false;

    // A callback may create and drop sprites of this record.
    std::vector<std::pair<AnimRef, Loaded>> waiting;
    for (auto& [anim, callback] : record.animInstances) {
        // The extra reference keeps each sprite alive through the callbacks, and moving the
        // callback out makes it run once.
        waiting.emplace_back(anim->ref<actorSequenceFrameAnim>(), std::move(callback));
    }
    for (const auto& [anim, callback] : waiting) {
        // The data goes first, since resetAnimPlay fetches its frames from it.
        anim->setAnimData(record.data);
        anim->resetAnimPlay();
        if (callback) callback(id, anim.get());
    }
}

void actorSequFrameAnimManager::RemoveSequAnim(const actorSequenceFrameAnim* sprite) {
    auto* record = findOrNull(shelf(sprite->kind()).records, sprite->animId());
    if (!record) return;
    std::erase_if(record->animInstances, [sprite](const AnimInstance& each) { return each.anim == sprite; });
    if (record->animInstances.empty()) record->releaseTime = engine::clock::seconds();
}

void actorSequFrameAnimManager::Tick(float /*dt*/) {
    const int64_t now = engine::clock::seconds();
    if (now - lastCheck_ < kCheckInterval) return;
    for (size_t kind = 0; kind < kAnimKindCount; ++kind) unloadExpired(static_cast<AnimKind>(kind), now);
    lastCheck_ = now;
}

void actorSequFrameAnimManager::unloadExpired(AnimKind kind, int64_t now) {
    auto& [loader, records] = shelf(kind);
    for (auto entry = records.begin(); entry != records.end();) {
        auto& [id, record] = *entry;
        // Released at second 100, an unused record stays at a check at 109 and goes at one at 112.
        if (record.loading || !record.animInstances.empty() || now - record.releaseTime < kExpireSeconds) {
            ++entry;
            continue;
        }
        base::logInfo(base::format("Anim data is EXPIRED, ID[%d] TYPE[%d]", id, static_cast<int>(kind)));
        // id and record refer into the entry, so they are used before erase, which returns the
        // next one.
        loader->unloadSequAnim(id, record.data);
        entry = records.erase(entry);
    }
}

bool actorSequFrameAnimManager::isLoaded(AnimKind kind, int recordId) const {
    const auto* record = findOrNull(shelves_[static_cast<size_t>(kind)].records, recordId);
    // False for an unknown id, and for placeholders, whose loading flag stays set.
    return record && !record->loading;
}
