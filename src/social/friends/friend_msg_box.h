// The action box on a player of the friends window or of a search result: add, view, chat, invite, block or
// remove.
#pragma once

#include <array>
#include <string>

#include "common/kit/popup.h"
#include "engine/geometry.h"

class FriendMsgBox : public Popup {
public:
    enum Type { kFriendRow = 0, kBlacklistRow = 1, kEnemyRow = 5, kSearchResult = 10 };
    static constexpr int kButtonCount = 7;

    FriendMsgBox(int type, std::string name) : type_(type), name_(std::move(name)) {}

    bool init() override;
    // Puts the lower-left corner of the buttons that it shows there.
    void placeBox(engine::Vec2 position);
    int type() const { return type_; }
    const std::string& name() const { return name_; }

private:
    void buttonTapped(int index);

    int type_;
    std::string name_;
    engine::Widget* box_ = nullptr;
    std::array<engine::Vec2, kButtonCount> slots_{};
    std::array<engine::Widget*, kButtonCount> buttons_{};
};
