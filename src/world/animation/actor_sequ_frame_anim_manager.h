// The animation cache: loads each record once, shares it among its sprites and unloads it when unused.
//
//     auto* glow = icon->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kGlow));
//     glow->place(icon->size().center(), engine::kCenter);
//     glow->Play(0, 0, true);
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "world/animation/actor_sequence_frame_anim.h"

class seqFrameAnimLoader;

class actorSequFrameAnimManager {
public:
    using AnimRef = engine::Ref<actorSequenceFrameAnim>;
    // Runs when a sprite's real frames have replaced the placeholder; not for a record that was loaded
    // already.
    using Loaded = std::function<void(int recordId, actorSequenceFrameAnim* sprite)>;

    // The body that every player has beneath the real one.
    static constexpr int kDefaultBodyLook = 9998;

    static actorSequFrameAnimManager* Inst();
    actorSequFrameAnimManager();
    ~actorSequFrameAnimManager();

    // Every new sprite is anchored at (0, 0), not playing, and never null. These load in the background.
    AnimRef CreateActorPlayerAnim(int look, int variant, Loaded callback = {});
    AnimRef CreateActorPlayerWeaponAnim(int look, int variant, Loaded callback = {});
    AnimRef CreateActorPlayerWingsAnim(int look, int variant, Loaded callback = {});
    AnimRef CreateActorPlayerMountAnim(int look, int variant, Loaded callback = {});
    AnimRef CreateActorMonsterAnim(int id, Loaded callback = {});
    AnimRef CreateActorNpcAnim(int id, Loaded callback = {});
    // These are complete on return.
    AnimRef CreateSkillEffAnim(int id);
    AnimRef CreateSFXAnim(int id);
    AnimRef CreateUIAnim(int id);

    // For the sprite's destructor.
    void RemoveSequAnim(const actorSequenceFrameAnim* sprite);
    // Unloads what no sprite has shown for ten seconds, by the wall clock.
    void Tick(float dt);
    bool isLoaded(AnimKind kind, int recordId) const;

private:
    struct AnimInstance {
        actorSequenceFrameAnim* anim;
        Loaded callback;
    };
    struct AnimDataDesc {
        bool loading = true;  // Placeholders stay so, which keeps them from expiring.
        int64_t releaseTime = 0;
        AnimData data;
        std::vector<AnimInstance> animInstances;
    };
    struct Shelf {
        std::unique_ptr<seqFrameAnimLoader> loader;
        std::map<int, AnimDataDesc> records;
    };

    Shelf& shelf(AnimKind kind) { return shelves_[static_cast<size_t>(kind)]; }
    AnimRef create(AnimKind kind, int id, Loaded callback = {});
    AnimDataDesc& request(AnimKind kind, int id);
    void onAnimDataLoadCompleted(AnimKind kind, int id);
    void unloadExpired(AnimKind kind, int64_t now);

    std::array<Shelf, kAnimKindCount> shelves_;
    int64_t lastCheck_;
};
