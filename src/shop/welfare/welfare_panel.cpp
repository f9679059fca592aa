/*
 * Holds the drawing helpers and the base class behaviour that the welfare tabs build on. The
 * helpers make coloured lines, set the look of take buttons and keep a list of tier rows in order.
 * The base class binds the count-down and the recharge button, and passes the seconds it is given
 * on to showSeconds().
 */
#include "shop/welfare/welfare_panel.h"

#include "base/format.h"
#include "base/text.h"
#include "common/tables/string_table.h"
#include "common/widgets/line_layout.h"
#include "shop/vip/vip_mgr.h"
#include "shop/welfare/gift_box_mgr.h"

using namespace engine;

namespace welfare {

constexpr std::string_view kLineImage = "layers_ui/activity_layer/activity_line";

std::string art(std::string_view name) {
    return uiImage(std::string("layers_ui/gift_box_layer/").append(name));
}

Piece words(std::string_view text, Color color, float fontSize) {
    return {make<Text>(text, fontSize, color)};
}

Piece picture(std::string_view path, int gap) {
    return {make<Image>(path), gap};
}

float showLine(Node& holder, Vec2 anchor, const std::vector<Piece>& pieces, Vec2 at) {
    // Everything under the holder goes, so it should be a node kept for the line alone.
    holder.removeAllChildren();
    auto* line = holder.add<LineLayout>();
    for (const Piece& piece : pieces) line->addNode(piece.node, piece.gap);
    const int width = line->updateLayout();
    line->place(at, anchor);
    return static_cast<float>(width);
}

void placeAfter(Node& follower, const Text& text, float gap) {
    // The follower's anchor is allowed for, so the gap runs to its left edge. With a text ending
    // at 120, a gap of 5 and a follower 40 wide anchored at its middle, x is 120 + 5 + 20 = 145.
    const Rect bounds = text.bounds();
    follower.setPosition({bounds.right() + gap + follower.width() * follower.anchor().x, text.position().y});
}

void showTake(Widget& row, TakeLook look, std::string_view buttonName) {
    Widget& button = *row.get(buttonName);
    button.setVisible(look != TakeLook::Taken);
    setUsable(button, look == TakeLook::Open, kDimmed);
    setCaption(button, tr(look == TakeLook::Taken ? kTakenString : kTakeString));
    row.get("already_get")->setVisible(look == TakeLook::Taken);
}

void TierRows::bind(Widget& page, std::string_view listName, std::string_view modelName) {
    list_ = page.get<ListView>(listName);
    model_ = page.get(modelName);
    model_->setVisible(false);
}

void TierRows::clear() {
    list_->clearItems();
    // A stale index would point past the end of the emptied list.
    top_ = 0;
}

Widget& TierRows::add(int tag, bool atTop, std::function<void(int)> onTake, std::string_view buttonName) {
    auto row = model_->clone<Widget>();
    row->setVisible(true);
    row->setTag(tag);
    auto line = make<Image>(uiImage(kLineImage));
    if (atTop) {
        // top_ counts list items, and a row with its line makes two. Adding A open, B taken and C
        // open gives A, line, C, line, B, line.
        list_->insertItem(row, top_);
        list_->insertItem(line, top_ + 1);
        top_ += 2;
    } else {
        list_->pushItem(row);
        list_->pushItem(line);
    }
    row->get(buttonName)->onTap([tag, onTake = std::move(onTake)] { onTake(tag); });
    // The list holds the row, so the reference is good until the list is cleared.
    return *row;
}

}  // namespace welfare

void WelfarePanel::bindCountDown(int flagString) {
    layout().get<Text>("time_flag")->setText(tr(flagString));
    time_ = layout().get<Text>("time");
}

void WelfarePanel::bindRechargeButton(std::string_view name) {
    layout().get(name)->onTap([] {
        GiftBoxMgr::Inst()->CloseGiftBoxLayer();
        VipMgr::Inst()->CreateVipLayer(VipMgr::kRechargeTab);
    });
}

void WelfarePanel::showActivityTime(int seconds) {
    showSeconds(seconds_ = seconds);
}

void WelfarePanel::showSeconds(int seconds) {
    const std::string text = GiftBoxMgr::GetCountDownTimeStr(seconds);
    // time_ is null in a tab that never called bindCountDown(). The text is set only when it
    // differs from what is shown.
    if (time_ && time_->text() != text) time_->setText(text);
}
