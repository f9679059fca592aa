// The widget of one chat line: its header, its bubble, and the message with emoji and links.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/widget.h"
#include "social/chat/chat_line.h"
#include "social/chat/chat_markup.h"

// Anchored at its bottom-left corner. It is 408 wide, and as high as its rows need: 32 each on the strip.
class ChatMsgItem : public engine::Widget {
public:
    // Only a line of the window can be tapped.
    enum MsgType { kWindowLine = 0, kStripLine = 1, kHistoryLine = 2 };

    static engine::Ref<ChatMsgItem> create(const ChatLine& line, MsgType type);
    static engine::Ref<ChatMsgItem> create(const PrivateLine& line, MsgType type);
    static engine::Ref<ChatMsgItem> create(std::string_view text, MsgType type);

    explicit ChatMsgItem(MsgType type);

    // Whether this is the private line that the player sent to `partner` at that time.
    bool wasSentAs(int mark, std::string_view partner) const { return sentMark_ == mark && name_ == partner; }
    // Marks the line as undelivered, once, which makes it higher.
    void ShowHintMark();

private:
    struct Bubble;
    struct Header;

    void buildChannelLine(const ChatLine& line);
    void buildPrivateLine(const PrivateLine& line);
    void buildPlainLine(std::string_view text);
    void buildStripLine(std::vector<chat::Token> header, std::string_view message);
    void buildBubbleLine(const Header& header, const Bubble& bubble, std::string_view message);
    void placeHeader(const Header& header, float y);
    engine::Ref<engine::Node> makeName(std::string_view caption, engine::Color color);
    void hitPlayerNameCallBack(engine::Vec2 position) const;

    MsgType type_;
    std::string name_;   // of the sender, or of a private line's partner
    std::string owner_;  // of the items that its links name
    std::optional<int> sentMark_;
    engine::Node* bubble_ = nullptr;
    bool undelivered_ = false;
};
