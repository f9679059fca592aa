/*
 * Runs a side panel of two pages from one dispatcher: init gives each button a tag, a tap passes
 * the tag to TabCallback, and that slides the panel, turns the page or calls the derived class's
 * onLeave. slidOut_ records the side the panel stands on or is heading for, and both the slide and
 * the handler for a changed screen compute the position from it and home(). init must have
 * succeeded before a page is turned or the panel slid, since both use the widgets it finds.
 */
#include "activity/kit/side_panel_layer.h"

#include "activity/kit/activity_kit.h"
#include "common/kit/tab_strip.h"
#include "common/kit/widget_kit.h"
#include "engine/events.h"
#include "engine/scene/stage.h"
#include "engine/ui/list_view.h"
#include "hud/main/side_panel.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

namespace {

constexpr float kHomeHeightShare = 0.4f;

}  // namespace

Vec2 ActivitySidePanel::home() {
    return stage::visibleRect().origin + stage::designSize().at(0, kHomeHeightShare);
}

bool ActivitySidePanel::init() {
    Widget* root = addLayout(*this, layout_.name);
    if (!root) return false;
    panel_ = root->get("Panel");
    hud::fitSidePanel(*root);

    // TabCallback compares the slide tags first, so a layout must give them values other than 2, 3
    // and 4, or a page tab or the leave button would slide the panel.
    const std::pair<const char*, int> buttons[] = {{"tab_r", layout_.slideInTag},
                                                   {"tab_l", layout_.slideOutTag},
                                                   {"image_no", kInfoPage},
                                                   {"team_", kPartyPage},
                                                   {"close", kLeave}};
    for (const auto& [name, tag] : buttons) {
        Widget* button = panel_->get(name);
        button->setTag(tag);
        button->setTouchable(true);
        button->onTap([this, tag = tag] { TabCallback(tag); });
    }
    panel_->get("tab_r")->setVisible(false);
    panel_->get("tab_l")->setVisible(true);

    infoPage_ = panel_->get("action");
    partyPage_ = panel_->get("team");
    // The layout's own visibility picks the first page: the party page only if it alone is
    // visible, otherwise, with both or neither, the information page.
    showPage(partyPage_->isVisible() && !infoPage_->isVisible());
    party_.attach(*partyPage_->getChild<ListView>(layout_.partyList), activityPartyStyle(layout_.outOfView),
                  [this](const std::string& name, const Touch& touch) { ItemChooseCallBack(name, touch); });
    events::listen(*this, stage::kVisibleRectChanged, [this](const std::any&) {
        // An unfinished slide would carry the panel on to a place computed from the old screen;
        // slidOut_ already names its end, so the panel goes straight there.
        stopAllActions();
        setPosition(home() - Vec2(slidOut_ ? GetSize().width : 0, 0));
    });
    if (layout_.partyAtStart) UpdateTeam();
    return true;
}

Size ActivitySidePanel::GetSize() const {
    return panel_ ? panel_->screenBounds().size : Size();
}

void ActivitySidePanel::TabCallback(int tag) {
    if (tag == layout_.slideInTag) {
        slide(false);
    } else if (tag == layout_.slideOutTag) {
        slide(true);
    } else if (tag == kInfoPage) {
        showPage(false);
    } else if (tag == kPartyPage) {
        showPage(true);
        UpdateTeam();
    } else if (tag == kLeave) {
        onLeave();
    }
}

// The tab of the page shown is the bright one.
void ActivitySidePanel::showPage(bool party) {
    infoPage_->setVisible(!party);
    partyPage_->setVisible(party);
    setTabBright(*panel_->get("image_no"), !party);
    setTabBright(*panel_->get("team_"), party);
}

void ActivitySidePanel::slide(bool out) {
    slidOut_ = out;
    // With home at x 0 and a panel 200 wide, out is -200 and in is 0.
    slidePanelTo(*this, home().x - (out ? GetSize().width : 0));
    panel_->get("tab_r")->setVisible(out);
    panel_->get("tab_l")->setVisible(!out);
}

void ActivitySidePanel::UpdateTeam() {
    party_.rebuild();
}

void ActivitySidePanel::ItemChooseCallBack(const std::string& name, const Touch& touch) {
    // The player's own row opens no menu.
    if (name == PlayerPropertyMgr::Inst()->playerName()) return;
    FuncBtnMgr::Inst()->SetFuncLayerType(-1, name, FuncBtnMgr::kActivityMemberMenu, touch.start);
}

void ActivitySidePanel::setText(std::string_view name, std::string_view text) const {
    panel_->get<Text>(name)->setText(text);
}
