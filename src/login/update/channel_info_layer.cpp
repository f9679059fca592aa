/*
 * Lays one sprite over a white panel and runs each logo's fades on it. The sprite is shared by all
 * logos, so the next one should start from the callback that ends the sequence.
 */
#include "login/update/channel_info_layer.h"

#include "base/log.h"
#include "engine/action/actions.h"
#include "engine/scene/sprite.h"
#include "engine/ui/panel.h"

using namespace engine;

bool ChannelInfoLayer::init() {
    add<Panel>(size())->setFill(kWhite);
    sprite_ = add<Sprite>();
    sprite_->setPosition(size().center());
    sprite_->setOpacity(0);
    return true;
}

void ChannelInfoLayer::doAction(const ChannelInfo& logo, std::function<void()> actionCallback) {
    if (logo.texture) {
        sprite_->setTexture(logo.texture);
    } else {
        base::logInfo(logo.fileName + " texture is null !!!");
    }
    // Runs even without a texture, because the callback is what moves the caller on. A negative
    // hold counts as 0.
    sprite_->run(act::sequence({act::fadeIn(logo.fadeIn), act::delay(std::max(logo.hold, 0.0f)),
                                act::fadeOut(logo.fadeOut), act::call(std::move(actionCallback))}));
}
