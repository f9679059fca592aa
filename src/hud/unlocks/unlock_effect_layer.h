// The scroll that unrolls to present a new function or skill.
#pragma once

#include "engine/scene/node.h"
#include "hud/unlocks/unlock_mgr.h"

class UnlockEffectLayer : public engine::Layer {
public:
    // `id` is a skill's, or that of a row of the unlock table.
    UnlockEffectLayer(UnlockMgr::UnlockType kind, int id) : kind_(kind), id_(id) {}

    // Fails without the layout, the skill or the row.
    bool init() override;

private:
    bool describe(engine::Text& description);
    void open();
    void close();
    // How the icon leaves: towards the place where the new thing is found, or not at all.
    engine::Ref<engine::Action> farewell() const;

    UnlockMgr::UnlockType kind_;
    int id_;
    int skillType_ = 0;
    engine::Widget* title_ = nullptr;
    engine::Widget* wing_ = nullptr;
    engine::Widget* shaft_ = nullptr;
    engine::Widget* fire_ = nullptr;
    engine::Widget* textBack_ = nullptr;
    engine::Image* target_ = nullptr;
    engine::Sweep* roll_ = nullptr;
};
