/*
 * Shows the latest chat lines on a plate that rises while its top bar is held, along with a row of
 * notice buttons. Both addOneMessage overloads feed append, which caps the list and has it scroll
 * down shortly afterwards. A hold leads from onTopBarTouch through OperationOpen and
 * updateMessageHight to moveEnd, which fits the list to the part of the plate that shows.
 * updateHintNummber shows or hides one button and closes up the row. The row's geometry is
 * measured while init builds the buttons, so init has to run before any notice arrives.
 */
#include "hud/main/main_message.h"

#include "common/kit/widget_kit.h"
#include "common/tables/item_data_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "engine/io/settings.h"
#include "items/records/player_item_controller.h"
#include "social/chat/chat_msg_item.h"
#include "social/notices/message_center_mgr.h"
#include "world/animation/actor_sequence_frame_anim.h"
#include "world/animation/window_anims.h"

using namespace engine;

namespace {

constexpr int kMaxLines = 20;

// The strip is a tall plate of which only the top shows above the screen's edge.
constexpr float kPlateHeight = 420;
constexpr float kCollapsedHeight = 110;
constexpr float kExpandedHeight = 380;
constexpr float kListMargin = 10;
constexpr float kListX = 7;
constexpr float kHoldSeconds = 0.4f;
constexpr float kMoveSeconds = 0.15f;
constexpr float kScrollSeconds = 0.1f;
constexpr const char* kHoldKey = "hold";

constexpr int kNoticeAnim = 1020;
constexpr float kNoticeSpacing = 1.3f;
constexpr int kShopItemNotice = 6;
constexpr int kBatchUseNotice = 7;

// The index ties a key to its box: checkbox_2 writes Current_Show.
constexpr std::array kFilterKeys{"System_Show", "World_Show", "Current_Show", "Guild_Show", "Team_Show"};
constexpr int kFilterTextCount = 7;
constexpr int kFirstFilterText = 3106;

// For a shop notice the value already is the item type. Otherwise it identifies a bag item whose
// type is looked up, and there is no result when the bag does not hold it.
std::optional<int> noticeItemType(int kind, int value) {
    if (kind == kShopItemNotice) return value;
    const auto* item = playerItemController::Inst()->findBagItem(value);
    return item ? std::optional<int>(item->typeId) : std::nullopt;
}

}  // namespace

bool MainMessage::init() {
    bg_ = host().get("message_ui_bg");
    host().get("message_bg_top")->onTouch([this](Widget&, TouchEvent event) { onTopBarTouch(event); });
    buildNotices();
    buildSettings();
    buildList();
    updateMessageHight(kCollapsedHeight);
    return true;
}

void MainMessage::buildNotices() {
    for (int kind = 0; kind < kNoticeCount; ++kind) {
        auto* button = noticeBtns_[kind] = bg_->get<Button>(numbered("btn_", kind));
        button->onTap([this, kind] { noticeBtnCallBack(kind); });
        button->setVisible(false);
        addLoopingAnim(*button, kNoticeAnim)->setName("anim");
    }
    // Measured before any icon or move changes the buttons, because showItemIcon and layOutNotices
    // use these as their fixed reference.
    noticeWidth_ = noticeBtns_[0]->width();
    noticeStart_ = noticeBtns_[0]->position();
    noticeStep_ = noticeBtns_[2]->width() * kNoticeSpacing;
}

void MainMessage::buildSettings() {
    Widget* panel = host().get("msg_setting_panel");
    panel->setVisible(false);
    for (const char* name : {"set_btn", "set_btn_a"}) {
        Widget* button = host().get(name);
        button->onTap([panel] { panel->setVisible(true); });
        button->setVisible(false);
    }
    panel->get("close_btn")->onTap([panel] { panel->setVisible(false); });
    for (int index = 0; index < std::ssize(kFilterKeys); ++index) {
        auto* box = panel->get<CheckBox>(numbered("checkbox_", index));
        // Checked before the handler is bound, so this first state writes no setting.
        box->setChecked(true);
        box->onChange([index](bool shown) { settings::setBool(kFilterKeys[index], shown); });
    }
    for (int index = 0; index < kFilterTextCount; ++index)
        panel->get<Text>(numbered("desc_", index))->setText(tr(kFirstFilterText + index));
}

void MainMessage::buildList() {
    lineList_ = bg_->add<ListView>(Size(bg_->width() - 2 * kListMargin, bg_->height() - 4 * kListMargin));
    lineList_->setName("line_list");
    lineList_->setBounce(true);
    lineList_->setTouchable(false);
    lineList_->setPosition({kListX, 2 * kListMargin});
}

