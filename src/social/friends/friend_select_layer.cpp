/*
 * Lets the player search for someone by name and shows the outcome. SearchFriend drops the
 * previous result, checks the typed name and sends the request; the found record is kept by
 * FriendMgr, not here. UpdataSelectResult fills the card from that record, while SelectFaild hides
 * the card and reports why. The add button opens the action box on the found player instead of
 * sending anything itself.
 */
#include "social/friends/friend_select_layer.h"

#include "common/kit/widget_kit.h"
#include "common/messages/message_mgr.h"
#include "common/tables/string_table.h"
#include "engine/action/actions.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/friend_msg_box.h"

using namespace engine;
using namespace friends;

namespace {

constexpr int kSearchText = 2728, kStartText = 2725, kEmptyText = 2708, kIsFriendText = 2726;
constexpr int kNotFoundText = 2727, kOwnNameText = 2707, kFirstJobText = 600;
constexpr float kCaptionSize = 20;
constexpr float kSearchShift = 30, kBoxLeftOf = 140;
constexpr Size kBoxSize{280, 49};
constexpr int kBoxCharacters = 15;
constexpr float kHideNameSeconds = 0.5f;

}  // namespace

bool FriendSelectLayer::init() {
    Widget* root = addCenteredLayout("friend_select");
    if (!root) return false;
    Widget* panel = root->get("Panel_14");
    size_ = panel->size();
    result_ = panel->get("selectInfo");
    result_->setVisible(false);
    // The label names carry odd numbers only, so indices 0 to 4 map to 1, 3, 5, 7 and 9.
    for (int index = 0; index < kResultLabels; ++index)
        labels_[index] = result_->get<Text>(numbered("Label_9_", 2 * index + 1));
    portrait_ = result_->get<Image>("playerImg");
    userName_ = panel->get("userName");
    buttons_[kClose] = panel->get("close");
    buttons_[kSearch] = panel->get("selectBut");
    buttons_[kAdd] = panel->get("addFriend");
    for (int tag = 0; tag < std::ssize(buttons_); ++tag) {
        // The tag equals the index in buttons_, which has to match the Tag enum for ButtonCallBack
        // to tell the buttons apart.
        buttons_[tag]->setTag(tag);
        buttons_[tag]->onTap([this, tag] { ButtonCallBack(tag); });
    }
    Widget& search = *buttons_[kSearch];
    if (auto* button = dynamic_cast<Button*>(&search)) {
        // The button's own text is emptied so that it does not show along with the caption set
        // below.
        button->setText("");
        button->setTextColor(kWhite);
    }
    search.setX(search.position().x + kSearchShift);
    setCaption(search, tr(kSearchText), kCaptionSize);

    box_ = panel->add<EditBox>(kBoxSize, uiImage("public_ui/p_edit_bg"));
    box_->setName("friend_search_box");
    box_->setText(tr(kStartText));
    box_->setMaxLength(kBoxCharacters);
    box_->setTextColor(kWhite);
    // Anchored at the middle of its left edge, so the position below sets where the box begins,
    // not its centre.
    box_->setAnchor({0, 0.5f});
    box_->setPosition(panel->get("Image_64")->position() - Vec2(kBoxLeftOf, 0));
    // Starting an edit puts back the last confirmed text, which is empty at first and thus clears
    // the start prompt. Only Returned updates confirmed_.
    box_->onEdit([this](EditBox::Event event) {
        if (event == EditBox::Event::Began) box_->setText(confirmed_);
        if (event == EditBox::Event::Returned) confirmed_ = box_->text();
    });
    return true;
}

void FriendSelectLayer::ButtonCallBack(int tag) {
    if (tag == kSearch) return SearchFriend();
    // Past these two checks the tag is kAdd; without a stored result the tap does nothing.
    if (tag == kClose) return FriendMgr::Inst()->CloseFriendSelectLayer();
    // The result is the manager's, which a new search drops.
    if (const SearchBase* found = FriendMgr::Inst()->searchResult())
        FriendMgr::Inst()->CreateMsgBox(FriendMsgBox::kSearchResult, found->name, true);
}

void FriendSelectLayer::SearchFriend() {
    FriendMgr& friends = *FriendMgr::Inst();
    // Dropped before the checks, so that after a refused name the add button cannot act on the
    // player found earlier.
    friends.DeleteSearchData();
    const std::string name = box_->text();
    if (confirmed_.empty()) box_->setText("");
    if (name.empty()) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kEmptyText));
        return CommonFunc();
    }
    if (friends.IsHaveFriend(name)) {
        MessageMgr::Inst()->ShowSystemMsg(tr(kIsFriendText));
        return CommonFunc();
    }
    friends.SendMsg(friends::kSearch, 1, 0, 0, 0, name);
}

// Used when a search ends before anything is sent: the card goes at once, userName_ half a second
// later.
void FriendSelectLayer::CommonFunc() {
    result_->setVisible(false);
    run(act::sequence({act::delay(kHideNameSeconds), act::call([this] { userName_->setVisible(false); })}));
}

// Any other code hides the card without a message.
void FriendSelectLayer::SelectFaild(int code) {
    result_->setVisible(false);
    if (code == kNotFound) MessageMgr::Inst()->ShowSystemMsg(tr(kNotFoundText));
    if (code == kOwnName) MessageMgr::Inst()->ShowSystemMsg(tr(kOwnNameText));
}

void FriendSelectLayer::UpdataSelectResult() {
    const SearchBase* found = FriendMgr::Inst()->searchResult();
    if (!found) return;
    // Limits the job to 0, 1 or 2 so that the text id stays within 600 to 602: job 7 reads text
    // 602. The portrait gets the raw job because portraitPath applies the same limit.
    const int job = found->job == 0 || found->job == 1 ? found->job : 2;
    labels_[0]->setText(found->name);
    labels_[1]->setText(std::to_string(found->number1));
    labels_[2]->setText(tr(kFirstJobText + job));
    labels_[3]->setText(std::to_string(found->number2));
    labels_[4]->setText(found->text1);
    portrait_->setImage(portraitPath(found->job, found->sex));
    userName_->setVisible(false);
    result_->setVisible(true);
}
