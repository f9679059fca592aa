/*
 * Hosts three small panels in one sliding root and shows at most one at a time. init loads the
 * layout, gives each panel its own area and keeps the whole pinned to the screen as the visible
 * rectangle changes. UpdateLayer then slides the root out, swaps the area while it is away and
 * slides it back.
 */
#include "hud/main/main_public_layer.h"

#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "engine/events.h"
#include "hud/main/guild_book_panel.h"
#include "hud/main/side_panel.h"
#include "hud/unlocks/unlock_hint_panel.h"
#include "items/prompt/auto_take_on_panel.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr float kHiddenGap = 10;

}  // namespace

bool MainPublicLayer::init() {
    Widget* layout = addLayout(*this, "main_public_panel");
    if (!layout) return false;
    root_ = layout->get("root");
    // Read before any slide, since both ends of later moves are worked out from it.
    shownPosition_ = root_->position();
    for (int panel = 0; panel < std::ssize(areas_); ++panel)
        areas_[panel] = root_->get(numbered("panel_", panel));
    // kNoPanel is -1 and matches no index, so every area is hidden.
    showOnly(MainPublicPanelMgr::kNoPanel);

    takeOn_ = make<AutoTakeOnPanel>(*areas_[MainPublicPanelMgr::kTakeOn]);
    unlockHint_ = make<UnlockHintPanel>(*areas_[MainPublicPanelMgr::kUnlockHint]);
    guideBook_ = make<GuildBookPanel>(*areas_[MainPublicPanelMgr::kGuideBook]);

    pins_.add(*layout);
    pins_.apply({{}, hud::coverScreen(*this)});
    events::listen(*this, stage::kVisibleRectChanged, [this](const std::any&) {
        pins_.apply({{}, hud::coverScreen(*this)});
    });
    return true;
}

void MainPublicLayer::UpdateLayer(int panel) {
    // Based on the stored position and not the current one, so interrupted slides do not add up. A
    // root 200 wide goes 210 to the right.
    const Vec2 hiddenPosition = shownPosition_ + Vec2(root_->width() + kHiddenGap, 0);
    // A newer call also cancels a swap that has not happened yet, so only the latest panel comes
    // back in.
    root_->stopAllActions();
    root_->run(act::sequence({act::moveTo(kSlideSeconds, hiddenPosition),
                              act::call([this, panel] { showOnly(panel); }),
                              act::moveTo(kSlideSeconds, shownPosition_)}));
}

void MainPublicLayer::showOnly(int panel) {
    for (int index = 0; index < std::ssize(areas_); ++index) areas_[index]->setVisible(index == panel);
}

void MainPublicLayer::ShowUnlockHint(int mode, int id) {
    // The panel is null if init stopped early for want of a layout.
    if (unlockHint_) unlockHint_->ShowUnlockHint(mode, id);
}

void MainPublicLayer::SetDesc(std::string_view itemName, int slot, int itemId) {
    if (takeOn_) takeOn_->SetDesc(itemName, slot, itemId);
}
