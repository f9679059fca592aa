/*
 * Builds a login screen whose buttons add an account dialog and a server dialog as child layers.
 * Both dialogs load through addDialog, which also wires the button that removes them. The account
 * dialog toggles between two modes, and its change button sets a settings flag and resets the chat
 * filters before closing.
 */
#include "login/screens/compact_login_layer.h"

#include <ranges>

#include "common/kit/shrink_to_screen.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/io/settings.h"
#include "login/flow/login_mgr.h"

namespace {

constexpr int kLogInText = 70;
constexpr int kRegisterText = 71;
constexpr int kMaxAccountLength = 10;

bool addDialog(engine::Layer& layer, std::string_view layout) {
    if (!addLayout(layer, layout)) return false;
    // The button sits in the layer's own layout, so the layer captured by reference is still there
    // when a tap arrives.
    layer.get("btn_close")->onTap([&layer] { layer.removeFromParent(); });
    return true;
}

}  // namespace

bool CompactLoginLayer::init() {
    engine::Widget* screen = addLayout(*this, "login_layer");
    if (!screen) return false;
    // All but the screen's picture, which comes first.
    for (const auto& child : screen->children() | std::views::drop(1)) shrinkTowardsMiddle(*child);
    get<engine::EditBox>("account")->setMaxLength(kMaxAccountLength);
    get("btn_account")->onTap([this] { add<AccountLayer>(); });
    get("btn_server")->onTap([this] { add<ChooseServerLayer>(); });
    return true;
}

bool AccountLayer::init() {
    if (!addDialog(*this, "account_layer")) return false;
    get("btn_toggle")->onTap([this] { showMode(!registering_); });
    get("btn_change")->onTap([this] {
        engine::settings::setBool("isChangeAccount", true);
        resetChatFilters();
        removeFromParent();
    });
    showMode(false);
    return true;
}

void AccountLayer::showMode(bool registering) {
    registering_ = registering;
    get<engine::Text>("title")->setText(tr(registering ? kRegisterText : kLogInText));
    // The button offers the other mode: while the title shows text 70 it shows 71, and the
    // reverse.
    get<engine::Button>("btn_toggle")->setText(tr(registering ? kLogInText : kRegisterText));
}

bool ChooseServerLayer::init() {
    return addDialog(*this, "choose_server_layer");
}
