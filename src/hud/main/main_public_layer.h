// The place at the screen's right edge where the public panels slide in and out.
#pragma once

#include <array>

#include "common/kit/screen_pins.h"
#include "engine/scene/node.h"
#include "hud/main/main_public_panel_mgr.h"

class AutoTakeOnPanel;
class GuildBookPanel;
class UnlockHintPanel;

class MainPublicLayer : public engine::Layer {
public:
    bool init() override;

    // Slides out, and back in with that panel or with none.
    void UpdateLayer(int panel);
    void ShowUnlockHint(int mode, int id);
    void SetDesc(std::string_view itemName, int slot, int itemId);

private:
    void showOnly(int panel);

    engine::Widget* root_ = nullptr;
    std::array<engine::Widget*, MainPublicPanelMgr::kPanelCount> areas_{};
    engine::Ref<AutoTakeOnPanel> takeOn_;
    engine::Ref<UnlockHintPanel> unlockHint_;
    engine::Ref<GuildBookPanel> guideBook_;
    engine::Vec2 shownPosition_;
    ScreenPins pins_;
};
