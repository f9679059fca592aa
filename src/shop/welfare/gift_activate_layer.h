// The gift-code box that the settings window opens: the code is typed into an invisible edit box over the
// "notice" text, which is what the player sees and what is sent.
#pragma once

#include "common/kit/popup.h"

class GiftActivateLayer : public Popup {
public:
    bool init() override;
    void SetNotice(std::string_view code);

private:
    void editBoxEditingDidBegin();
    void editBoxEditingDidEnd();
    void SaveCallBack();

    engine::Text* notice_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
};
