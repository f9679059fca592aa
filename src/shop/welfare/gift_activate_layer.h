// The gift-code box that the settings window opens: the code is typed into an edit box over the "notice"
// text, which shows only while it is edited; at rest the notice shows the code, and it is what is sent.
#pragma once

#include "common/kit/popup.h"

class GiftActivateLayer : public Popup {
public:
    bool init() override;
    void SetNotice(std::string_view code);

private:
    void SaveCallBack();

    engine::Text* notice_ = nullptr;
};
