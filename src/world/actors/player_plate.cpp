/*
 * Builds a plate of five fixed rows and lets the held title marks take turns in the top one.
 * SetNickName changes which marks are held, and rotateMarks moves on as time passes. The row
 * getters cast unchecked, so each row must keep the type that the constructor gives it.
 */
#include "world/actors/player_plate.h"

#include "engine/ui/text.h"
#include "world/actors/plate_bar.h"
#include "world/animation/actor_sequ_frame_anim_manager.h"

namespace {

constexpr std::string_view kMarkFrame = "android/zhcn/ui/ui/public_ui/p_alpha.pvr.ccz";
constexpr std::array<int, PlayerPlate::kMarkCount> kMarkAnimations{503, 504, 505, 506, 511, 512};
constexpr unsigned kRankMarks = 0b001110;
constexpr float kSecondsPerMark = 5;
constexpr int kHealthGap = 2;
constexpr int kMarkGap = 30;

}  // namespace

PlayerPlate::PlayerPlate(const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& guild) {
    addHUDChild(kPowerRow, engine::make<PlateBar>(PlateBar::Kind::Power), false);
    addHUDChild(kHealthRow, engine::make<PlateBar>(PlateBar::Kind::Health), false, kHealthGap);
    addHUDChild(kNameRow, name, false);
    addHUDChild(kGuildRow, guild, false);
    addHUDChild(kMarkRow, engine::make<engine::Sprite>(kMarkFrame), false, kMarkGap);
}

void PlayerPlate::showRow(Row row, bool shown) {
    // The column is rebuilt only when the visibility really changes.
    if (isVisible(row) == shown) return;
    setHUDChildVisible(row, shown);
    updateHUDNode();
}

PlateBar& PlayerPlate::powerBar() const {
    return static_cast<PlateBar&>(*getHUDChild(kPowerRow));
}

PlateBar& PlayerPlate::healthBar() const {
    return static_cast<PlateBar&>(*getHUDChild(kHealthRow));
}

engine::Text& PlayerPlate::guildLabel() const {
    return static_cast<engine::Text&>(*getHUDChild(kGuildRow));
}

void PlayerPlate::SetNickName(int index, bool held) {
    if (index < 0) {
        // Clears bits 1 to 3: with all six held, 111111 becomes 110001.
        marks_ &= ~kRankMarks;
    } else if (index < kMarkCount) {
        marks_[index] = held;
    }
    // Moves on at once, so a mark just taken away does not stay in view. This also uses up a hasty
    // turn, if one is left.
    showNextMark();
}

void PlayerPlate::SetNickNameHUD(int index) {
    if (index < 0 || index >= kMarkCount) index = kNoMark;
    // Asking for the mark already shown leaves its animation running instead of starting it anew.
    if (index == shownMark_) return;
    shownMark_ = index;
    showRow(kMarkRow, index != kNoMark);

    auto* frame = getHUDChild(kMarkRow);
    // Comes before the return, so that showing none also removes the former mark.
    frame->removeAllChildren();
    if (index == kNoMark) return;
    auto* mark = frame->addChild(actorSequFrameAnimManager::Inst()->CreateUIAnim(kMarkAnimations[index]));
    mark->place(frame->size().center(), engine::kCenter);
    mark->Play();
}

void PlayerPlate::rotateMarks(float dt) {
    secondsShown_ += dt;
    // While hasty turns are left, each call moves on whatever the time; after that a mark stays
    // for 5 seconds.
    if (hastyTurnsLeft_ > 0 || secondsShown_ >= kSecondsPerMark) showNextMark();
}

void PlayerPlate::showNextMark() {
    secondsShown_ = 0;
    if (hastyTurnsLeft_ > 0) --hastyTurnsLeft_;
    for (int ahead = 1; ahead <= kMarkCount; ++ahead) {
        // With 4 shown and 1 and 4 held, this tries 5, 0 and then 1. From kNoMark it starts at 0,
        // as -1 + 1 is 0. The last try is the shown mark itself, so a single one stays.
        const int index = (shownMark_ + ahead) % kMarkCount;
        if (marks_[index]) return SetNickNameHUD(index);
    }
    SetNickNameHUD(kNoMark);
}
