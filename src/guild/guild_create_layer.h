// The pop-up over the guild list in which a player founds a guild.
#pragma once

#include "common/kit/popup.h"
#include "engine/ui/widgets.h"

class GuildCreateLayer : public Popup {
public:
    bool init() override;
    // Works out the requirements' colours and whether the button may be used.
    void UpdateGuildCreateLayer();

private:
    static void CloseButtonCallBack();
    void CreateCallBack();
    void AutoJoinCallBack(bool checked);
    // Whatever the requirements, once the pause after a request is over.
    void UpdateCreateBtn();

    engine::Widget* root_ = nullptr;
    engine::Widget* createButton_ = nullptr;
    engine::EditBox* nameBox_ = nullptr;
    engine::Text* levelLabel_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
    bool autoAccept_ = false;
};
