// The player search: a name box, the found player's card and the way to the action box on that player.
#pragma once

#include <array>
#include <string>

#include "common/kit/popup.h"

class FriendSelectLayer : public Popup {
public:
    enum Tag { kSearch = 0, kClose = 1, kAdd = 2 };
    enum Failure { kNotFound = 0, kOwnName = 1 };
    static constexpr int kResultLabels = 5;

    bool init() override;

    void SearchFriend();
    void SelectFaild(int code);
    // Shows the manager's result.
    void UpdataSelectResult();
    void CommonFunc();

private:
    void ButtonCallBack(int tag);

    engine::Size size_;
    engine::Widget* result_ = nullptr;
    std::array<engine::Text*, kResultLabels> labels_{};
    engine::Image* portrait_ = nullptr;
    engine::Widget* userName_ = nullptr;
    std::array<engine::Widget*, 3> buttons_{};
    engine::EditBox* box_ = nullptr;
    std::string confirmed_;
};
