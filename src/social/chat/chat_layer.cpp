/*
 * Builds the window from its layout, keeps the latest line items of each channel, and shows those
 * of the selected tab. New lines go through addLine() into the deque of their channel and reach
 * the list only if that channel is on screen. Sending, the channel state, the private partner and
 * auto scroll go through ChatMgr, which this layer reads and sets. Touches outside an open panel
 * close it, and the layer observes them without consuming them.
 */
#include "social/chat/chat_layer.h"

#include <algorithm>

#include "common/hints/hint_mgr.h"
#include "common/hints/unavailable.h"
#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/events.h"
#include "hud/main/main_item_mgr.h"
#include "social/chat/chat_input.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_mgr.h"
#include "social/chat/chat_msg_item.h"

using namespace engine;

namespace {

constexpr size_t kShownLines = 20;
constexpr Size kExtent{1100, 640};  // with the add panel
constexpr int kDimOpacity = 125;
constexpr float kTabFontSize = 30;
constexpr float kSendFontSize = 26;
constexpr float kBadgeFontSize = 16;
constexpr float kRecentFontSize = 25;
constexpr float kRecentRowHeight = 50;

constexpr int kFirstTabText = 1000;
constexpr int kNoPartnerText = 1023;

}  // namespace

bool ChatLayer::init() {
    Widget* layout = addLayout(*this, "chat_layer");
    if (!layout) return false;
    Widget& root = *layout->get("chat_layer");
    for (const char* name : {"btn_mgr_0", "btn_mgr_1"})
        root.get(name)->onTap([] { ChatMgr::Inst()->CloseChatLayer(); });
    bindTabs(root);
    bindList(root);
    bindInput(root);
    bindPrivateBar(root);

    // The order matters: loading uses the widgets bound above, and selecting the channel
    // afterwards refills the list and clears that channel's unread count, which loading has just
    // set.
    loadChatInfo();
    SetChatChannel(ChatMgr::Inst()->GetState());
    setTouchable(true);
    fitScreen(*layout);
    events::listen(*this, stage::kVisibleRectChanged,
                   [this, layout](const std::any&) { fitScreen(*layout); });
    return true;
}

// Leaving the world may have stopped a slide half way.
void ChatLayer::onEnter() {
    Layer::onEnter();
    if (!hasActions() && isVisible()) setX(stage::visibleRect().at(0, 0).x);
}

// A screen of another shape crops the design area, and would take the input or the add panel with it.
void ChatLayer::fitScreen(Node& layout) {
    const Rect visible = stage::visibleRect();
    const Vec2 corner = visible.at(0, 0);
    const Vec2 room = visible.at(1, 1) - corner;
    // Shrinks but never enlarges: a room of 880 by 640 gives a scale of 0.8, one of 1280 by 720
    // gives 1.
    layout.setScale(std::min({1.0f, room.x / kExtent.width, room.y / kExtent.height}));
    layout.setY(corner.y);
    // A running slide is not disturbed, and a window that is not shown keeps its place.
    if (!hasActions() && isShown()) setX(corner.x);
}

void ChatLayer::bindTabs(Widget& root) {
    // Tabs are added in channel order, so a tab's index is its channel number.
    for (int channel = 0; channel < chat::kChannelCount; ++channel) {
        Widget* button =
            addChatTab(tabs_, root, "state_", nullptr, tr(kFirstTabText + channel), kTabFontSize).button;
        // Channels without a count keep null pointers in badges_, so SetHintNum() has to make the
        // same test before it uses them.
        if (!chat::countsUnread(channel)) continue;
        auto* circle = button->add<Image>(chat::image("new_msg_circle"));
        circle->setName("unread");
        circle->setPosition({button->width(), button->height()});
        auto* count = circle->add<Text>("", kBadgeFontSize);
        count->setPosition(circle->size().center());
        badges_[channel] = {circle, count};
    }
    tabs_.onTap([](int channel) { ChatMgr::Inst()->SetState(channel); });
}

