/*
 * Blinks an image over the whole window while the player is being hit. openInjuredLayer adds it
 * hidden and starts a one-second timer, runHurtAction starts or prolongs the blinking, and the
 * timer ends it some seconds after the last hit.
 */
#include "world/skills/injured_layer_mgr.h"

#include "common/kit/ui_paths.h"
#include "engine/action/actions.h"
#include "engine/ui/image.h"

using namespace engine;

namespace {

constexpr const char* kTimer = "injuredlayermgr";
constexpr int kFlashZ = 1008611;
constexpr float kFadeSeconds = 0.4f;
constexpr int kSecondsOfBlinking = 3;

}  // namespace

InjuredLayerMgr* InjuredLayerMgr::inst() {
    return base::singleton<InjuredLayerMgr>();
}

void InjuredLayerMgr::openInjuredLayer(Node& window) {
    // Removes an earlier image and timer, so a second opening doesn't leave two.
    closeInjuredLayer();
    flash_ = window.addChild(make<Image>(uiImage("layers_ui/injured_layer/injured_layer_effect2")), kFlashZ);
    flash_->setName("injured_flash");
    flash_->setSize(window.size());
    flash_->place(window.size().center(), kCenter);
    stopHurtAction();
    schedule(kTimer, 1, [this](float) { onSecond(); });
}

void InjuredLayerMgr::closeInjuredLayer() {
    unschedule(kTimer);
    if (flash_) flash_->removeFromParent();
    flash_.reset();
}

void InjuredLayerMgr::runHurtAction() {
    // Reset even when the image is already blinking: a new hit prolongs the blinking without
    // restarting the fade.
    secondsSinceHit_ = 0;
    if (!flash_ || flash_->isVisible()) return;
    // Starts transparent, so the first fade-in has no jump; one blink takes 0.8 seconds.
    flash_->setOpacity(0);
    flash_->setVisible(true);
    flash_->run(act::forever(act::sequence({act::fadeIn(kFadeSeconds), act::fadeOut(kFadeSeconds)})));
}

void InjuredLayerMgr::stopHurtAction() {
    secondsSinceHit_ = 0;
    if (!flash_) return;
    flash_->stopAllActions();
    flash_->setVisible(false);
}

void InjuredLayerMgr::onSecond() {
    // Counts only while the image is visible. The fourth tick after a hit makes 4 > 3, so blinking
    // stops between three and four seconds after it.
    if (flash_ && flash_->isVisible() && ++secondsSinceHit_ > kSecondsOfBlinking) stopHurtAction();
}
