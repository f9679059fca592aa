// The widget of one chat line: its header, its bubble, and the message with emoji and links.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/widget.h"
#include "social/chat/chat_line.h"

// Anchored at its bottom-left corner. It is 408 wide, and as high as its rows need: 32 each on the strip.
class ChatMsgItem : public engine::Widget {
public:
    // Only a line of the window can be tapped.
    enum MsgType { kWindowLine = 0, kStripLine = 1, kHistoryLine = 2 };

    static engine::Ref<ChatMsgItem> create(const ChatLine& line, MsgType type);
    static engine::Ref<ChatMsgItem> create(const PrivateLine& line, MsgType type);
    static engine::Ref<ChatMsgItem> create(std::string_view text, MsgType type);
};