void ChatLayer::bindList(Widget& root) {
    list_ = root.get<ListView>("chat_view");
    list_->onScroll([this](ScrollView::Event event) { onListScrolled(event); });
    newLinesHint_ = root.get("new_msg_hint");
    newLinesHint_->onTap([this] { scrollToBottom(); });
}

void ChatLayer::bindInput(Widget& root) {
    input_ = root.get<Node>("edit_box_node")->add<ChatInput>();
    // The panel keeps the input's address, so the input is created first.
    addPanel_.bind(root, *input_);
    addButton_ = root.get("btn_add");
    addButton_->onTap([this] { addPanel_.toggle(); });
    sendButton_ = root.get("btn_send");
    sendButton_->onTap([this] { send(); });
    setCaption(*sendButton_, tr(chat::kSendText), kSendFontSize);
    root.get("btn_voice")->onTap(showUnavailable);
    root.get("btn_trumpet")->onTap([] { ChatMgr::Inst()->CreateChatTrumpetLayer(); });
}

void ChatLayer::bindPrivateBar(Widget& root) {
    privateBar_ = root.get("private_bg");
    for (Widget* opener : {privateBar_, privateBar_->get("up_mark")})
        opener->onTap([this] { toggleRecentNames(); });
    recentPanel_ = root.get("add_recent_bg");
    recentPanel_->setVisible(false);
}

void ChatLayer::loadChatInfo() {
    const auto* mgr = ChatMgr::Inst();
    for (const auto& [channel, lines] : mgr->GetChatInfo()) {
        for (const ChatLine& line : lines) AddOneChatInfo(line);
    }
    for (const auto& conversation : mgr->conversations()) {
        for (const PrivateLine& line : conversation.lines) AddOneChatInfoP(line);
    }
    // LoadHintInfo() searches the private lines, so they have to be loaded before this.
    for (const auto& [mark, partner] : mgr->undelivered()) LoadHintInfo(mark, partner);
    SetPrivateChat(mgr->recentNames().empty() ? tr(kNoPartnerText) : mgr->recentNames().front());
    for (int channel = 0; channel < chat::kChannelCount; ++channel)
        SetHintNum(channel, mgr->unreadCount(channel));
}

// --- Channels and lines

void ChatLayer::SetChatChannel(int channel) {
    if (!chat::isChannel(channel)) return;
    auto* mgr = ChatMgr::Inst();
    tabs_.select(channel);
    setUsable(*sendButton_, channel != chat::kSystem, kDimOpacity);
    privateBar_->setVisible(channel == chat::kPrivate);
    if (channel == chat::kPrivate && !mgr->recentNames().empty())
        mgr->SetPrivateName(mgr->recentNames().front());
    SetHintNum(channel, 0);

    // Clearing the list loses nothing, since items_ holds references to the kept lines of every
    // channel.
    list_->clearItems();
    for (const auto& item : items_[channel]) list_->pushItem(item);
    mgr->SetAutoScroll(true);
    scrollToBottom();
}

void ChatLayer::AddOneChatInfo(const ChatLine& line) {
    if (line.text.empty() || !chat::isChannel(line.channel)) return;
    addLine(line.channel, ChatMsgItem::create(line, ChatMsgItem::kWindowLine), line.isSelf);
}

void ChatLayer::AddOneChatInfoP(const PrivateLine& line) {
    if (line.text.empty()) return;
    addLine(chat::kPrivate, ChatMsgItem::create(line, ChatMsgItem::kWindowLine), line.isSent);
}

void ChatLayer::addLine(int channel, const Ref<ChatMsgItem>& item, bool isOwn) {
    auto& items = items_[channel];
    items.push_back(item);
    // At the 21st line the oldest goes. It has to leave the list too, where it hangs if its
    // channel is on screen.
    if (items.size() > kShownLines) {
        items.front()->removeFromParent();
        items.pop_front();
    }
    if (channel != tabs_.current()) return;

    list_->pushItem(item);
    // With auto scroll on, the view follows the new line. Otherwise it stays where it is, and the
    // hint appears only for someone else's line and when there is more than the view can hold.
    if (ChatMgr::Inst()->autoScroll()) return scrollToBottom();
    if (!isOwn) newLinesHint_->setVisible(list_->innerSize().height > list_->height());
}

