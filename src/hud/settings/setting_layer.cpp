/*
 * Builds the settings window: it wires the close button, the sound switches and the role button,
 * then makes a tab and a page object for each panel. The switches and the role button lie on
 * panel_0, which SettingCommon also fills, so both work on the same widgets. pages_ holds the page
 * objects, while tabs_ decides which panel shows.
 */
#include "hud/settings/setting_layer.h"

#include "activity/bubble_point/bubble_point_mrg.h"
#include "common/kit/widget_kit.h"
#include "common/settings/game_setting.h"
#include "common/tables/string_table.h"
#include "hud/settings/setting_common.h"
#include "hud/settings/setting_mgr.h"
#include "hud/settings/setting_notice.h"
#include "hud/settings/setting_security.h"

using namespace engine;

namespace {

enum Page { kCommon = 0, kSecurity = 1, kNotice = 2 };

constexpr int kFirstTabText = 300;
constexpr int kSelectedTabColor = 0x404;
constexpr int kTabColor = 0x405;
constexpr int kClosedTabOpacity = 125;
constexpr int kChangeRoleButton = 3;

void bindSwitches(Widget& page) {
    auto* music = page.get<CheckBox>("check_box_0");
    // A tick means muted, so the value is inverted both ways: music that is on shows an empty box,
    // and ticking it calls EnableMusic(false).
    music->setChecked(!gameSetting::Inst()->isMusicOn());
    music->onChange([](bool muted) { gameSetting::Inst()->EnableMusic(!muted); });
    auto* sound = page.get<CheckBox>("check_box_1");
    sound->setChecked(!gameSetting::Inst()->isSoundOn());
    sound->onChange([](bool muted) { gameSetting::Inst()->EnableSound(!muted); });

    // Hides button_0 to button_2, which leaves button_3 for the change of role.
    for (int index = 0; index < kChangeRoleButton; ++index)
        page.get(numbered("button_", index))->setVisible(false);
    page.get(numbered("button_", kChangeRoleButton))->onTap([] {
        // The handler captures nothing, so it can go on to the confirmation after the window has
        // been closed.
        SettingMgr::inst()->gotoSelectRoleUI();
        BubblePointMrg::Inst()->CretaeBubblePointConfirm();
    });
}

}  // namespace

bool SettingLayer::init() {
    Widget* layout = addLayout(*this, "setting_layer");
    if (!layout) return false;
    Widget& root = *layout->get("setting_layer");
    root.get("btn_layer")->get("button_close")->onTap([] { SettingMgr::inst()->closeSettingLayer(); });
    bindSwitches(*root.get("panel_0"));

    // Added in page order, because SetLayerView selects a tab by its page number.
    for (int page = 0; page < kPageCount; ++page) addTab(root, page);
    pages_ = {make<SettingCommon>(*root.get("panel_0")), make<SettingSecurity>(*root.get("panel_1")),
              make<SettingNotice>(*root.get("panel_2"))};
    SetLayerView(kCommon);
    return true;
}

void SettingLayer::addTab(Widget& root, int page) {
    const TabStrip::Tab& tab =
        tabs_.addPair(root, "btn_", root.get(numbered("panel_", page)), tr(kFirstTabText + page),
                      {.selectedColor = kSelectedTabColor, .unselectedColor = kTabColor});
    // The other tabs are dimmed and ignore touches, in both their normal and selected looks;
    // SetLayerView can still select them.
    if (page == kCommon) return;
    for (Node* look : std::array<Node*, 2>{tab.button, tab.selectedLook}) {
        look->setTouchable(false);
        look->setOpacity(kClosedTabOpacity);
    }
}

void SettingLayer::SetLayerView(int page) {
    // A number outside 0 to 2 leaves the current page showing.
    if (page >= kCommon && page <= kNotice) tabs_.select(page);
}
