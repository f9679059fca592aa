/*
 * Fills the mailbox tab from the mails that FriendMgr holds and turns button taps into requests to
 * it. Opening the panel only asks for the list; UpdateItemList then builds the rows, picks a
 * selection and passes it to selecteMail, which ends in updateMailDetail. What ties rows, details
 * and buttons together is selected_, a mail id rather than a pointer or row index, so it can
 * outlive a rebuild of the list. Taking and deleting send requests and leave the rows as they are
 * until UpdateItemList runs again.
 */
#include "social/friends/mail_panel.h"

#include <algorithm>

#include "common/kit/widget_kit.h"
#include "common/loading/loading_mgr.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "common/widgets/multi_line_color_text.h"
#include "items/cell/goods_item.h"
#include "items/records/player_item_controller.h"
#include "social/friends/friend_mgr.h"

using namespace engine;
using friends::MailBase;

namespace {

// The values do three jobs: the index in buttons_, the number in the widget names btn_0 to btn_3,
// and the offset from kFirstCaption. kDeleteOne, for example, is btn_3 with string 2404 + 3 =
// 2407. Reordering them means changing the layout and the string table too.
enum Tag { kTakeAll = 0, kDeleteAll = 1, kTakeOne = 2, kDeleteOne = 3 };
constexpr int kFirstCaption = 2404, kCountText = 2408, kBagFullText = 2409, kNothingToDelete = 2712;
constexpr float kCaptionSize = 28;
constexpr int kDimmed = 100, kFull = 255;
constexpr int kBodyFontSize = 20;
constexpr Color kBodyColor{239, 175, 85};
constexpr float kCellStep = 96;

std::string mailImage(bool read) {
    return uiImage(read ? "layers_ui/friend_layer/mail_mark_read"
                        : "layers_ui/friend_layer/mail_mark_unread");
}

// Full opacity is set here explicitly, so a button that was dimmed for an earlier mail or list
// looks normal once it is usable again.
void setShownUsable(Widget& button, bool usable) {
    setUsable(button, usable, kDimmed);
    if (usable) button.setOpacity(kFull);
}

}  // namespace

bool MailPanel::init() {
    Widget& root = layout();
    root.setVisible(false);
    rows_.bind(*root.get<ListView>("item_list"), *root.get("item"), "selected");
    // The list reports a row index, but the rest of the panel works with mail ids, so the row's
    // tag is read to translate.
    rows_.onSelect([this](int index) { selecteMail(rows_.row(index)->tag()); });
    for (int tag = 0; tag < kButtonCount; ++tag) {
        buttons_[tag] = root.get(numbered("btn_", tag));
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { btnCallBack(tag); });
        setCaption(*buttons_[tag], tr(kFirstCaption + tag), kCaptionSize);
    }
    title_ = root.get<Text>("title");
    prompt_ = root.get<Text>("txt_prompt");
    body_ = root.get<ListView>("info_list");
    rewards_ = root.get<ListView>("reward_list");
    return true;
}

void MailPanel::UpdatePanelView() {
    layout().setVisible(true);
    FriendMgr::Inst()->SendEmailListRequest(0);
    LoadingMgr::Inst()->SetLoading(LoadingType::Spinner);
}

// Forgetting the selection makes the next UpdateItemList start at the top row again.
void MailPanel::ClosePanelView() {
    layout().setVisible(false);
    selected_ = kNoMail;
}

void MailPanel::UpdateItemList() {
    rows_.clear();
    const auto& mails = FriendMgr::Inst()->mails();
    prompt_->setText(tr(kCountText, static_cast<int>(mails.size())));
    // Walking backwards puts the last mail of FriendMgr's list in the top row: ids 4, 7, 9 appear
    // as 9, 7, 4.
    for (auto mail = mails.rbegin(); mail != mails.rend(); ++mail) {
        Widget& row = rows_.addRow();
        row.setTag(mail->id);
        row.get<Image>("img_flag")->setImage(mailImage(mail->read));
        row.get<Text>("title")->setText(friends::shortTitle(mail->title));
        row.get<Text>("time")->setText(mail->time);
        row.get("red_dot")->setVisible(mail->awaitsTaking());
    }
    // This case has to return early, because back() further down must not be called on an empty
    // list. With no rows left, updateMailDetail clears the texts and hides both single-mail
    // buttons.
    if (mails.empty()) {
        setShownUsable(*buttons_[kTakeAll], false);
        setShownUsable(*buttons_[kDeleteAll], false);
        selected_ = kNoMail;
        updateMailDetail();
        return;
    }
    // A selection that still has a row survives the refresh. Otherwise the top row takes over:
    // with ids 4, 7, 9 and a selected 5, mail 9 is chosen.
    if (rows_.rowWithTag(selected_) < 0) selected_ = mails.back().id;
    selecteMail(selected_);
    setShownUsable(*buttons_[kDeleteAll], true);
    setShownUsable(*buttons_[kTakeAll], std::ranges::any_of(mails, &MailBase::awaitsTaking));
}

