/*
 * Shows a share by cutting the bar's picture rather than squeezing it. init keeps the uncut frame,
 * and each setValue cuts a fresh copy of it, so the full width is never lost.
 */
#include "world/actors/plate_bar.h"

#include <algorithm>

namespace {

constexpr std::string_view kBoard = "android/zhcn/ui/ui/public_ui/p_role_bar_board.pvr.ccz";
constexpr std::string_view kHealth = "android/zhcn/ui/ui/public_ui/p_role_hp_bar.pvr.ccz";
constexpr std::string_view kPower = "android/zhcn/ui/ui/public_ui/p_role_power_bar.pvr.ccz";
constexpr float kRim = 1;

}  // namespace

PlateBar::PlateBar(Kind kind) : Sprite(kBoard), kind_(kind) {}

bool PlateBar::init() {
    bar_ = add<engine::Sprite>(kind_ == Kind::Health ? kHealth : kPower);
    bar_->place({kRim, kRim}, engine::kBottomLeft);
    full_ = bar_->frame();
    return true;
}

void PlateBar::setValue(int current, int maximum) {
    ratio_ =
        maximum > 0 ? std::clamp(static_cast<float>(current) / static_cast<float>(maximum), 0.0f, 1.0f) : 0;
    if (!full_) return;
    auto part = std::make_shared<engine::SpriteFrame>(*full_);
    // Rounded up, so a small share stays visible: on a board 52 wide, 1 of 1000 gives 0.05 and
    // thus 1, and a quarter gives 12.5 and thus 13.
    part->size.width = part->rect.size.width = std::ceil(ratio_ * (width() - 2 * kRim));
    bar_->setFrame(std::move(part));
    bar_->setVisible(ratio_ > 0);
}

engine::Size PlateBar::fullSize() const {
    return full_ ? full_->size : engine::Size();
}
