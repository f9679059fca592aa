/*
 * Builds the friends window from a layout and redraws its lists from data that FriendMgr and other
 * managers hold. init must succeed first, since the other methods use the widget pointers it
 * stores. Taps change the view, ask the manager for a list or open a message box; when the answer
 * arrives, the manager calls DisplayDetailedList, ReflushChatList or UpdateMailList to redraw.
 * Which group is current is told by the visible selected image of a header, while previousTab_
 * remembers the tab.
 */
#include "social/friends/friend_layer.h"

#include <algorithm>

#include "base/format.h"
#include "common/hints/hint_mgr.h"
#include "common/kit/widget_kit.h"
#include "common/tables/scene_node_mgr.h"
#include "common/tables/string_table.h"
#include "guild/guild_mgr.h"
#include "social/friends/friend_mgr.h"
#include "social/friends/mail_panel.h"
#include "social/team/team_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;
using friends::FriendBase;

namespace {

// These index lists_ and are also the number at the end of the layout names, so kRowsView is
// list_view_3.
constexpr int kGroupsView = 0, kMailView = 1, kChatView = 2, kRowsView = 3;
constexpr int kFrontZ = 1000;
constexpr int kFirstTabText = 2401, kSendText = 2403, kSearchText = 2728, kEmptyText = 2708;
// In the order of the Group values, which index this array.
constexpr std::array<int, FriendLayer::kGroupCount> kGroupTitles{2713, 2714, 2719};
constexpr int kSlashText = 2720, kOnlineUncounted = 2721, kTotalUncounted = 2722;
constexpr int kOnlineText = 2723, kOfflineText = 2724;
constexpr int kFirstJobText = 600;
constexpr float kCaptionSize = 28, kHeaderFontSize = 22, kRowFontSize = 22, kSmallFontSize = 20;
constexpr Color kOfflineColor{119, 119, 119};
constexpr std::array<Color, 3> kJobColors{{{182, 56, 255}, {56, 244, 255}, {56, 56, 255}}};
// The x of each column of a row.
constexpr float kNameX = 81, kLevelX = 218, kJobX = 363, kRowTextX = 500, kStateX = 632;
constexpr float kEnemyLevelX = 265, kEnemyJobX = 435, kEnemyStateX = 615;
constexpr int kEnemyRowTag = 5;
// The buttons with tags 1 and 2 have no name here; tapping them only empties the input field.
enum BottomButton { kSearchButton = 0, kSendButton = 3 };
constexpr int kInputCharacters = 15;
constexpr Size kInputSize{420, 49};
constexpr Vec2 kInputAt{431, 41};
constexpr float kChatScrollSeconds = 0.2f;
constexpr Size kChatLineSize{750, 100};
constexpr float kPortraitScale = 0.7f;

std::string friendImage(std::string_view name) {
    return uiImage(std::string("layers_ui/friend_layer/").append(name));
}

// Takes the row's height to centre the label, so the row must have its final size before this is
// called.
Text* addLabel(Node& row, std::string_view text, float fontSize, Color color, float x) {
    auto* label = row.add<Text>(text, fontSize, color);
    label->setPosition({x, row.height() / 2});
    return label;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares MailPanel,
// and mail_ may need the full type to be destroyed.
FriendLayer::FriendLayer() = default;
FriendLayer::~FriendLayer() = default;

bool FriendLayer::init() {
    Widget* root = addLayout(*this, "friend_layer");
    if (!root) return false;
    Widget* main = root->get("friend_main_layer");
    mail_ = make<MailPanel>(*main->get("mail_detail"));
    main->get("btn_close")->onTap([this] { CloseButtonCallBack(); });
    friendTitles_ = main->get("Image_17");
    enemyTitles_ = main->get("Image_17_0");
    for (int tab = 0; tab < 2; ++tab)
        tabs_.addPair(*main, "type_", nullptr, tr(kFirstTabText + tab),
                      {.fontSize = kCaptionSize, .selectedColor = kSelectedTabCaptionColor});
    tabs_.onTap([this](int tab) { ViewTagBtnCallBack(tab); });
    // All four lists start hidden; SetLayerTag, DisplayDetailedList and ReflushChatList show them
    // when they have something to draw.
    for (int index = 0; index < kListViews; ++index) {
        lists_[index] = main->get<ListView>(numbered("list_view_", index));
        lists_[index]->setVisible(false);
    }
    moreRows_ = main->get("more_rows");
    // The arrow depends on the scroll offset, so it is worked out again on scroll events, not just
    // after a redraw.
    lists_[kRowsView]->onScroll([this](ScrollView::Event) { showMoreRows(); });
    rows_.bind(*lists_[kRowsView], "selected");
    rows_.onSelect([this](int index) { FriendItemCallBack(*rows_.row(index)); });
    bar_ = main->get(numbered("btn_bar_", 0));
    bar_->setVisible(false);
    for (int tag = 0; tag < kBottomButtons; ++tag) {
        bottomButtons_[tag] = bar_->get(numbered("chat_btn_", tag));
        bottomButtons_[tag]->setTag(tag);
        // The other three buttons belong to the chat controls and wait for ShowChatLable(true).
        bottomButtons_[tag]->setVisible(tag == kSearchButton);
        bottomButtons_[tag]->onTap([this, tag] { bottomButtonCallBack(tag); });
    }
    voice_ = bar_->get("voice_bg");
    voice_->setVisible(false);
    setCaption(*bottomButtons_[kSearchButton], tr(kSearchText), kCaptionSize);
    setCaption(*bottomButtons_[kSendButton], tr(kSendText), kCaptionSize);
    input_ = bar_->add<EditBox>(kInputSize, uiImage("public_ui/p_edit_bg"));
    input_->setName("friend_chat_input");
    input_->setMaxLength(kInputCharacters);
    input_->setAnchor({0, 0.5f});
    input_->setPosition(kInputAt);
    input_->setVisible(false);
    buildHeaders();
    // Marks the friends as the current group from the start, so a first tap on their header takes
    // the early return in ListViewButtonCallBack.
    headers_[kFriendsGroup].selected->setVisible(true);
    return true;
}

// A group's number is its index in headers_, its button tag and its place in the list view. The
// count labels show placeholder texts until UpdateFriendListNumber writes the real numbers.
void FriendLayer::buildHeaders() {
    for (int group = 0; group < kGroupCount; ++group) {
        auto* button = lists_[kGroupsView]->pushItem(
            make<Button>(friendImage("friend_chose_table_1"), friendImage("friend_chose_table_0")));
        button->setName(numbered("group_", group));
        button->setTag(group);
        button->onTap([this, group] { ListViewButtonCallBack(group); });
        // The labels are spread by the button's width: at 300 wide the title is at 100, the online
        // count at 185, the slash at 200 and the total at 215.
        const Size size = button->size();
        FriendLiast& header = headers_[group];
        header.button = button;
        // Under the labels, over the button's own face.
        auto* selected = button->add<Image>(friendImage("friend_chose_table_0"));
        selected->setAnchor({0, 0});
        selected->setVisible(false);
        header.selected = selected;
        header.title =
            addLabel(*button, tr(kGroupTitles[group]), kHeaderFontSize, kBodyTextColor, size.width / 3);
        header.online =
            addLabel(*button, tr(kOnlineUncounted), kHeaderFontSize, kBodyTextColor, size.width / 2 + 35);
        addLabel(*button, tr(kSlashText), kHeaderFontSize, kBodyTextColor, size.width / 2 + 50);
        header.total =
            addLabel(*button, tr(kTotalUncounted), kHeaderFontSize, kBodyTextColor, size.width / 2 + 65);
    }
}

// Switches between the friends tab 0 and the mail tab 1; other numbers change nothing. Calling it
// again with the current tab is allowed and redraws that tab.
void FriendLayer::SetLayerTag(int tab) {
    if (tab != 0 && tab != 1) return;
    if (tab == 1)
        mail_->UpdatePanelView();
    else
        mail_->ClosePanelView();
    // previousTab_ is -1 before the first switch, when there is no list to hide.
    if (previousTab_ >= 0) lists_[previousTab_ == 0 ? kGroupsView : kMailView]->setVisible(false);
    tabs_.select(tab);
    // Comes after the hiding above, so that choosing the current tab again leaves its list
    // visible.
    lists_[tab == 0 ? kGroupsView : kMailView]->setVisible(true);
    lists_[kChatView]->clearItems();
    if (tab == 1) {
        bar_->setVisible(false);
        lists_[kChatView]->setVisible(false);
        lists_[kGroupsView]->setVisible(false);
    } else {
        bar_->setVisible(true);
        lists_[kGroupsView]->setVisible(true);
        // Raised to the front so that the group headers are drawn over siblings with a lower z.
        lists_[kGroupsView]->setZ(kFrontZ);
        lists_[kChatView]->setVisible(true);
        // Coming back to this tab draws the friends, whichever group was shown before.
        DisplayDetailedList(kFriendsGroup, 0);
    }
    previousTab_ = tab;
}

// Leaves any chat first: the chat controls go and the manager's selection is cleared before the
// new tab is drawn.
void FriendLayer::ViewTagBtnCallBack(int tab) {
    ShowChatLable(false);
    FriendMgr::Inst()->ClearSelectState();
    SetLayerTag(tab);
}

void FriendLayer::ListViewButtonCallBack(int group) {
    ShowChatLable(false);
    lists_[kChatView]->clearItems();
    // Set before the early return, so a tap on the current group also puts the button right. The
    // enemy group has no search.
    bottomButtons_[kSearchButton]->setVisible(group != kEnemyGroup);
    // A tap on the group already marked closes the chat view's content but asks for nothing and
    // redraws no rows.
    if (headers_[group].selected->isVisible()) return;
    for (const FriendLiast& header : headers_) header.selected->setVisible(false);
    headers_[group].selected->setVisible(true);
    FriendMgr& friends = *FriendMgr::Inst();
    const int previous = friends.selectedTitle();
    // If the manager already holds this group, its choice goes back to -1 and the list is not
    // requested again below.
    friends.SetSelectTitle(group == previous ? -1 : group);
    ChoseCurType(group == kEnemyGroup);
    if (group != previous) {
        if (group == kFriendsGroup) friends.Send_MSG_CS_FRIEND_LIST_REQUEST();
        if (group == kBlacklistGroup) friends.Send_MSG_CS_FRIEND_BLACK_LIST_REQUEST();
        if (group == kEnemyGroup) friends.Send_MSG_CS_FRIEND_ENEMARY_LIST_REQUEST();
    }
    // Draws what is in memory at once; the reply to the request above redraws the rows when it
    // comes.
    DisplayDetailedList(group, 0);
}

// Enemy rows use other column positions, so they need their own title bar; one of the two is shown
// at a time.
void FriendLayer::ChoseCurType(bool enemies) {
    enemyTitles_->setVisible(enemies);
    friendTitles_->setVisible(!enemies);
}

void FriendLayer::UpdateFriendListNumber() {
    for (int group = 0; group < kGroupCount; ++group) {
        // The manager's lists are numbered one higher than the groups: group 0, the friends, is
        // list 1.
        const auto& entries = FriendMgr::Inst()->list(group + 1);
        headers_[group].online->setText(
            std::to_string(std::ranges::count(entries, true, &FriendBase::online)));
        headers_[group].total->setText(std::to_string(entries.size()));
    }
}

// Rebuilds all rows of a group from the manager's list and refreshes the counts in the headers. An
// empty list leaves no rows, and a group outside 0 to 4 leaves the window as it was.
void FriendLayer::DisplayDetailedList(int group, int hide) {
    if (group < 0 || group > 4) return;
    if (group > kEnemyGroup) group = kFriendsGroup;
    rows_.clear();
    UpdateFriendListNumber();

    auto& entries = FriendMgr::Inst()->list(group + 1);
    // Sorts the manager's own list in place, so pointers into it may then point at another player.
    // Online players come first, then higher levels: online 10, offline 50 and online 30 become
    // 30, 10, 50. Equal entries keep their order.
    std::ranges::stable_sort(entries, [](const FriendBase& a, const FriendBase& b) {
        if (a.online != b.online) return a.online;
        return static_cast<int16_t>(a.level) > static_cast<int16_t>(b.level);
    });
    const bool enemies = group == kEnemyGroup;
    for (int index = 0; index < std::ssize(entries); ++index) {
        const FriendBase& entry = entries[index];
        auto row = make<Button>(friendImage(index % 2 ? "chose_table_dark" : "chose_table_gray"));
        row->setName(numbered("friend_row_", index));
        // FriendItemCallBack reads this tag back as the message box type: 0 for friends, 1 for the
        // blacklist, 5 for enemies.
        row->setTag(enemies ? kEnemyRowTag : group);
        auto* name = addLabel(*row, entry.name, kRowFontSize, kBodyTextColor, kNameX);
        // FriendItemCallBack finds the label under this name and takes the player's name from its
        // text, so the text must stay exactly the name.
        name->setName("name");
        auto* selected = row->add<Image>(friendImage("chose_table_1"));
        // Must match the name given to rows_.bind in init.
        selected->setName("selected");
        selected->setPosition(row->size().center());
        selected->setVisible(false);
        addLabel(*row, std::to_string(entry.level), kRowFontSize, kBodyTextColor,
                 enemies ? kEnemyLevelX : kLevelX);
        // Any job other than 0 or 1 uses the last entry, which keeps the index inside kJobColors:
        // job 7 becomes 2 and takes text 602.
        const int job = entry.job == 0 || entry.job == 1 ? entry.job : 2;
        addLabel(*row, tr(kFirstJobText + job), kSmallFontSize, kJobColors[job],
                 enemies ? kEnemyJobX : kJobX);
        // The label is made for enemies too but stays hidden, as their state column needs the room
        // for a map name and coordinates.
        addLabel(*row, entry.rowText, kSmallFontSize, kWhite, kRowTextX)->setVisible(!enemies);
        std::string state = tr(entry.online ? kOnlineText : kOfflineText);
        // An online enemy shows where they are instead of the online text: the map name, then for
        // example (120,45).
        if (enemies && entry.online)
            state = SceneNodeMgr::Inst()->GetMapNameByMapId(entry.mapId) +
                    base::format("(%d,%d)", entry.posX, entry.posY);
        addLabel(*row, state, kSmallFontSize, entry.online ? kBodyTextColor : kOfflineColor,
                 enemies ? kEnemyStateX : kStateX);
        rows_.addRow(row);
    }
    lists_[kRowsView]->setVisible(hide != 1);
    // Must follow the change of visibility, because the arrow is never shown for hidden rows.
    showMoreRows();
}

void FriendLayer::showMoreRows() {
    ListView& rows = *lists_[kRowsView];
    // The height still below the view: content of 900 in a view of 400, scrolled by 300, leaves
    // 200 and shows the arrow. A remainder of 1 or less counts as the end.
    const float hidden = rows.innerSize().height - rows.height() - rows.offset().y;
    moreRows_->setVisible(rows.isVisible() && hidden > 1);
}

// The tapped row is selected already.
void FriendLayer::FriendItemCallBack(Widget& row) {
    const std::string name = row.get<Text>("name")->text();
    // kGroupCount means that no header is marked, which is then treated as any group other than
    // the friends.
    int marked = kGroupCount;
    for (int group = 0; group < kGroupCount; ++group)
        if (headers_[group].selected->isVisible()) {
            marked = group;
            break;
        }
    const int position = GuildMgr::Inst()->guildInfo().position;
    const bool leadsAndInvites =
        TeamMgr::Inst()->role() == TeamRole::Leader && position >= 1 && position <= 3;
    // While the friends header is marked, the row's tag counts only for a team leader whose guild
    // position is 1 to 3; otherwise the type is 0. Under another header the tag passes unchanged,
    // so an enemy row gives 5.
    const int type = marked != kFriendsGroup || leadsAndInvites ? row.tag() : 0;
    FriendMgr::Inst()->CreateMsgBox(type, name, false);
}

// Redraws the whole conversation with one partner. A partner without stored lines leaves an empty
// but visible view.
void FriendLayer::ReflushChatList(const std::string& partner) {
    ListView& view = *lists_[kChatView];
    view.clearItems();
    view.setVisible(true);
    view.scrollToBottom(kChatScrollSeconds);
    const auto* lines = FriendMgr::Inst()->GetDataByName(partner);
    if (!lines) return;
    const bool isSelf = partner == PlayerPropertyMgr::Inst()->playerName();
    for (const friends::ChatMsg& line : *lines) {
        int job = 0, sex = 0;
        if (!isSelf) {
            const FriendBase* entry = FriendMgr::Inst()->GetFriendInfoByName(partner);
            // Without a friends entry there is no job or sex to choose a portrait by, so nothing
            // is drawn for this partner.
            if (!entry) return;
            job = entry->job;
            sex = entry->sex;
        } else {
            job = PlayerPropertyMgr::Inst()->GetSample()->job;
            sex = PlayerPropertyMgr::Inst()->GetRoleSex();
        }
        auto widget = make<Widget>();
        widget->setSize(kChatLineSize);
        const bool received = line.kind == friends::ChatMsg::kReceived;
        auto* portrait = widget->add<Image>(friends::portraitPath(job, sex));
        portrait->setScale(kPortraitScale);
        portrait->setPosition({kChatLineSize.width * (received ? 0.05f : 0.95f), kChatLineSize.height / 2});
        auto* head = widget->add<Text>(line.head, kSmallFontSize, kBodyTextColor);
        head->setAnchor({0, 0});
        head->setPosition({kChatLineSize.width * 0.35f, kChatLineSize.height * 0.7f});
        auto* text = widget->add<Text>(line.text, kSmallFontSize);
        text->setAlign(received ? Align::Left : Align::Right);
        // The anchor changes with the side, so a received text grows rightwards from x 75 and
        // another grows leftwards from x 600.
        text->setAnchor(received ? Vec2(0, 0) : Vec2(1, 1));
        text->setPosition({kChatLineSize.width * (received ? 0.1f : 0.8f), kChatLineSize.height / 2});
        view.pushItem(widget);
    }
}

void FriendLayer::UpdateMailList() {
    mail_->UpdateItemList();
}

void FriendLayer::ShowChatLable(bool shown) {
    voice_->setVisible(shown);
    input_->setVisible(shown);
    // Starts at 1 because button 0, the search, is governed by the chosen group and not by the
    // chat.
    for (int tag = 1; tag < kBottomButtons; ++tag) bottomButtons_[tag]->setVisible(shown);
}

void FriendLayer::CloseButtonCallBack() {
    FriendMgr::Inst()->CloseFriendLayer();
}

void FriendLayer::bottomButtonCallBack(int tag) {
    // Read before the field is emptied, which happens for any of the bottom buttons, even when
    // nothing gets sent.
    const std::string text = input_->text();
    input_->setText("");
    if (tag == kSearchButton) {
        FriendMgr::Inst()->CreateFriendSelectLayer();
    } else if (tag == kSendButton) {
        if (text.empty())
            showHint(tr(kEmptyText));
        else
            FriendMgr::Inst()->SendChatMessage(text);
    }
}
