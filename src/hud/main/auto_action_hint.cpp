#include "hud/main/auto_action_hint.h"

#include <algorithm>

#include "activity/center/activity_mgr.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/ui/panel.h"
#include "hud/main/hud_kit.h"
#include "hud/main/main_item_mgr.h"
#include "hud/main/side_panel.h"
#include "hud/missions/mission_mgr.h"
#include "items/records/player_item_controller.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/animation/window_anims.h"
#include "world/settings/assisitant_setting_mgr.h"

using namespace engine;

namespace {

constexpr int kAutoFightAnim = 0;
constexpr int kAutoPathAnim = 1;
// How far above the middle of the screen, where the hero stands, the banners stand: in the world's points,
// which do not shrink with the main screen, so that they keep clear of the names above the hero. On a screen
// too low for that his guild, name and bars fill what lies above him, so they stand below his feet, with
// their buttons kept that far below the middle.
constexpr float kRise = 192;
constexpr float kDrop = 12;
constexpr int kMapsLeftText = 40023;
constexpr int kStripOpacity = 160;
constexpr Vec2 kStripPadding{10, 2};

void setPlaying(actorSequenceFrameAnim& banner, bool playing) {
    banner.setVisible(playing);
    if (playing)
        banner.Play();
    else
        banner.Stop();
}

Text* addCount(Node& parent, std::string_view name, float fontSize, Color color) {
    auto* text = parent.add<Text>("", fontSize, color);
    text->setName(name);
    text->setOutline(1);
    return text;
}

void guajiSetBtnCallBack() {
    AssisitantSettingMgr::inst()->createAssistantSetingLayer(AssisitantSettingMgr::kAssistantTab);
}

}  // namespace

bool AutoActionHint::init() {
    autoPathAnim_ = addBanner(kAutoPathAnim, "auto_walk_banner");
    autoFightAnim_ = addBanner(kAutoFightAnim, "auto_fight_banner");

    auto* settings = autoFightAnim_->add<Button>(uiImage("public_ui/p_btn_guaji_set_1"),
                                                 uiImage("public_ui/p_btn_guaji_set_2"));
    settings->setName("guajiSetBtn");
    settings->place(autoFightAnim_->size().at(0, 0.5f), kBottomRight);
    settings->onTap(guajiSetBtnCallBack);

    auto* fly =
        autoPathAnim_->add<Button>(uiImage("public_ui/p_btn_fly_0"), uiImage("public_ui/p_btn_fly_1"));
    fly->setName("flyBtn");
    fly->place(autoPathAnim_->size().at(0, 0.5f), kBottom);
    fly->onTap([] { FastFlyCallBack(); });

    itemCount_ = addCount(*fly, "itemCount", 18, kWhite);
    itemCount_->place(fly->size().at(1, 0), kBottomRight);
    mapStrip_ = autoPathAnim_->add<Panel>();
    mapStrip_->setName("mapCountStrip");
    mapStrip_->setFill(kBlack, kStripOpacity);
    mapStrip_->setAnchor({0.5f, 1});
    mapStrip_->setPosition(autoPathAnim_->size().at(0.5f, 0));
    mapCount_ = addCount(*mapStrip_, "mapCount", 20, kRed);
    // The buttons stand on the banners' middle.
    headroom_ = std::max(
        {autoPathAnim_->height() / 2, autoFightAnim_->height() / 2, fly->height(), settings->height()});
    show(mainItemMgr::kAutoNone);
    return true;
}

actorSequenceFrameAnim* AutoActionHint::addBanner(int animId, std::string_view name) {
    auto* banner = addLoopingAnim(*this, animId);
    banner->setName(name);
    return banner;
}

void AutoActionHint::fitTo(const Rect& screen) {
    // This node shrinks with the main screen.
    const float scale = hud::screenScale();
    const float middle = screen.size.height / 2;
    const bool fitsAbove = middle + kRise / scale + headroom_ <= screen.size.height;
    setPosition({screen.center().x, fitsAbove ? middle + kRise / scale : middle - kDrop / scale - headroom_});
}

void AutoActionHint::show(int state) {
    setPlaying(*autoPathAnim_, state == mainItemMgr::kAutoWalk);
    setPlaying(*autoFightAnim_, state == mainItemMgr::kAutoFight);
    if (state == mainItemMgr::kAutoWalk) showRoute();
}

void AutoActionHint::showRoute() {
    const int items = playerItemController::Inst()->GetBagItemCountByTypeID(MissionMgr::kFastFlyItem);
    itemCount_->setText(std::to_string(items));
    itemCount_->setColor(items > 0 ? kGreen : kRed);

    const int mapsLeft = MissionMgr::Inst()->hopsLeft();
    mapStrip_->setVisible(mapsLeft > 0);
    mapCount_->setVisible(mapsLeft > 0);
    if (mapsLeft <= 0) return;
    mapCount_->setText(tr(kMapsLeftText, mapsLeft));
    mapStrip_->setSize({mapCount_->width() + kStripPadding.x * 2, mapCount_->height() + kStripPadding.y * 2});
    mapCount_->setPosition(mapStrip_->size().center());
}

void AutoActionHint::FastFlyCallBack() {
    if (ActivityMgr::inst()->escortState() != 0) return showHint(tr(hud::kNoTeleportText));
    hud::noteWindow("MissionMgr::FastFly");
    MissionMgr::Inst()->FastFly();
}
