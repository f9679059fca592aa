// The chat window that slides in from the left: channel tabs, the lines of one channel, and the input.
#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "common/kit/tab_strip.h"
#include "engine/ui/widgets.h"
#include "social/chat/chat_add_panel.h"
#include "social/chat/chat_line.h"

class ChatInput;
class ChatMsgItem;

// The world beside it stays playable: the layer watches every touch and keeps none.
class ChatLayer : public engine::Layer {
public:
    bool init() override;
    void onEnter() override;

    void SetChatChannel(int channel);
    void AddOneChatInfo(const ChatLine& line);
    void AddOneChatInfoP(const PrivateLine& line);
    // The unread count on a channel's tab.
    void SetHintNum(int channel, int count);
    // Marks a private line as undelivered.
    void LoadHintInfo(int mark, std::string_view partner);

    void SetPrivateChat(std::string_view name);
    void StartPrivateChat(std::string_view name);
    // Whether the link fitted into the input.
    bool inserEquip(std::string_view linkText);

    void onTouchEnded(const engine::Touch& touch) override { dismissPanels(touch.start); }
    void onTouchCancelled(const engine::Touch& touch) override { dismissPanels(touch.start); }
    bool onChildTouch(const engine::Touch& touch, engine::TouchEvent event) override;

private:
    struct Badge {
        engine::Node* circle = nullptr;
        engine::Text* count = nullptr;
    };

    void bindTabs(engine::Widget& root);
    void bindList(engine::Widget& root);
    void bindInput(engine::Widget& root);
    void bindPrivateBar(engine::Widget& root);
    void loadChatInfo();
    void fitScreen(engine::Node& layout);

    void addLine(int channel, const engine::Ref<ChatMsgItem>& item, bool isOwn);
    void onListScrolled(engine::ScrollView::Event event);
    void scrollToBottom();
    void send();
    void toggleRecentNames();
    void dismissPanels(engine::Vec2 touchStart);

    TabStrip tabs_;
    std::array<Badge, chat::kChannelCount> badges_;
    std::array<std::deque<engine::Ref<ChatMsgItem>>, chat::kChannelCount> items_;
    engine::ListView* list_ = nullptr;
    engine::Widget* newLinesHint_ = nullptr;

    ChatInput* input_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    engine::Widget* addButton_ = nullptr;
    ChatAddPanel addPanel_;

    engine::Widget* privateBar_ = nullptr;
    engine::Widget* recentPanel_ = nullptr;
};
