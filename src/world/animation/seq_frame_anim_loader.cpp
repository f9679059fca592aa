/*
 * Maps each kind of animation to the loader that reads its files: sprite sheets for Player to Npc,
 * single pictures for Skill, Effect and Window.
 */
#include "world/animation/seq_frame_anim_loader.h"

#include "world/animation/picture_anim_loader.h"
#include "world/animation/sheet_anim_loader.h"

std::unique_ptr<seqFrameAnimLoader> makeAnimLoader(AnimKind kind) {
    switch (kind) {
        case AnimKind::Player:
            return std::make_unique<playerSeqFrameAnimLoader>();
        case AnimKind::Weapon:
            return std::make_unique<weaponSeqFrameAnimLoader>();
        case AnimKind::Wings:
            return std::make_unique<wingsSeqFrameAnimLoader>();
        case AnimKind::Mount:
            return std::make_unique<mountSeqFrameAnimLoader>();
        case AnimKind::Monster:
            return std::make_unique<monsterSeqFrameAnimLoader>();
        case AnimKind::Npc:
            return std::make_unique<npcSeqFrameAnimLoader>();
        case AnimKind::Skill:
            return std::make_unique<skillSeqFrameAnimLoader>();
        case AnimKind::Effect:
            return std::make_unique<sfxSeqFrameAnimLoader>();
        case AnimKind::Window:
            // Leaves the switch for the return at the end, so that every path yields a loader and
            // a value outside the enumeration gets the one for windows.
            break;
    }
    return std::make_unique<uiSeqFrameAnimLoader>();
}
