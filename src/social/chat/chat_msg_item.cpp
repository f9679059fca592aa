/*
 * Builds the widget for a channel line, a private line or a plain text, sized to the rows that its
 * message wraps into. Each create overload makes an empty item and hands it to one builder. The
 * channel and private builders settle name_ and owner_ first, because the flow, the name text and
 * the tap handler read them. Strip lines run header and message together in one flow; the other
 * types get a bubble picture with a header row above it. The message is always assembled before
 * anything is placed, since its row count gives the heights that the positions are measured from.
 */
#include "social/chat/chat_msg_item.h"

#include <algorithm>
#include <utility>

#include "common/kit/widget_kit.h"
#include "common/tables/string_table.h"
#include "engine/text/font.h"
#include "social/chat/chat_flow.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_protocol.h"
#include "social/menu/func_btn_mgr.h"
#include "world/player/player_property_mgr.h"

using namespace engine;

// The look behind a message: the picture, the nine-slice border that goes with it, and how far
// below the picture's top the rows are placed.
struct ChatMsgItem::Bubble {
    std::string picture;
    Insets border;
    float rowOffset = 0;
};

// The time stands at the right. The parts follow the left edge, or on the player's own lines lead up to it.
struct ChatMsgItem::Header {
    std::vector<Ref<Node>> parts;
    chat::Time time;
    bool isOwn = false;
    // Holds the time off the right edge, and on other people's lines the first part off the left
    // edge.
    float margin = 0;
    float gap = 0;
};

namespace {

constexpr float kLineWidth = 408;
constexpr float kBubbleWrapWidth = 388;
constexpr float kMinBubbleWidth = 45;
constexpr float kBubbleRowHeight = 36;
constexpr float kStripRowHeight = 32;
constexpr float kPlainWidth = 400;
constexpr float kPlainIndent = 20;

constexpr float kChannelRowOffset = 6;
constexpr float kPrivateRowOffset = 7;
constexpr float kTrumpetRowOffset = 8;
constexpr float kPlainRowOffset = 5;

constexpr float kHeaderMargin = 10;
constexpr float kHeaderGap = 5;
constexpr float kPrivateHeaderMargin = 5;
constexpr float kReceivedHeaderGap = 8;
constexpr float kTrumpetDrop = 2;
constexpr int kHeaderZ = 10;
constexpr int kMarkZ = 100;
constexpr Color kTimeColor{158, 148, 102};
constexpr Color kUndeliveredColor{255, 0, 0};
constexpr float kUndeliveredFontSize = 15;

constexpr Insets kOwnBorder{1, 20, 8, 15};
constexpr Insets kOtherBorder{10, 20, 1, 15};
constexpr Insets kOwnTrumpetBorder{18, 20, 18, 15};
constexpr Insets kOtherTrumpetBorder{15, 20, 21, 15};

constexpr int kSentStartText = 1006;
constexpr int kSentEndText = 1007;
constexpr int kReceivedText = 1008;
constexpr int kVipText = 1009;
constexpr int kUndeliveredStartText = 1016;
constexpr int kUndeliveredEndText = 1017;

const std::string& ownName() {
    return PlayerPropertyMgr::Inst()->playerName();
}

Ref<Text> headerText(std::string_view text, Color color) {
    return make<Text>(text, chat::kFontSize, color);
}

Ref<Text> channelText(int channel) {
    return headerText(chat::channelLabel(channel), chat::channelColor(channel));
}

std::string bubblePicture(bool isOwn, int trumpetKind = chat::kNoTrumpet) {
    const std::string name = isOwn ? "chat_msg_bg_self" : "chat_msg_bg_other";
    // A loudspeaker line gets a picture chosen by the number of its kind; other lines use the name
    // without a number.
    return chat::image(chat::isTrumpet(trumpetKind) ? numbered(name + "_", trumpetKind) : name);
}

// Finds sender, VIP level and message where the line keeps them. System text is taken whole, so a
// '#' or ':' in it stays visible. A loudspeaker line has the sender and level in fields of its
// own, and anything else packs them into the text. The result views the line's strings, so the
// line must outlive it.
chat::Speech speechOf(const ChatLine& line) {
    if (line.channel == chat::kSystem) return {.message = line.text};
    if (!line.trumpetSender.empty() || chat::isTrumpet(line.trumpetType))
        return {line.vipLevel, line.trumpetSender, line.text};
    return chat::parseSpeech(line.text);
}

}  // namespace

ChatMsgItem::ChatMsgItem(MsgType type) : type_(type) {
    setAnchor({0, 0});
}

Ref<ChatMsgItem> ChatMsgItem::create(const ChatLine& line, MsgType type) {
    auto item = make<ChatMsgItem>(type);
    item->buildChannelLine(line);
    return item;
}