// --- Lines

void MainMessage::addOneMessage(const ChatLine& line) {
    if (line.channel < chat::kChannelCount) append(ChatMsgItem::create(line, ChatMsgItem::kStripLine));
}

void MainMessage::addOneMessage(const PrivateLine& line) {
    if (line.channel < chat::kChannelCount) append(ChatMsgItem::create(line, ChatMsgItem::kStripLine));
}

// A null line is dropped. The oldest line goes before the new one is pushed, so the list holds at
// most 20.
void MainMessage::append(const Ref<Node>& line) {
    if (!line) return;
    if (lineList_->itemCount() >= kMaxLines) lineList_->removeItem(0);
    lineList_->pushItem(line);
    scrollSoon(0.03f);
}

void MainMessage::scrollSoon(float delay) {
    schedule(
        "toBottom", delay, [this](float) { lineList_->scrollToBottom(kScrollSeconds); }, 1);
}

// --- Press and hold

void MainMessage::onTopBarTouch(TouchEvent event) {
    if (event == TouchEvent::Began) {
        scheduleOnce(kHoldKey, kHoldSeconds, [this] { OperationOpen(); });
    } else if (event != TouchEvent::Moved) {
        // Anything but a start or a move lands here. Letting go before 0.4 seconds drops the
        // pending hold, so a short tap leaves the plate down.
        unschedule(kHoldKey);
        // The flag is read and cleared in one step, so the plate is lowered only if a hold had
        // raised it.
        if (std::exchange(expanded_, false)) updateMessageHight(kCollapsedHeight);
    }
}

void MainMessage::OperationOpen() {
    // Set before the move starts, so letting go during the rise still lowers the plate.
    expanded_ = true;
    updateMessageHight(kExpandedHeight);
}

void MainMessage::updateMessageHight(float height) {
    // Stopping the running move also drops its pending moveEnd, which would otherwise size the
    // list for a height the plate is no longer heading to.
    bg_->stopAllActions();
    bg_->run(act::sequence({act::moveTo(kMoveSeconds, {bg_->position().x, height}),
                            act::call([this, height] { moveEnd(height); })}));
}

// Keeps a margin of 10 above and below the list within the visible part. Collapsed, it is 110 - 20
// = 90 high at y = 420 - 110 + 10 = 320; expanded, 360 high at y = 50. Both end at 410 on the
// plate of 420.
void MainMessage::moveEnd(float height) {
    lineList_->setSize({lineList_->width(), height - 2 * kListMargin});
    lineList_->setY(kPlateHeight - height + kListMargin);
    scrollSoon(0.05f);
}

// --- Notices

void MainMessage::updateHintNummber(int kind, int count, int value) {
    if (kind < 0 || kind >= kNoticeCount) return;
    const bool showsItem = kind == kShopItemNotice || kind == kBatchUseNotice;
    // When no icon can be found for the item, the button keeps its former state and value.
    if (count > 0 && showsItem && !showItemIcon(kind, value)) return;
    noticeBtns_[kind]->setVisible(count > 0);
    layOutNotices();
}

void MainMessage::noticeBtnCallBack(int kind) const {
    MessageCenterMgr::Inst()->CreateMessageCenterLayer(kind, noticeValues_[kind]);
}

bool MainMessage::showItemIcon(int kind, int value) {
    const auto type = noticeItemType(kind, value);
    if (!type || !ItemDataMgr::Inst()->FindItemDataByID(*type)) return false;
    const std::string icon =
        imageOr(uiImage(numbered("main_ui/hint_item_icon/", *type)), uiImage("public_ui/item/un_define"));
    Button& button = *noticeBtns_[kind];
    button.setImages(icon, icon, icon);
    // Brings icons of different widths to the first button's width: an icon 80 wide against a
    // button of 60 gets scale 0.75. The check avoids dividing by zero.
    if (button.width() > 0) button.setScale(noticeWidth_ / button.width());
    button.get<Node>("anim")->setPosition(button.size().center());
    // Stored only once the checks have passed, so a tap sends the value whose icon is showing.
    noticeValues_[kind] = value;
    return true;
}

// Packs the visible buttons leftwards in order of kind, leaving no gap for hidden ones. If btn_2
// is 50 wide the step is 65, so with kinds 1 and 4 showing, 1 takes the start and 4 sits 65 to its
// left.
void MainMessage::layOutNotices() {
    Vec2 place = noticeStart_;
    for (Button* button : noticeBtns_) {
        if (!button->isVisible()) continue;
        button->setPosition(place);
        place.x -= noticeStep_;
    }
}
