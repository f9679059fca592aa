// The friends window: the friend, blacklist and enemy groups with a row per player, a private chat view,
// the player search button, and the mailbox tab.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/kit/row_list.h"
#include "common/kit/tab_strip.h"
#include "engine/scene/node.h"

class MailPanel;

class FriendLayer : public engine::Layer {
public:
    enum Group { kFriendsGroup = 0, kBlacklistGroup = 1, kEnemyGroup = 2, kGroupCount = 3 };
    static constexpr int kListViews = 4;
    static constexpr int kBottomButtons = 4;

    // A group header.
    struct FriendLiast {
        engine::Button* button = nullptr;
        engine::Text* title = nullptr;
        engine::Text* online = nullptr;
        engine::Text* total = nullptr;
        engine::Node* selected = nullptr;
    };

    FriendLayer();
    ~FriendLayer() override;
    bool init() override;

    void SetLayerTag(int tab);
    // Groups 3 and 4 draw the friends. `hide` 1 leaves the rows hidden.
    void DisplayDetailedList(int group, int hide);
    void ChoseCurType(bool enemies);
    void ReflushChatList(const std::string& partner);
    void UpdateMailList();
    void ShowChatLable(bool shown);
    int currentTab() const { return previousTab_; }
    MailPanel* mailPanel() const { return mail_.get(); }

private:
    void CloseButtonCallBack();
    void ViewTagBtnCallBack(int tab);
    // The arrow under the rows, while some lie below the view.
    void showMoreRows();
    void ListViewButtonCallBack(int group);
    void FriendItemCallBack(engine::Widget& row);
    void bottomButtonCallBack(int tag);
    void buildHeaders();
    void UpdateFriendListNumber();

    TabStrip tabs_;
    std::array<engine::ListView*, kListViews> lists_{};
    engine::Widget* bar_ = nullptr;
    engine::Widget* friendTitles_ = nullptr;
    engine::Widget* enemyTitles_ = nullptr;
    engine::Widget* voice_ = nullptr;
    std::array<engine::Widget*, kBottomButtons> bottomButtons_{};
    engine::EditBox* input_ = nullptr;
    int previousTab_ = -1;
    RowList rows_;
    engine::Widget* moreRows_ = nullptr;
    std::array<FriendLiast, kGroupCount> headers_{};
    engine::Ref<MailPanel> mail_;
};
