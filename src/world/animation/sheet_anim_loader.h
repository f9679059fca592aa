// Loads a figure from sprite sheets in the background, fetching the files that are missing first.
#pragma once

#include <map>

#include "base/lifetime.h"
#include "world/animation/seq_frame_anim_loader.h"

struct SheetFormat;

class SheetAnimLoader : public seqFrameAnimLoader, public base::Watchable {
public:
    // One of the six kinds from Player to Npc.
    explicit SheetAnimLoader(AnimKind kind);

    void loadSequAnim(int id, AnimData& data, std::function<void()> done) override;
    void unloadSequAnim(int id, AnimData& data) override;
    int getTemporaryID() const override;

private:
    // The progress of one id, from the request until its configuration is read.
    struct AnimLoadState {
        // Not owned, and written only after the last sheet is in, so it has to stay valid until
        // then.
        AnimData* data;
        std::function<void()> done;
        // Counts the configuration, the lists and the textures; three sheets start it at 7.
        size_t pendingFiles = 0;
        // Falls as each sheet's frames are registered; at 0 the configuration is read.
        size_t pendingSheets = 0;
    };
    // Serves only to tell in the crash log which group a failed download belonged to, as 0, 1 or
    // 2.
    enum FileGroup { kConfigGroup, kListGroup, kTextureGroup };

    AnimLoadState* getAnimLoadState(int id);
    void animResDownload(int id);
    void animResTextureLoad(int id, FileGroup group, bool succeeded);
    void animResSpriteFrameLoad(int id, int sheet, const engine::Ref<engine::Texture>& texture);
    void animResConfigLoad(int id);

    // A row of the static table in SheetFormat::of.
    const SheetFormat& format_;
    std::map<int, AnimLoadState> loadStates_;
};

template <AnimKind Kind>
struct SheetAnimLoaderOf : SheetAnimLoader {
    SheetAnimLoaderOf() : SheetAnimLoader(Kind) {}
};

using playerSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Player>;
using weaponSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Weapon>;
using wingsSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Wings>;
using mountSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Mount>;
using monsterSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Monster>;
using npcSeqFrameAnimLoader = SheetAnimLoaderOf<AnimKind::Npc>;
