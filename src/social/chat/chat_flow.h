// Lays the message of a chat line out in rows: runs of text, emoji, links and header tags.
#pragma once

#include <string>
#include <vector>

#include "engine/fwd.h"
#include "social/chat/chat_markup.h"

class ChatEquipItem;

class ChatFlow {
public:
    // `owner` is the player whose items the links name.
    ChatFlow(float wrapWidth, std::string owner, bool tappable);

    void assembleMessage(const std::vector<chat::Token>& tokens);
    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The widest row with a margin on either side.
    float width() const;
    // Adds the pieces to `parent`, with the top of the first row at `top`.
    void placeIn(engine::Node& parent, float top) const;

private:
    void addCharacters(std::string_view text);
    void assembleText();
    engine::Ref<engine::Node> makeElement(const chat::Token& token);
    engine::Ref<engine::Node> takeRun();
    void flowIn(const engine::Ref<engine::Node>& piece);
    void append(const engine::Ref<engine::Node>& piece);
    void startRow();

    float wrapWidth_;
    std::string owner_;
    bool tappable_;

    std::vector<std::vector<engine::Ref<engine::Node>>> rows_{1};
    float x_ = 0;
    float widest_ = 0;
    std::string run_;  // plain text that has no label yet
    float runEstimate_ = 0;
    ChatEquipItem* lastItemLink_ = nullptr;
};
