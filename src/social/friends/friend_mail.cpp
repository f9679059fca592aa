// The mailbox half of the friends manager.
#include "common/loading/loading_mgr.h"
#include "hud/main/main_item_mgr.h"
#include "social/friends/friend_layer.h"
#include "social/friends/friend_mgr.h"
#include "social/notices/message_center_mgr.h"

using namespace friends;

namespace {

// Sent as the second number of a take request, to tell one mail from the whole mailbox.
enum TakeScope { kOneMail = 0, kAllMails = 1 };

}  // namespace

// The pointer leads into mails_ and holds only until that list changes, for instance when another
// page arrives. An unknown id gives null.
const MailBase* FriendMgr::GetEmailDataById(int id) const {
    const auto found = std::ranges::find(mails_, id, &MailBase::id);
    return found == mails_.end() ? nullptr : &*found;
}

// Gives the mail after this one in list order; the last mail and an unknown id both give null.
const MailBase* FriendMgr::GetNearbyEmailDataById(int id) const {
    const auto found = std::ranges::find(mails_, id, &MailBase::id);
    if (found == mails_.end() || std::next(found) == mails_.end()) return nullptr;
    return &*std::next(found);
}

bool FriendMgr::CheckHaveNewEmail() {
    const bool unread = std::ranges::any_of(mails_, [](const MailBase& mail) { return !mail.read; });
    // The badge is a flag, not a count: five unread mails still show 1.
    mainItemMgr::Inst()->updateHintNummber(MessageCenterMgr::kMail, unread ? 1 : 0, -1);
    return unread;
}

void FriendMgr::markRead(int id) {
    const auto found = std::ranges::find(mails_, id, &MailBase::id);
    if (found != mails_.end()) found->read = true;
}

void FriendMgr::SendEmailListRequest(int page) {
    SendMsg(kAskMailPage, page);
}

void FriendMgr::SendEmailReadMsg(const MailBase& mail) {
    SendMsg(kMailOpened, mail.id, 0, 0, 0, mail.time);
}

void FriendMgr::SendEmailDeleteMsg(int id) {
    std::string body = std::to_string(id);
    // Brings the id to a fixed length with zero bytes, whatever its number of digits.
    body.resize(kDeleteMailBody, '\0');
    SendMsg(kDeleteMail, 0, 0, 0, 0, body);
}

void FriendMgr::SendEmailDeleteAllMsg() {
    SendMsg(kDeleteAllMail);
}

void FriendMgr::SendEmailReceiveMsg(bool all, const MailBase* mail) {
    // With all set, the mail is ignored and may be null; without it, a null mail sends nothing.
    if (all)
        SendMsg(kTakeAttachments, 0, kAllMails);
    else if (mail)
        SendMsg(kTakeAttachments, mail->id, kOneMail, 0, 0, mail->time);
}

int FriendMgr::Handle_MSG_SC_EMAIL_NEW(const netMessage&) {
    mainItemMgr::Inst()->updateHintNummber(MessageCenterMgr::kMail, 1, -1);
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_EMAIL_LIST(const netMessage& message) {
    const bool firstPage = message.param2() == 0;
    // Page 0 starts the list afresh; later pages are added behind it.
    if (firstPage) mails_.clear();
    // No usable text ends the wait at once: the window is redrawn with the mails held so far.
    if (!message.boundedText(kMailBuffer - 1, base::TextEnd::BodyEnd)) {
        if (FriendLayer* window = friendLayer_.get()) window->UpdateMailList();
        LoadingMgr::Inst()->DidLoading();
        return kConsumed;
    }
    std::vector<MailBase> page = parseMails(message.body());
    const int records = static_cast<int>(page.size());
    std::ranges::move(page, std::back_inserter(mails_));
    if (firstPage) {
        mailPagesLeft_ = pagesAfterFirst(message.recog(), records);
        // With two further pages, pages 1 and 2 are asked for together, and each reply lowers the
        // count by one.
        for (int next = 1; next <= mailPagesLeft_; ++next) SendEmailListRequest(next);
    } else {
        --mailPagesLeft_;
    }
    // The window is redrawn once, when the last expected page is in.
    if (mailPagesLeft_ == 0) {
        LoadingMgr::Inst()->DidLoading();
        if (FriendLayer* window = friendLayer_.get()) window->UpdateMailList();
    }
    CheckHaveNewEmail();
    return kConsumed;
}

int FriendMgr::Handle_MSG_SC_EMAIL_GET(const netMessage& message) {
    LoadingMgr::Inst()->DidLoading();
    const auto found = std::ranges::find(mails_, message.recog(), &MailBase::id);
    // The mail may have left the list since the request; the loading sign has already been ended
    // above.
    if (found == mails_.end()) return kConsumed;
    found->taken = true;
    // A mail whose attachment was taken counts as read too.
    found->read = true;
    if (FriendLayer* window = friendLayer_.get()) window->UpdateMailList();
    return kConsumed;
}
