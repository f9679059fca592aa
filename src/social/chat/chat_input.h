// The chat window's input: the typed text, an item link and a position link, shown together in one edit box.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/edit_box.h"

// A change that would make the three too long is refused with a hint.
class ChatInput : public engine::EditBox {
public:
    ChatInput();

    bool init() override;

    void addEmoji(int emoji);
    // Whether it fitted.
    bool setItemLink(std::string_view tag);
    void setPositionLink(std::string_view tag);
    // An earlier line, which shows alone until it has been edited.
    void recall(std::string_view line);
    void clear();

private:
    bool change(std::string& part, std::string_view value);
    void showJoined();

    std::string typed_;
    std::string itemLink_;
    std::string positionLink_;
};
