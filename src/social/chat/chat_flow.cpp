/*
 * Turns tokens into positioned pieces. Characters gather in run_ until an element, a full row or
 * the end of the message makes a label of them; each piece is then appended to the last row, with
 * x_ as the width used so far. While text gathers, its width is only estimated, but a finished
 * piece counts with its real width. Nothing reaches a parent node until placeIn().
 */
#include "social/chat/chat_flow.h"

#include <algorithm>
#include <utility>

#include "base/text.h"
#include "common/kit/widget_kit.h"
#include "social/chat/chat_links.h"
#include "social/chat/chat_look.h"

using namespace engine;
using chat::Token;

namespace {

constexpr float kMargin = 15;
constexpr float kRowPitch = 32;
// Where each kind of piece hangs from the top of its row.
constexpr Vec2 kTextAnchor{0, 1};
constexpr Vec2 kEmojiAnchor{0, 0.8f};
constexpr Vec2 kTrumpetAnchor{0, 0.9f};

Ref<Node> anchored(Ref<Node> node, Vec2 anchor) {
    node->setAnchor(anchor);
    return node;
}

Ref<Node> label(std::string_view text, Color color) {
    return anchored(make<Text>(text, chat::kFontSize, color), kTextAnchor);
}

// Anyone can type the number of an emoji that has no picture.
std::string emojiImage(int emoji) {
    return imageOr(chat::image(numbered("emoji/s_emoji_", emoji)), uiImage("public_ui/p_alpha"));
}

float estimatedWidth(std::string_view text) {
    float width = 0;
    for (const std::string_view character : base::utf8Characters(text))
        width += static_cast<float>(chat::estimatedWidth(character));
    return width;
}

}  // namespace

ChatFlow::ChatFlow(float wrapWidth, std::string owner, bool tappable)
    : wrapWidth_(wrapWidth), owner_(std::move(owner)), tappable_(tappable) {}

void ChatFlow::assembleMessage(const std::vector<Token>& tokens) {
    for (const Token& token : tokens) {
        if (token.kind == Token::kText) {
            addCharacters(token.text);
        } else if (token.kind == Token::kItemId) {
            // The id belongs to the link before it; an id with no link before it is dropped.
            if (lastItemLink_) lastItemLink_->setItemID(token.number);
        } else if (chat::isValid(token)) {
            // Waiting text comes before the element in the message, so it must take its place
            // first.
            assembleText();
            flowIn(makeElement(token));
        }
    }
    assembleText();
}

void ChatFlow::addCharacters(std::string_view text) {
    for (const std::string_view character : base::utf8Characters(text)) {
        // A label would break at it, and reach into the row below.
        if (character == "\n") continue;
        const auto width = static_cast<float>(chat::estimatedWidth(character));
        if (runEstimate_ + width + x_ + kMargin >= wrapWidth_) {
            // A word that the row cuts goes on to the next row whole, unless it is the row's only word.
            const size_t space = run_.rfind(' ');
            std::string unfinished = space == std::string::npos ? "" : run_.substr(space + 1);
            // If "l" no longer fits after "hello wor", the row keeps "hello " and "wor" moves on,
            // so that "world" stays whole.
            run_.resize(run_.size() - unfinished.size());
            // append() rather than flowIn(): the estimate has already decided the fit, and a
            // slightly larger real width must not move the run to another row. An empty run, as
            // after an element that filled the row, makes no label.
            if (!run_.empty()) append(takeRun());
            startRow();
            run_ = std::move(unfinished);
            runEstimate_ = estimatedWidth(run_);
        }
        run_ += character;
        runEstimate_ += width;
    }
}

void ChatFlow::assembleText() {
    if (!run_.empty()) flowIn(takeRun());
}

Ref<Node> ChatFlow::takeRun() {
    runEstimate_ = 0;
    return label(std::exchange(run_, {}), kWhite);
}

Ref<Node> ChatFlow::makeElement(const Token& token) {
    switch (token.kind) {
        case Token::kEmoji:
            return anchored(make<Image>(emojiImage(token.number)), kEmojiAnchor);
        case Token::kTrumpet:
            return anchored(make<Image>(chat::smallTrumpetImage(token.number)), kTrumpetAnchor);
        case Token::kChannel:
            return label(chat::channelLabel(token.number), chat::channelColor(token.number));
        case Token::kVip:
            return label("[vip]", chat::kVipColor);
        case Token::kPosition:
            return anchored(make<ChatPositionItem>(token.text, token.number, token.row, tappable_),
                            kTextAnchor);
        case Token::kItemLink: {
            const auto link = make<ChatEquipItem>(token.text, owner_, tappable_);
            // The pointer stays valid because rows_ keeps the piece.
            lastItemLink_ = link.get();
            return anchored(link, kTextAnchor);
        }
        default:
            return label(token.text, chat::kNameColor);
    }
}

void ChatFlow::flowIn(const Ref<Node>& piece) {
    // At x_ 250 a piece 40 wide needs 305 with the margin, so a wrap width of 300 sends it to the
    // next row. An empty row takes a piece of any width, which avoids blank rows.
    if (x_ > 0 && x_ + piece->width() + kMargin > wrapWidth_) startRow();
    append(piece);
}

void ChatFlow::append(const Ref<Node>& piece) {
    piece->setX(x_ + kMargin);
    rows_.back().push_back(piece);
    x_ += piece->width();
    widest_ = std::max(widest_, x_);
}

void ChatFlow::startRow() {
    rows_.emplace_back();
    x_ = 0;
}

float ChatFlow::width() const {
    return widest_ + 2 * kMargin;
}

void ChatFlow::placeIn(Node& parent, float top) const {
    // y grows upwards, so each row lies 32 below the one before: from a top of 100 the third is at
    // 36.
    for (const auto& row : rows_) {
        for (const auto& piece : row) parent.addChild(piece)->setY(top);
        top -= kRowPitch;
    }
}