// The list reports only the scrolling that the player causes.
void ChatLayer::onListScrolled(ScrollView::Event event) {
    // Every event but reaching the bottom counts as leaving it, and stops the view from following
    // new lines.
    const bool atBottom = event == ScrollView::Event::ReachedBottom;
    ChatMgr::Inst()->SetAutoScroll(atBottom);
    if (atBottom) newLinesHint_->setVisible(false);
}

void ChatLayer::scrollToBottom() {
    list_->scrollToBottom();
    newLinesHint_->setVisible(false);
}

void ChatLayer::SetHintNum(int channel, int count) {
    if (!chat::countsUnread(channel)) return;
    badges_[channel].count->setText(std::to_string(count));
    badges_[channel].circle->setVisible(count > 0);
    // The private count also goes to the main screen.
    if (channel == chat::kPrivate) mainItemMgr::Inst()->messageHint(count);
}

void ChatLayer::LoadHintInfo(int mark, std::string_view partner) {
    const auto& items = items_[chat::kPrivate];
    // Mark and partner are matched together. A line that has already dropped out of the last 20 is
    // not found, and nothing happens.
    const auto line =
        std::ranges::find_if(items, [&](const auto& item) { return item->wasSentAs(mark, partner); });
    if (line == items.end()) return;
    (*line)->ShowHintMark();
    if (tabs_.current() == chat::kPrivate) scrollToBottom();
}

// --- Input

bool ChatLayer::inserEquip(std::string_view linkText) {
    return input_->setItemLink(linkText);
}

void ChatLayer::send() {
    auto* mgr = ChatMgr::Inst();
    // A refused message stays in the input for the player to change.
    if (!mgr->Say(input_->text())) return;
    mgr->judgeCanSay();
    // Scrolling by code is not reported to onListScrolled(), so following new lines must be
    // switched on here.
    mgr->SetAutoScroll(true);
    input_->clear();
    scrollToBottom();
}

// --- The private partner

void ChatLayer::SetPrivateChat(std::string_view name) {
    privateBar_->get<Text>("private_name")->setText(name);
}

void ChatLayer::StartPrivateChat(std::string_view name) {
    SetPrivateChat(name);
    ChatMgr::Inst()->SetState(chat::kPrivate);
}

void ChatLayer::toggleRecentNames() {
    recentPanel_->setVisible(!recentPanel_->isVisible());
    auto* list = recentPanel_->get<ListView>("recent_list");
    // Refilled on each toggle, so that the names are current whenever the panel opens.
    list->clearItems();
    for (const std::string& name : ChatMgr::Inst()->recentNames()) {
        auto* row = list->pushItem(make<Text>(name, kRecentFontSize));
        row->setName(name);
        row->setArea({list->width(), kRecentRowHeight});
        row->setAlign(Align::Center);
        row->setVAlign(VAlign::Center);
        // The name is captured by value, because the handler outlasts this loop's reference.
        row->onTap([this, name] {
            ChatMgr::Inst()->SetPrivateName(name);
            recentPanel_->setVisible(false);
        });
    }
}

// --- Touches elsewhere

bool ChatLayer::onChildTouch(const Touch& touch, TouchEvent event) {
    // The start of the touch counts, not its end: a drag that begins in a panel and ends outside
    // leaves it open.
    if (event == TouchEvent::Ended || event == TouchEvent::Cancelled) dismissPanels(touch.start);
    return false;
}

// A panel's own opener is left to toggle it.
void ChatLayer::dismissPanels(Vec2 touchStart) {
    if (!addPanel_.covers(touchStart) && !addButton_->hitTest(touchStart)) addPanel_.hide();
    if (!recentPanel_->hitTest(touchStart) && !privateBar_->hitTest(touchStart))
        recentPanel_->setVisible(false);
    // Runs for every such touch, also one inside the add panel.
    addPanel_.deselectItems();
}