// Also runs on a refresh, not just on a tap, so the mail chosen by UpdateItemList counts as read
// without being touched.
void MailPanel::selecteMail(int id) {
    selected_ = id;
    rows_.select(rows_.rowWithTag(id));
    FriendMgr& friends = *FriendMgr::Inst();
    // The test on read keeps a mail that is already marked from being reported again when it is
    // reselected.
    if (const MailBase* mail = friends.GetEmailDataById(id); mail && !mail->read) {
        friends.markRead(id);
        friends.SendEmailReadMsg(*mail);
        if (Widget* row = rows_.row(rows_.rowWithTag(id)))
            row->get<Image>("img_flag")->setImage(mailImage(true));
    }
    updateMailDetail();
}

void MailPanel::updateMailDetail() {
    body_->clearItems();
    rewards_->clearItems();
    title_->setText("");
    // The mail needs both a row and a record. If either is gone, the pointer is null and the panel
    // shows its empty state.
    const MailBase* mail =
        rows_.rowWithTag(selected_) >= 0 ? FriendMgr::Inst()->GetEmailDataById(selected_) : nullptr;
    buttons_[kDeleteOne]->setVisible(mail != nullptr);
    buttons_[kTakeOne]->setVisible(mail != nullptr);
    if (!mail) return;
    title_->setText(mail->title);
    for (const auto& line :
         MultiLineColorText::AnalyStr(mail->body, body_->width(), kBodyFontSize, kBodyColor))
        body_->pushItem(line);
    // Each attachment gets a slot 96 wide and as high as the strip, so three attachments take 288.
    for (const std::string& name : mail->attachments) {
        auto slot = make<Widget>();
        slot->setSize({kCellStep, rewards_->height()});
        slot->add<Image>(uiImage("public_ui/p_grid_bg"))->setPosition(slot->size().center());
        GoodsItem* cell = GoodsItem::createIn(*slot);
        cell->setGoodsName(name);
        cell->addLookItemInfoEvent(ItemViewSource::TypeOnly);
        cell->setIsGet(mail->taken);
        rewards_->pushItem(slot);
    }
    // Overrides the visibility set above: a mail without attachments can be deleted but has
    // nothing to take.
    if (mail->attachments.empty()) {
        buttons_[kTakeOne]->setVisible(false);
        return;
    }
    setShownUsable(*buttons_[kTakeOne], !mail->taken);
}

int MailPanel::freeBagSlots() const {
    return playerItemController::kBagSlots -
           static_cast<int>(playerItemController::Inst()->bagItems().size());
}

// Counts one bag slot per attachment not yet taken. With 10 attachments and 4 free slots the
// player sees the bag message and the request still goes out; with no free slot it stops after the
// message.
void MailPanel::getAll() {
    int attachments = 0;
    for (const MailBase& mail : FriendMgr::Inst()->mails())
        if (!mail.taken) attachments += static_cast<int>(mail.attachments.size());
    const int free = freeBagSlots();
    if (attachments > free) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kBagFullText));
        if (free <= 0) return;
    }
    LoadingMgr::Inst()->SetLoading();
    FriendMgr::Inst()->SendEmailReceiveMsg(true);
}

// Unlike getAll, this is all or nothing: three attachments with two free slots send no request.
void MailPanel::getOneMail() {
    const MailBase* mail = FriendMgr::Inst()->GetEmailDataById(selected_);
    if (!mail || !mail->awaitsTaking()) return;
    if (freeBagSlots() < std::ssize(mail->attachments)) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kBagFullText));
        return;
    }
    LoadingMgr::Inst()->SetLoading();
    FriendMgr::Inst()->SendEmailReceiveMsg(false, mail);
}

void MailPanel::deleteOneMail() {
    FriendMgr& friends = *FriendMgr::Inst();
    const MailBase* mail = friends.GetEmailDataById(selected_);
    if (!mail) return;
    if (!mail->deletable()) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kNothingToDelete));
        return;
    }
    // The id and the neighbour are fetched before the delete request, while the mail is still
    // there to search from. The neighbour becomes the selection for the next refresh; without one,
    // the top row will be chosen.
    const int id = mail->id;
    const MailBase* next = friends.GetNearbyEmailDataById(id);
    selected_ = next ? next->id : kNoMail;
    friends.SendEmailDeleteMsg(id);
    LoadingMgr::Inst()->SetLoading();
}

void MailPanel::deleteAll() {
    // One deletable mail is enough to send the request; otherwise the player gets the message and
    // no spinner starts.
    if (!std::ranges::any_of(FriendMgr::Inst()->mails(), &MailBase::deletable)) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kNothingToDelete));
        return;
    }
    FriendMgr::Inst()->SendEmailDeleteAllMsg();
    LoadingMgr::Inst()->SetLoading();
    selected_ = kNoMail;
}

void MailPanel::btnCallBack(int tag) {
    if (tag == kTakeAll) getAll();
    if (tag == kDeleteAll) deleteAll();
    if (tag == kTakeOne) getOneMail();
    if (tag == kDeleteOne) deleteOneMail();
}