Ref<ChatMsgItem> ChatMsgItem::create(const PrivateLine& line, MsgType type) {
    auto item = make<ChatMsgItem>(type);
    item->buildPrivateLine(line);
    return item;
}

Ref<ChatMsgItem> ChatMsgItem::create(std::string_view text, MsgType type) {
    auto item = make<ChatMsgItem>(type);
    item->buildPlainLine(text);
    return item;
}

void ChatMsgItem::buildChannelLine(const ChatLine& line) {
    const chat::Speech speech = speechOf(line);
    name_ = owner_ = speech.sender;
    if (type_ == kStripLine) {
        // These tokens go in even when the type or level is 0 or the name is empty, whereas the
        // bubble header below tests each of them first.
        return buildStripLine({{.kind = chat::Token::kTrumpet, .number = line.trumpetType},
                               {.kind = chat::Token::kChannel, .number = line.channel},
                               {.kind = chat::Token::kName, .text = name_},
                               {.kind = chat::Token::kVip, .number = speech.vipLevel},
                               {.text = ":"}},
                              speech.message);
    }

    const bool isTrumpet = chat::isTrumpet(line.trumpetType);
    // A loudspeaker line says itself whether it is the player's. Other lines are told by the name,
    // and an empty one, as system lines have, never counts as own, even while the player's name is
    // empty too.
    const bool isOwn = isTrumpet ? line.isSelf : !name_.empty() && name_ == ownName();
    Header header{.time = line.time, .isOwn = isOwn, .margin = kHeaderMargin, .gap = kHeaderGap};
    Bubble bubble{bubblePicture(isOwn, line.trumpetType), isOwn ? kOwnBorder : kOtherBorder,
                  kChannelRowOffset};
    if (isTrumpet) {
        header.parts.push_back(make<Image>(chat::smallTrumpetImage(line.trumpetType)));
        // placeHeader adds a part's own y to that of the row, so this sets the icon 2 lower than
        // the texts beside it.
        header.parts.back()->setY(-kTrumpetDrop);
        bubble.border = isOwn ? kOwnTrumpetBorder : kOtherTrumpetBorder;
        bubble.rowOffset = kTrumpetRowOffset;
    }
    header.parts.push_back(channelText(line.channel));
    if (!name_.empty()) header.parts.push_back(makeName(name_, chat::kNameColor));
    if (speech.vipLevel > 0)
        header.parts.push_back(headerText(base::format("[%s]", tr(kVipText)), chat::kVipColor));
    buildBubbleLine(header, bubble, speech.message);
}

// Builds a line to or from one partner. A received "2#hello" shows as "hello", but the same text
// sent by the player stays whole, because a '#' there was typed.
void ChatMsgItem::buildPrivateLine(const PrivateLine& line) {
    name_ = line.partnerName;
    // name_ is the partner in both directions, which wasSentAs and the name tap rely on. Links
    // belong to whoever wrote the line, so the owner changes with the direction.
    owner_ = line.isSent ? ownName() : name_;
    // A received line leaves the mark empty, and an empty optional equals no number, so wasSentAs
    // can never match it.
    if (line.isSent) sentMark_ = line.time.mark();
    // Only the server puts a VIP level before the text.
    const std::string_view message = line.isSent ? std::string_view(line.text) : chat::after('#', line.text);
    const std::string caption =
        line.isSent ? tr(kSentStartText) + name_ + tr(kSentEndText) : name_ + tr(kReceivedText);
    if (type_ == kStripLine) {
        return buildStripLine({{.kind = chat::Token::kChannel, .number = chat::kPrivate},
                               {.kind = chat::Token::kName, .text = caption}},
                              message);
    }

    const Header header{
        .parts = {channelText(chat::kPrivate), makeName(caption, chat::channelColor(chat::kPrivate))},
        .time = line.time,
        .isOwn = line.isSent,
        .margin = kPrivateHeaderMargin,
        .gap = line.isSent ? kHeaderGap : kReceivedHeaderGap};
    buildBubbleLine(header,
                    {bubblePicture(line.isSent), line.isSent ? kOwnBorder : kOtherBorder, kPrivateRowOffset},
                    message);
}

// Lays out a text without sender, header or bubble. bubble_ stays null, so ShowHintMark passes
// such a line by. Three rows make it 3 * 36 = 108 high, with the rows placed from 103 down.
void ChatMsgItem::buildPlainLine(std::string_view text) {
    ChatFlow flow(kBubbleWrapWidth, "", false);
    flow.assembleMessage(chat::parseMarkup(text));
    setSize({kPlainWidth, static_cast<float>(flow.rowCount()) * kBubbleRowHeight});
    Node* content = add<Node>();
    content->setX(kPlainIndent);
    flow.placeIn(*content, height() - kPlainRowOffset);
}

