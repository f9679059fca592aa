/*
 * Keeps the three parts apart and writes their joined text into the edit box. While the player
 * edits, the box starts from the typed part alone, which keeps the link tags out of the editing;
 * when it ends, the box's text becomes the typed part and the links are shown again.
 */
#include "social/chat/chat_input.h"

#include "common/hints/hint_mgr.h"
#include "common/kit/ui_paths.h"
#include "common/tables/string_table.h"
#include "social/chat/chat_look.h"
#include "social/chat/chat_markup.h"

namespace {

constexpr engine::Size kBoxSize{335, 52};
constexpr int kMaxTypedCharacters = 50;
constexpr size_t kMaxBytes = 100;

}  // namespace

ChatInput::ChatInput() : EditBox(kBoxSize, uiImage("public_ui/p_alpha")) {}

bool ChatInput::init() {
    setName("chat_input");
    setAnchor(engine::kLeft);
    setFontSize(chat::kFontSize);
    setMaxLength(kMaxTypedCharacters);
    onEdit([this](Event event) {
        if (event == Event::Began) {
            setText(typed_);
        } else if (event == Event::Ended) {
            // If this is refused, showJoined() brings the earlier typed text back.
            change(typed_, text());
            showJoined();
        }
    });
    setFullHint(tr(chat::kTooLongText));
    return true;
}

void ChatInput::addEmoji(int emoji) {
    if (change(typed_, typed_ + chat::emojiTag(emoji))) showJoined();
}

bool ChatInput::setItemLink(std::string_view tag) {
    if (!change(itemLink_, tag)) return false;
    showJoined();
    return true;
}

void ChatInput::setPositionLink(std::string_view tag) {
    if (change(positionLink_, tag)) setText(positionLink_ + itemLink_ + typed_);
}

void ChatInput::recall(std::string_view line) {
    // Skips the length check and leaves the stored links as they are.
    typed_ = line;
    setText(typed_);
}

void ChatInput::clear() {
    typed_ = itemLink_ = positionLink_ = "";
    showJoined();
}

bool ChatInput::change(std::string& part, std::string_view value) {
    // `part` must be one of the three members, as its old size is taken off. With 60 bytes typed
    // and a link of 30, a new link of 45 makes 105 and is refused.
    const size_t others = typed_.size() + itemLink_.size() + positionLink_.size() - part.size();
    if (others + value.size() > kMaxBytes) {
        showHint(tr(chat::kTooLongText));
        return false;
    }
    part = value;
    return true;
}

void ChatInput::showJoined() {
    setText(itemLink_ + positionLink_ + typed_);
}
