// The two links that a chat line can hold: to an item, and to a place.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"

// A bracketed text that swells under the finger once it has been given an action.
class ChatLink : public engine::Widget {
protected:
    ChatLink(std::string caption, engine::Color color) : caption_(std::move(caption)), firstColor_(color) {}

    bool init() override;
    void setAction(std::function<void()> action);
    engine::Text& label() const { return *label_; }

private:
    std::string caption_;
    engine::Color firstColor_;
    engine::Text* label_ = nullptr;
};

// Plain white, and not to be tapped, until it knows its item's id.
class ChatEquipItem : public ChatLink {
public:
    static constexpr int kNoItem = -1;

    ChatEquipItem(std::string itemName, std::string owner, bool tappable);

    void setItemID(int itemId);

private:
    void equipItemCallBack() const;

    std::string itemName_;
    std::string owner_;
    int itemId_ = kNoItem;
    bool tappable_;
};

class ChatPositionItem : public ChatLink {
public:
    ChatPositionItem(std::string mapName, int x, int y, bool tappable);

    bool init() override;

private:
    void positionItemCallBack() const;

    std::string mapName_;
    int x_;
    int y_;
    bool tappable_;
};