void ChatMsgItem::buildStripLine(std::vector<chat::Token> header, std::string_view message) {
    // The message goes behind the header tokens in the same list, so it starts on the header's row
    // and wraps on from there.
    std::ranges::move(chat::parseMarkup(message), std::back_inserter(header));
    ChatFlow flow(kLineWidth, owner_, false);
    flow.assembleMessage(header);
    setSize({kLineWidth, static_cast<float>(flow.rowCount()) * kStripRowHeight});
    flow.placeIn(*this, height());
}

void ChatMsgItem::buildBubbleLine(const Header& header, const Bubble& bubble, std::string_view message) {
    ChatFlow flow(kBubbleWrapWidth, owner_, type_ == kWindowLine);
    // Links and other parts of the message react to taps on a window line only, as the names in
    // makeName do.
    flow.assembleMessage(chat::parseMarkup(message));

    auto* picture = add<Image>(bubble.picture);
    picture->setNineSlice(bubble.border);
    // A message 30 wide on one row still gets a picture of 45 by 36; one 200 wide on two rows gets
    // 200 by 72. The size has to be set before the rows are placed, as they hang from the
    // picture's height.
    picture->setSize(
        {std::max(flow.width(), kMinBubbleWidth), static_cast<float>(flow.rowCount()) * kBubbleRowHeight});
    // The player's own bubble has its bottom right corner at the line's right edge; other bubbles
    // start at the left.
    header.isOwn ? picture->place({kLineWidth, 0}, {1, 0}) : picture->place({1, 0}, {0, 0});
    flow.placeIn(*picture, picture->height() - bubble.rowOffset);
    bubble_ = picture;

    const float headerHeight = font::lineHeight(chat::kFontSize);
    // The header row lies on top of the picture, so the item must have its full height before the
    // header's middle is worked out from it.
    setSize({kLineWidth, picture->height() + headerHeight});
    placeHeader(header, height() - headerHeight / 2);
}

void ChatMsgItem::placeHeader(const Header& header, float y) {
    Node* time = addChild(
        headerText(base::format("%02d:%02d", header.time.hour, header.time.minute), kTimeColor), kHeaderZ);
    // The time goes first because the parts of an own line are measured back from its left edge.
    time->place({kLineWidth - header.margin, y}, kRight);

    float x = header.margin;
    if (header.isOwn) {
        x = time->bounds().at(0, 0).x;
        // Steps back over the widths and gaps so that the last part ends one gap before the time.
        // With the time at 350, parts of 40 and 60 and a gap of 5, x becomes 350 - 45 - 65 = 240;
        // the parts then stand at 240 and 285, and the second ends at 345.
        for (const auto& part : header.parts) x -= part->width() + header.gap;
    }
    for (const auto& part : header.parts) {
        addChild(part, kHeaderZ)->place({x, y + part->position().y}, kLeft);
        x += part->width() + header.gap;
    }
}

Ref<Node> ChatMsgItem::makeName(std::string_view caption, Color color) {
    const Ref<Text> text = headerText(caption, color);
    // The caption can hold more words than the name, so the node is named by name_ alone.
    text->setName(name_);
    if (type_ == kWindowLine)
        text->onTap([this](Widget& sender) { hitPlayerNameCallBack(sender.touch().position); });
    return text;
}

void ChatMsgItem::hitPlayerNameCallBack(Vec2 position) const {
    // A tap on the player's own name opens no menu.
    if (name_ != ownName())
        FuncBtnMgr::Inst()->SetFuncLayerType(-1, name_, FuncBtnMgr::kPlayerMenu, position);
}

void ChatMsgItem::ShowHintMark() {
    // Lines without a bubble are left as they are and not flagged. The exchange sets the flag and
    // gives its old value, so a second call adds neither a second circle nor a second text.
    if (!bubble_ || std::exchange(undelivered_, true)) return;
    auto* circle = bubble_->addChild(make<Image>(chat::image("new_msg_circle")), kMarkZ);
    circle->place({0, bubble_->height()}, kLeft);
    circle->add<Text>("!")->setPosition(circle->size().center());

    const auto reason = make<Text>(tr(kUndeliveredStartText) + name_ + tr(kUndeliveredEndText),
                                   kUndeliveredFontSize, kUndeliveredColor);
    // The item is anchored at its bottom, so room for the reason is made by lifting what is
    // already there. The reason is added after this loop, or it would be lifted too; the circle
    // rises with the bubble that holds it. An item 60 high with a reason of 18 ends up 78 high.
    for (const auto& child : children()) child->setY(child->position().y + reason->height());
    addChild(reason)->place({width(), 0}, {1, 0});
    setSize({width(), height() + reason->height()});
}
