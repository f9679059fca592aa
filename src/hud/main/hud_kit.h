// What the widgets of the main screen share.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"

class actorSequenceFrameAnim;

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

std::string roleIconPath(int job, int sex);

// Adds a window animation that loops on the middle of `parent`.
actorSequenceFrameAnim* addLoopingAnim(engine::Node& parent, int animId, int z = 0);

// How a window animation that plays once behaves in its holder.
struct OnceAnim {
    // A holder keeps one animation of a name: a new one replaces it.
    std::string_view name = "onceAnim";
    int z = 0;
    // Otherwise it stands on its last frame until it is replaced or removed.
    bool removeAtEnd = true;
    // Runs when the play ends, before the removal.
    std::function<void()> onEnd;
};
// Plays a window animation once on the middle of `holder`.
actorSequenceFrameAnim* playOnceAnim(engine::Node& holder, int animId, OnceAnim how = {});
// Stops and removes the animation of that name, if the holder has one.
void removeOnceAnim(engine::Node& holder, std::string_view name = OnceAnim{}.name);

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
