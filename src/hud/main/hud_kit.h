// What the widgets of the main screen share.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

// A widget of the main screen: it lies on one panel of the layout and works that panel's widgets.
class HudWidget : public engine::Node {
public:
    explicit HudWidget(engine::Widget& host) : host_(host) {}

protected:
    engine::Widget& host() const { return host_; }

private:
    engine::Widget& host_;
};

namespace hud {

// The refusal of what an activity's map does not allow.
inline constexpr int kNotOnThisMapText = 51050;
inline constexpr int kNoTeleportText = 4655;

// A locked button is dim, carries a padlock and takes no touches. `state` is a mainItemMgr::LockState.
void setLockState(engine::Widget& button, int state);
void setButtonDot(engine::Widget& button, bool shown);

// Notes in the crash log which window is being opened.
void noteWindow(std::string_view name);

// While the main activity runs, the player may not teleport, change the attack mode or deal with others.
bool isMainActivityRunning();

// Makes that player the target.
void targetPlayer(int actorId);
// The action menu for a player, hanging from `widget`.
void openPlayerMenu(int actorId, const std::string& name, const engine::Node& widget);

}  // namespace hud
