// Loads an effect that has one packaged picture a frame, at once.
#pragma once

#include "world/animation/seq_frame_anim_loader.h"

struct PictureFormat;

class PictureAnimLoader : public seqFrameAnimLoader {
public:
    // Skill, Effect or Window.
    explicit PictureAnimLoader(AnimKind kind);

    void loadSequAnim(int id, AnimData& data, std::function<void()> done) override;
    void unloadSequAnim(int id, AnimData& data) override;
    int getTemporaryID() const override { return 0; }

private:
    const PictureFormat& format_;
};

template <AnimKind Kind>
struct PictureAnimLoaderOf : PictureAnimLoader {
    PictureAnimLoaderOf() : PictureAnimLoader(Kind) {}
};

using skillSeqFrameAnimLoader = PictureAnimLoaderOf<AnimKind::Skill>;
using sfxSeqFrameAnimLoader = PictureAnimLoaderOf<AnimKind::Effect>;
using uiSeqFrameAnimLoader = PictureAnimLoaderOf<AnimKind::Window>;
