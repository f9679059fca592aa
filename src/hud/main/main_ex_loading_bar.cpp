/*
 * Moves the bar through a queue of target percentages. setLoadingPercent adds targets and switches
 * the per-frame update on; update runs the bar up to the front target, drops it, and switches
 * itself off once the queue is empty. The small buttons share one callback, and the chat button
 * also carries the dot for messages.
 */
#include "hud/main/main_ex_loading_bar.h"

#include <algorithm>

#include "common/audio/game_audio_controller.h"
#include "common/hints/unavailable.h"
#include "common/kit/widget_kit.h"
#include "social/chat/chat_mgr.h"
#include "social/friends/friend_mgr.h"

using namespace engine;

namespace {

enum SmallButton { kFriends = 0, kTips = 2, kChat = 3, kSmallButtonCount = 4 };

constexpr float kPercentPerSecond = 60;
constexpr float kFull = 99.9f;

void toggleChat() {
    auto* chat = ChatMgr::Inst();
    if (chat->isWindowOpen())
        chat->CloseChatLayer();
    else
        chat->CreateChatLayer();
}

void FuncCallBack(int button) {
    playButtonSound();
    if (button == kFriends) FriendMgr::Inst()->CreateFriendLayer(0);
    if (button == kTips) showUnavailable();
    if (button == kChat) toggleChat();
}

}  // namespace

bool MainExLoadingBar::init() {
    track_ = host().get("ex_loadbar_bg");
    bar_ = host().get<Bar>("ex_loadbar_full");
    for (int button = 0; button < kSmallButtonCount; ++button)
        host().get(numbered("btn_", button))->onTap([button] { FuncCallBack(button); });
    chatButton_ = host().get(numbered("btn_", kChat));
    return true;
}

void MainExLoadingBar::setBarWidth(float width) {
    track_->setSize({width, track_->height()});
    bar_->setSize({width, bar_->height()});
}

void MainExLoadingBar::messageHint(int count) {
    setRedDot(*chatButton_, count > 0, {});
}

void MainExLoadingBar::setLoadingPercent(float ratio, bool levelChanged, uint32_t level) {
    // NaN, as from 0/0, is caught first because clamp would let it through. A ratio of 0.42
    // becomes 42, and one of 1.3 becomes 100.
    const float percent = std::isnan(ratio) ? 0 : std::clamp(ratio, 0.0f, 1.0f) * 100;
    const auto lastLevel = std::exchange(lastLevel_, level);
    // The first value is set at once, as there is no earlier level to run from.
    if (!lastLevel) return bar_->setPercent(percent);
    // With the bar at 80, a new level at ratio 0.25 queues 99.9 and then 25. Several levels gained
    // in one call still make a single wrap.
    if (levelChanged || lastLevel != level) targets_.push_back(kFull);
    targets_.push_back(percent);
    setUpdateEnabled(true);
}

void MainExLoadingBar::update(float dt) {
    if (targets_.empty()) return setUpdateEnabled(false);
    float shown = bar_->percent() + dt * kPercentPerSecond;
    // The bar only runs upward: a target below the present value is reached in this very frame, so
    // the bar snaps down to it.
    if (shown >= targets_.front()) {
        shown = targets_.front();
        targets_.pop_front();
        // A lower target next in the queue means a wrap, so the bar starts again from 0.
        if (!targets_.empty() && targets_.front() < shown) shown = 0;
    }
    bar_->setPercent(shown);
}
