// The action menu's list of buttons, and the layer that closes it when a touch lands beside it.
#pragma once

#include "engine/scene/node.h"

class FuncBtnLayer : public engine::Layer {
public:
    bool init() override;

    // Fills the list and hangs it from `position`, on the side where the screen has room for it.
    void SetLayerType(int menuType, engine::Vec2 position);
    // Hands the list to `node`, at its top-right corner, until the next SetLayerType.
    void Dock(engine::Node& node);
    void SetButtonListAnchor(engine::Vec2 anchor);
    void SetMenuVisible(bool visible);

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

private:
    void CheckPos(engine::Vec2 position);

    engine::Ref<engine::ListView> list_;
};
