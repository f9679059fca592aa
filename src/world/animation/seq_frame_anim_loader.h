// How the animation cache fills and releases the records of one kind. docs/world.md describes the files.
#pragma once

#include <functional>
#include <memory>

#include "world/animation/anim_data.h"

class seqFrameAnimLoader {
public:
    virtual ~seqFrameAnimLoader() = default;

    // A loader with a placeholder finishes in a later frame and then calls `done`, which may be empty; after
    // a failure it never does. Any other has finished on return and does not call it. `data` must stay in
    // place.
    virtual void loadSequAnim(int id, AnimData& data, std::function<void()> done) = 0;
    virtual void unloadSequAnim(int id, AnimData& data) = 0;
    // The record that is shown while another loads, or 0.
    virtual int getTemporaryID() const = 0;
};

std::unique_ptr<seqFrameAnimLoader> makeAnimLoader(AnimKind kind);
