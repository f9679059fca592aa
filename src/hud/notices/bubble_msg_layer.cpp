/*
 * Finds the bubble in its layout and plays one slide, wait and fade for each text.
 */
#include "hud/notices/bubble_msg_layer.h"

#include "common/kit/widget_kit.h"
#include "engine/action/actions.h"
#include "engine/scene/stage.h"
#include "hud/main/side_panel.h"

using namespace engine;

bool BubbleMsgLayer::init() {
    Widget* root = addLayout(*this, "bubble_msg_layer");
    if (!root) return false;
    bubble_ = root->getChild("back")->getChild("back");
    text_ = bubble_->get<Text>("txt");
    return true;
}

void BubbleMsgLayer::show(std::string_view text) {
    // Above the chat strip, which shrinks with the rest of the main screen on a low window.
    const float scale = hud::screenScale();
    setScale(scale);
    // At a scale of 0.8 the x offset is a tenth of the design width; at 1 it is zero.
    setPosition({stage::designSize().width / 2 * (1 - scale), stage::visibleRect().bottom()});
    text_->setText(text);
    // An earlier run may have left the bubble moved or transparent, so position and opacity are
    // reset too.
    bubble_->stopAllActions();
    bubble_->setPosition({0, bubble_->height()});
    bubble_->setOpacity(255);
    bubble_->run(act::sequence({act::moveTo(0.5f, {0, 0}), act::delay(4), act::fadeOut(0.5f)}));
}
